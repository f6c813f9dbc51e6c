/*
 * Drives a Scheduler by hand through `update` and checks which targets ran, in what order and in
 * which tick. Plain `Target` structs stand in for game objects: the scheduler gets their address
 * and `updateTarget`, which logs the name and then runs an optional hook that may change the
 * schedule in the middle of a tick. Further tests cover pausing and keyed callbacks with
 * intervals, and the last one goes through a real node and the director's own scheduler. Targets
 * must stay at the same address for as long as they are scheduled.
 */
#include "engine/core/scheduler.h"

#include "core_test_support.h"

#include <functional>
#include <map>

#include <ostream>

namespace {

// Targets that log their name when updated and may run a hook during their update.
struct Target {
    std::string name;
    // Borrowed from the test body and shared by its targets, so the entries of different targets
    // line up in call order.
    std::vector<std::string>* log;
    std::function<void()> hook;
};

// Matches the scheduler's callback signature; `p` is the pointer given when scheduling, so it must
// really point to a Target. The name is logged before the hook runs, which is why a target that
// unschedules itself still shows up in that tick.
void updateTarget(void* p, float) {
    auto* t = static_cast<Target*>(p);
    t->log->push_back(t->name);
    // Calling an empty std::function throws, and most targets have no hook.
    if (t->hook)
        t->hook();
}

// Names double as map keys in the test below, so they must differ within a row; a repeated one
// would overwrite the earlier target.
struct OrderCase {
    const char* label;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }
    std::vector<std::pair<std::string, int>> scheduled; // in scheduling order
    std::vector<std::string> expected;
};

class SchedulerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SchedulerOrder, RunsByPriorityThenFirstScheduled) {
    Scheduler scheduler;
    std::vector<std::string> log;
    // The scheduler is given the address of each element. A std::map leaves its elements in place
    // while others are inserted; a growing vector could move them and leave stale pointers behind.
    std::map<std::string, Target> targets;
    for (const auto& [name, priority] : GetParam().scheduled) {
        targets[name] = Target{name, &log, nullptr};
        scheduler.scheduleUpdateFunction(&targets[name], &updateTarget, priority, false);
    }
    scheduler.update(0.1f);
    EXPECT_EQ(log, GetParam().expected);
}

