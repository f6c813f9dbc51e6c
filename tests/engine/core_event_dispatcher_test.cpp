/*
 * Queues touch, key, mouse and controller input on the view, steps a frame, and compares the
 * strings that listener callbacks pushed into the shared `log`. Delivery happens inside the frame,
 * so a test registers its listeners first, then calls the view's handle functions, then steps, and
 * looks at `log` last. The scene has two nodes whose draw order decides who is asked first; the
 * cases vary claiming, swallowing, fixed priorities, pausing, and removal of listeners or nodes.
 * Because `log` keeps the order of calls, one vector comparison covers both who was called and
 * when.
 */
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/event_listener_controller.h"
#include "engine/core/event_listener_keyboard.h"
#include "engine/core/event_listener_mouse.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/event_mouse.h"
#include "engine/core/touch.h"

#include "core_test_support.h"

#include <ostream>

namespace {

// Two overlapping nodes in the running scene: `lower` (z 0) and `upper` (z 1) above it,
// each with a one-by-one touch listener that logs what it gets.
class TouchFixture : public DirectorTest {
protected:
    // The base SetUp has to come first: it resets the director and installs the view that
    // `runScene` and the handle calls rely on. The scene is already running when a test body
    // starts, so listeners added there sit on nodes that can be asked at once.
    void SetUp() override {
        DirectorTest::SetUp();
        scene = Scene::create();
        lower = Node::create();
        upper = Node::create();
        scene->addChild(lower, 0);
        scene->addChild(upper, 1);
        runScene(scene);
    }

    // `claims` becomes the return value of onTouchBegan and so decides whether this listener gets
    // the later phases of the touch. `swallows` matters only together with a claim, as the
    // "declinedGoesDown" case shows.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims,
                                       bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // `name` and `claims` are captured by value because the callbacks run in a later frame,
        // long after the arguments of this call are gone.
        l->onTouchBegan = [this, name, claims](Touch* t, Event*) {
            log.push_back(name + " began " + std::to_string(t->getId()));
            return claims;
        };
        l->onTouchMoved = [this, name](Touch* t, Event*) {
            log.push_back(name + " moved " + std::to_string(t->getId()));
        };
        l->onTouchEnded = [this, name](Touch* t, Event*) {
            log.push_back(name + " ended " + std::to_string(t->getId()));
        };
        l->onTouchCancelled = [this, name](Touch* t, Event*) {
            log.push_back(name + " cancelled " + std::to_string(t->getId()));
        };
        // The returned pointer carries no reference of its own: the dispatcher keeps the listener
        // alive from here, and after a removal the pointer must not be relied on.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Queues a whole touch before the single frame, so began, moved and ended are all handled in
    // one step. The same `id` in the three calls is what ties them together as one touch.
    void tap(int id) {
        view->handleTouchesBegin(id, 5.0f, 5.0f);
        view->handleTouchesMove(id, 6.0f, 6.0f);
        view->handleTouchesEnd(id, 6.0f, 6.0f);
        frame();
    }

    // Plain pointers, kept alive by the scene tree. A test that takes a node out and still needs
    // it has to retain it first.
    Scene* scene = nullptr;
    Node* lower = nullptr;
    Node* upper = nullptr;
};

// One row of the claim table: what each listener answers, and the full log expected for a tap with
// id 7.
struct ClaimCase {
    const char* label;
    // Found by the test library when it prints a parameter, so a failure shows the label instead
    // of raw bytes.
    friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.label; }
    bool upperClaims;
    bool upperSwallows;
    bool lowerClaims;
    std::vector<std::string> expected;
};

class TouchClaims : public TouchFixture, public ::testing::WithParamInterface<ClaimCase> {};

// `lower` is registered before `upper`, so being asked first can't come from registration order.
// The swallow flag of `lower` is fixed at true because no listener lies beneath it.
TEST_P(TouchClaims, TopmostIsAskedFirstAndOnlyClaimersFollowTheTouch) {
    const ClaimCase& c = GetParam();
    listen(lower, "lower", c.lowerClaims, true);
    listen(upper, "upper", c.upperClaims, c.upperSwallows);
    tap(7);
    EXPECT_EQ(log, c.expected);
}