// In "mixed", b and e share -1 and run first in the order they were scheduled, then a and c at 0,
// then d at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerOrder,
    ::testing::Values(OrderCase{"equal", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
                      OrderCase{"mixed",
                                {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}},
                                {"b", "e", "a", "c", "d"}},
                      OrderCase{"game",
                                {{"layer", 0}, {"player", -1}, {"obstacle", -2}, {"ground", -1}},
                                {"obstacle", "player", "ground", "layer"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Scheduling `a` a second time moves it from priority 0 to 1 and doesn't add another entry: it
// runs once, now after `b`.
TEST(Scheduler, RescheduleWithNewPriorityMovesTheTarget) {
    Scheduler scheduler;
    std::vector<std::string> log;
    Target a{"a", &log, nullptr}, b{"b", &log, nullptr};
    scheduler.scheduleUpdateFunction(&a, &updateTarget, 0, false);
    scheduler.scheduleUpdateFunction(&b, &updateTarget, 0, false);
    scheduler.scheduleUpdateFunction(&a, &updateTarget, 1, false);
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

// Changes made by one target's update during a tick.
struct MutationCase {
    const char* label;
    friend void PrintTo(const MutationCase& c, std::ostream* os) { *os << c.label; }
    bool unscheduleLater;   // a removes c (which would run after a)
    bool unscheduleEarlier; // c removes a (which already ran)
    bool scheduleNew;       // a schedules d at a priority that sorts before everything
    bool unscheduleSelf;    // a removes itself
    // Logs of the tick in which the hooks act and of the one after it, where the hooks are gone
    // and only their lasting effect is left.
    std::vector<std::string> tick1;
    std::vector<std::string> tick2;
};

class SchedulerMutation : public ::testing::TestWithParam<MutationCase> {};

TEST_P(SchedulerMutation, TakesEffectByTheRules) {
    const MutationCase& c = GetParam();
    Scheduler scheduler;
    std::vector<std::string> log;
    // The third target is `t3` in the code, as `c` is taken by the case, but it logs itself as
    // "c".
    Target a{"a", &log, nullptr}, b{"b", &log, nullptr}, t3{"c", &log, nullptr},
        d{"d", &log, nullptr};
    a.hook = [&] {
        if (c.unscheduleLater)
            scheduler.unscheduleUpdate(&t3);
        if (c.scheduleNew)
            scheduler.scheduleUpdateFunction(&d, &updateTarget, -5, false);
        if (c.unscheduleSelf)
            scheduler.unscheduleUpdate(&a);
    };
    t3.hook = [&] {
        if (c.unscheduleEarlier)
            scheduler.unscheduleUpdate(&a);
    };
    // `a` and `b` share priority 0 and `t3` follows at 1, so the hook of `a` acts before "c" has
    // run and the hook of `t3` acts after "a" has run.
    scheduler.scheduleUpdateFunction(&a, &updateTarget, 0, false);
    scheduler.scheduleUpdateFunction(&b, &updateTarget, 0, false);
    scheduler.scheduleUpdateFunction(&t3, &updateTarget, 1, false);
    scheduler.update(0.1f);
    EXPECT_EQ(log, c.tick1);
    log.clear();
    // Without this the hooks would change the schedule again in the second tick.
    a.hook = nullptr;
    t3.hook = nullptr;
    scheduler.update(0.1f);
    EXPECT_EQ(log, c.tick2);
}

// Removing a later target takes effect at once, so tick 1 is only a, b. In "scheduleNew", d is
// added at -5 while `a` is running; it waits for tick 2 and then runs ahead of the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerMutation,
    ::testing::Values(
        MutationCase{"none", false, false, false, false, {"a", "b", "c"}, {"a", "b", "c"}},
        MutationCase{"unscheduleLater", true, false, false, false, {"a", "b"}, {"a", "b"}},
        MutationCase{"unscheduleEarlier", false, true, false, false, {"a", "b", "c"}, {"b", "c"}},
        MutationCase{
            "scheduleNew", false, false, true, false, {"a", "b", "c"}, {"d", "a", "b", "c"}},
        MutationCase{"unscheduleSelf", false, false, false, true, {"a", "b", "c"}, {"b", "c"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Adding `b` again doesn't cancel its removal: it counts as newly scheduled and misses the current
// tick, though its turn after `a` was still to come.
TEST(Scheduler, RemovedAndAddedAgainInOneTickRunsOnlyFromTheNext) {
    Scheduler scheduler;
    std::vector<std::string> log;
    Target a{"a", &log, nullptr}, b{"b", &log, nullptr};
    a.hook = [&] {
        scheduler.unscheduleUpdate(&b);
        scheduler.scheduleUpdateFunction(&b, &updateTarget, 0, false);
    };
    scheduler.scheduleUpdateFunction(&a, &updateTarget, 0, false);
    scheduler.scheduleUpdateFunction(&b, &updateTarget, 0, false);
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    a.hook = nullptr;
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Scheduler, PausedTargetsSkipUpdatesAndCallbacks) {
    Scheduler scheduler;
    std::vector<std::string> log;
    Target a{"a", &log, nullptr}, b{"b", &log, nullptr};
    // The last argument starts `a` in the paused state, so it is scheduled but silent until it is
    // resumed.
    scheduler.scheduleUpdateFunction(&a, &updateTarget, 0, true);
    scheduler.scheduleUpdateFunction(&b, &updateTarget, 0, false);
    // An interval of 0 fires on each update. In the log it comes after the update function of the
    // same target.
    scheduler.schedule([&](float) { log.push_back("b timer"); }, &b, 0.0f, false, "t");
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b timer"}));
    EXPECT_TRUE(scheduler.isTargetPaused(&a));

    log.clear();
    // One pause covers both the update function and the timer of `b`, so neither of its entries
    // may appear.
    scheduler.pauseTarget(&b);
    scheduler.resumeTarget(&a);
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(scheduler.isTargetPaused(&b));
    EXPECT_FALSE(scheduler.isTargetPaused(&a));
}

TEST(Scheduler, IntervalCallbacksKeepTheirRemainderAndOnceFiresOnce) {
    Scheduler scheduler;
    // Only the address of this variable is used, as the target that the keys "r" and "o" belong
    // to.
    int target = 0;
    std::vector<int> repeatingTicks, onceTicks;
    int tick = 0;
    scheduler.schedule([&](float) { repeatingTicks.push_back(tick); }, &target, 0.5f, false, "r");
    scheduler.scheduleOnce([&](float) { onceTicks.push_back(tick); }, &target, 0.75f, "o");
    // The loop counts with the outer `tick`, which the callbacks read by reference to record when
    // they fired. With steps of 0.25, the 0.5 interval is due at ticks 2, 4 and 6 and the 0.75
    // delay at tick 3. These values are exact in binary, so no rounding shifts a tick.
    for (tick = 1; tick <= 6; ++tick)
        scheduler.update(0.25f);
    EXPECT_EQ(repeatingTicks, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(onceTicks, (std::vector<int>{3}));
    // A repeating callback stays registered under its key, while a one-time callback is gone after
    // it has fired.
    EXPECT_TRUE(scheduler.isScheduled("r", &target));
    EXPECT_FALSE(scheduler.isScheduled("o", &target));

    scheduler.unscheduleAllForTarget(&target);
    EXPECT_FALSE(scheduler.isScheduled("r", &target));
}

TEST(Scheduler, CallbackMayRescheduleItsOwnKey) {
    Scheduler scheduler;
    int target = 0;
    int calls = 0;
    // Captures itself by reference so that it can pass itself on again. Scheduling under the key
    // that is just firing must neither disturb the running call nor fire again in the same update,
    // hence two calls for two updates.
    std::function<void(float)> callback = [&](float) {
        ++calls;
        scheduler.schedule(callback, &target, 0.0f, false, "k");
    };
    scheduler.schedule(callback, &target, 0.0f, false, "k");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 2);
}

class NodeScheduling : public DirectorTest {};

TEST_F(NodeScheduling, NodeUpdateRunsOnlyWhileTheNodeIsInTheRunningScene) {
    Scene* scene = Scene::create();
    runScene(scene);
    auto* node = LoggingNode::create(&log, "n");
    // The node has no parent yet, and the next frame empties the autorelease pool that holds its
    // only other reference.
    node->retain();
    node->scheduleUpdate();
    frame();
    // The update was requested before the node entered a running scene, so it is held back: no
    // entry until the node is added.
    EXPECT_EQ(log, std::vector<std::string>{});

    scene->addChild(node);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"n enter", "n update"}));

    node->removeFromParentAndCleanup(true);
    // Clears after the removal, so the "n exit" line from leaving the scene doesn't count against
    // the empty log expected next.
    log.clear();
    frame();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(node));
    node->release();
}

} // namespace