// With "sharedWithoutSwallowing", `upper` claims but lets the touch pass, so `lower` is asked too
// and each phase is logged twice, upper first. With "nobodyClaims" both are asked once and the
// move and end go to neither, which leaves two entries. The labels become test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchClaims,
    ::testing::Values(
        ClaimCase{
            "swallowed", true, true, true, {"upper began 7", "upper moved 7", "upper ended 7"}},
        ClaimCase{"sharedWithoutSwallowing",
                  true,
                  false,
                  true,
                  {"upper began 7", "lower began 7", "upper moved 7", "lower moved 7",
                   "upper ended 7", "lower ended 7"}},
        ClaimCase{"declinedGoesDown",
                  false,
                  true,
                  true,
                  {"upper began 7", "lower began 7", "lower moved 7", "lower ended 7"}},
        ClaimCase{"nobodyClaims", false, true, false, {"upper began 7", "lower began 7"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Moving `upper` to -1 puts it under `lower` at 0 although it was added later, to the scene and to
// the dispatcher. `lower` then claims and swallows, so `upper` leaves no entry at all.
TEST_F(TouchFixture, DrawOrderNotAdditionOrderDecidesWhoIsOnTop) {
    listen(lower, "lower", true, true);
    listen(upper, "upper", true, true);
    upper->setLocalZOrder(-1); // now drawn first, so below
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lower began 1", "lower moved 1", "lower ended 1"}));
}

// Parent and child both claim and swallow, so whichever is asked first takes the touch. The first
// log entry is therefore enough to tell them apart.
TEST_F(TouchFixture, ChildIsAboveItsParent) {
    Node* child = Node::create();
    lower->addChild(child);
    listen(lower, "parent", true, true);
    listen(child, "child", true, true);
    tap(1);
    EXPECT_EQ(log.front(), "child began 1");
}

// Covers three ways of being outside: a node without a parent, a node in a scene that isn't
// running, and a node taken out of the running scene. Each of their listeners would claim and
// swallow, so a single wrong delivery would change the log.
TEST_F(TouchFixture, NodesOutsideTheRunningSceneAreNotAsked) {
    Node* orphan = Node::create();
    // Nothing else owns this node or the second scene, and the frame inside `tap` empties the
    // autorelease pool, so both are retained until the end of the test.
    orphan->retain();
    Scene* other = Scene::create();
    other->retain();
    Node* inOther = Node::create();
    other->addChild(inOther);
    listen(orphan, "orphan", true, true);
    listen(inOther, "other", true, true);
    Node* removed = Node::create();
    // At z 5 this node would lie above `lower` and be asked before it if its removal were not
    // respected.
    scene->addChild(removed, 5);
    listen(removed, "removed", true, true);
    scene->removeChild(removed, false);
    listen(lower, "lower", true, true);
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lower began 1", "lower moved 1", "lower ended 1"}));
    orphan->release();
    other->release();
}

TEST_F(TouchFixture, SeveralTouchesBetweenTwoFramesAreEachDelivered) {
    listen(upper, "upper", true, true);
    std::vector<Touch*> touches;
    // Drops the listener that `listen` just added. Had it stayed, its "upper began 1" lines would
    // mix with those of the listener built below and break the comparison.
    director()->getEventDispatcher()->removeAllEventListeners();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        touches.push_back(t);
        log.push_back("began " + std::to_string(t->getId()) + " at " +
                      std::to_string(static_cast<int>(t->getLocation().x)));
        return true;
    };
    l->onTouchEnded = [&](Touch* t, Event*) {
        log.push_back("ended " + std::to_string(t->getId()) + " from " +
                      std::to_string(static_cast<int>(t->getStartLocation().x)));
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, upper);
    view->handleTouchesBegin(1, 100.0f, 10.0f);
    view->handleTouchesBegin(2, 700.0f, 10.0f);
    view->handleTouchesEnd(1, 110.0f, 10.0f);
    view->handleTouchesEnd(2, 710.0f, 10.0f);
    // Four calls give four entries: a later event doesn't replace an earlier one still waiting for
    // the frame.
    EXPECT_EQ(view->getQueuedEventCount(), 4u);
    frame();
    // The events come out in the order they were queued, with the touches interleaved. Touch 1
    // ends at x 110 but still reports 100, since the start location stays where the touch began.
    EXPECT_EQ(log, (std::vector<std::string>{"began 1 at 100", "began 2 at 700", "ended 1 from 100",
                                             "ended 2 from 700"}));
    // Stops the test here on a wrong count, because the next check indexes both elements. The
    // pointers are only compared, not followed, as the frame that delivered them is over.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NE(touches[0], touches[1]);
    EXPECT_EQ(view->getQueuedEventCount(), 0u);
}

// Id 3 had no begin, so there is no touch that a move or an end could belong to, even though a
// claiming listener is present.
TEST_F(TouchFixture, MovesAndEndsOfUnknownTouchesAreDropped) {
    listen(upper, "upper", true, true);
    view->handleTouchesMove(3, 1.0f, 1.0f);
    view->handleTouchesEnd(3, 1.0f, 1.0f);
    frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchFixture, ListenerRemovedDuringDispatchIsNotCalled) {
    EventListenerTouchOneByOne* lowerListener = listen(lower, "lower", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("upper began");
        director()->getEventDispatcher()->removeEventListener(lowerListener);
        // Declining matters: the touch would now go on to `lower`, so the missing "lower began 1"
        // is due to the removal and not to a claim by `upper`.
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, upper);
    tap(1);
    EXPECT_EQ(log, std::vector<std::string>{"upper began"});
}

// The dispatcher may hold the last reference of a listener removed during a dispatch; letting
// go of it must not read the freed listener afterwards (the sanitizer pass sees it).
TEST_F(TouchFixture, ListenerRemovedDuringDispatchIsReleasedAfterwardsOnce) {
    EventListenerTouchOneByOne* lowerListener = listen(lower, "lower", true, true);
    EventListenerTouchOneByOne* other = listen(lower, "other", false, false);
    frame(); // the pool lets go of both: the dispatcher holds the only references
    auto* l = EventListenerTouchOneByOne::create();
    bool removed = false;
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("upper began");
        // The listeners may be freed once the first dispatch is over, so the second tap must not
        // hand their pointers to the dispatcher again.
        if (!removed) {
            director()->getEventDispatcher()->removeEventListener(lowerListener);
            director()->getEventDispatcher()->removeEventListener(other);
            removed = true;
        }
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, upper);
    tap(1);
    // A second dispatch walks the listener list after both removals, which would bring a leftover
    // entry to light.
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"upper began", "upper began"}));
}

TEST_F(TouchFixture, ClaimerRemovedFromTheSceneGetsNoMoreOfItsTouch) {
    listen(upper, "upper", true, true);
    view->handleTouchesBegin(1, 1.0f, 1.0f);
    // The begin gets a frame of its own, so `upper` has already claimed the touch when it leaves
    // the scene.
    frame();
    // Removal drops the parent's reference. This one keeps the node valid through the next frame,
    // and the release at the end balances it.
    upper->retain();
    scene->removeChild(upper, false);
    view->handleTouchesEnd(1, 1.0f, 1.0f);
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"upper began 1"});
    upper->release();
}

// Lower numbers go first, with negative priorities before the scene graph and positive ones after
// it. The registration order 5, -1, scene, -3, 1 is shuffled on purpose and has to come out as -3,
// -1, scene, 1, 5.
TEST_F(TouchFixture, FixedPrioritiesSurroundTheSceneGraph) {
    auto fixed = [&](int priority, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        // Returns false so that the touch travels through the entire list; a claim here could end
        // it early.
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    fixed(5, "plus5");
    fixed(-1, "minus1");
    listen(upper, "upper", false, true);
    fixed(-3, "minus3");
    fixed(1, "plus1");
    tap(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"minus3", "minus1", "upper began 1", "plus1", "plus5"}));
}

// Key listeners that don't stop the event both hear it, topmost first. The upper mouse listener
// stops its event, so "lower mouse" must be absent from the log.
TEST_F(TouchFixture, KeyboardAndMouseGoTopmostFirstUntilStopped) {
    auto keys = [&](Node* node, const std::string& name, bool stop) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name, stop](EventKeyboard::KeyCode key, Event* e) {
            log.push_back(name + (key == EventKeyboard::KeyCode::KEY_ESCAPE ? " escape" : " ?"));
            if (stop)
                e->stopPropagation();
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    };
    keys(lower, "lower", false);
    keys(upper, "upper", false);
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [&](EventMouse* e) {
        log.push_back("mouse " + std::to_string(static_cast<int>(e->getMouseButton())) + " at " +
                      std::to_string(static_cast<int>(e->getLocation().y)) + " view " +
                      std::to_string(static_cast<int>(e->getLocationInView().y)));
        e->stopPropagation();
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(mouse, upper);
    auto* lowerMouse = EventListenerMouse::create();
    lowerMouse->onMouseDown = [&](EventMouse*) { log.push_back("lower mouse"); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(lowerMouse, lower);

    view->handleKeyPressed(EventKeyboard::KeyCode::KEY_ESCAPE);
    // The view is 600 high and its own coordinates run downwards, so the y of 100 given here is
    // read back as 100 from getLocation and as 600 - 100 = 500 from getLocationInView.
    view->handleMouseDown(EventMouse::MouseButton::Right, 10.0f, 100.0f);
    frame();
    EXPECT_EQ(
        log, (std::vector<std::string>{"upper escape", "lower escape", "mouse 1 at 100 view 500"}));
}

TEST_F(TouchFixture, ControllerEventsReachTheirCallbacks) {
    auto* l = EventListenerController::create();
    l->onConnected = [&](int id) { log.push_back("connected " + std::to_string(id)); };
    l->onButtonPressed = [&](int id, int b) {
        log.push_back("pressed " + std::to_string(id) + "/" + std::to_string(b));
    };
    l->onButtonReleased = [&](int id, int b) {
        log.push_back("released " + std::to_string(id) + "/" + std::to_string(b));
    };
    // Scales the axis by ten and cuts it to an integer, so -0.5 is logged as -5 and the comparison
    // needs no float text.
    l->onAxis = [&](int id, int axis, float v) {
        log.push_back("axis " + std::to_string(id) + "/" + std::to_string(axis) + " " +
                      std::to_string(static_cast<int>(v * 10)));
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, upper);
    view->handleControllerConnected(0);
    view->handleControllerButtonPressed(0, 3);
    view->handleControllerAxis(0, 1, -0.5f);
    view->handleControllerButtonReleased(0, 3);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"connected 0", "pressed 0/3", "axis 0/1 -5",
                                             "released 0/3"}));
}

// The second add, on `lower`, leaves the count at 1 and the listener bound to `upper`: pausing
// `upper` alone silences it.
TEST_F(TouchFixture, PausedNodeListenersWaitAndARegisteredListenerCannotBeAddedTwice) {
    EventListenerTouchOneByOne* l = listen(upper, "upper", true, true);
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, lower);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 1u);
    director()->getEventDispatcher()->pauseEventListenersForTarget(upper);
    tap(1);
    EXPECT_TRUE(log.empty());
    director()->getEventDispatcher()->resumeEventListenersForTarget(upper);
    tap(2);
    // The first entry is for id 2, so the tap made during the pause was dropped, not kept for
    // later.
    EXPECT_EQ(log.front(), "upper began 2");
}

} // namespace
