/*
 * Runs a busy scene and requires that its frames make no heap allocation once they have settled,
 * then checks that the counter behind this claim sees the different forms of new. Both tests read
 * AllocationCount() before and after a stretch of work and compare the difference, so whatever
 * runs between the two readings is counted, including test code.
 */
#include "engine/action/composite_actions.h"
#include "engine/action/transform_actions.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_keyboard.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/scheduler.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"

#include "core_test_support.h"
#include "tests/support/allocation_counter.h"

// The replaced operators pair malloc with free on purpose.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace {

// A node whose update does almost nothing, so that the frames measure the engine's own work. It is
// autoreleased, and only being added to a parent keeps it past the end of a frame.
class Ticker : public Node {
public:
    static Ticker* create() {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        return t;
    }
    void update(float dt) override { m_fTime += dt; }
    float m_fTime = 0.0f;
};

class SteadyFrames : public DirectorTest {};

TEST_F(SteadyFrames, PlayFramesDoNotAllocate) {
    Scene* scene = Scene::create();
    int touches = 0, keys = 0, taps = 0;
    // The nodes differ on purpose in draw order (0 to 2) and update priority (-2 to 1), so
    // ordering by either has real work to do: node 5 gets order 2 and priority -1.
    for (int i = 0; i < 60; ++i) {
        Ticker* t = Ticker::create();
        t->setContentSize(Size(10.0f, 10.0f));
        t->setPosition(static_cast<float>(i * 10), 10.0f);
        scene->addChild(t, i % 3);
        t->scheduleUpdateWithPriority(i % 4 - 2);
        // The two moves cancel out, so each node is back where it started after every second and
        // the action never ends.
        t->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, Vec2(5.0f, 0.0f)), MoveBy::create(0.5f, Vec2(-5.0f, 0.0f)))));
        auto* l = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so it goes on to other listeners under the
        // same point.
        l->onTouchBegan = [&touches](Touch*, Event*) {
            ++touches;
            return false;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, t);
    }
    Node* normal = Node::create();
    normal->setContentSize(Size(100.0f, 100.0f));
    auto* item = MenuItemSprite::create(normal, nullptr, [&taps](Ref*) { ++taps; });
    item->setPosition(400.0f, 300.0f);
    scene->addChild(Menu::create(item), 10);
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&keys](EventKeyboard::KeyCode, Event*) { ++keys; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(keyboard, 1);
    int ticks = 0;
    director()->getScheduler()->schedule([&ticks](float) { ++ticks; }, scene, 0.1f, false, "tick");
    runScene(scene);

    // Touch 1 presses and releases on the menu item, which makes one tap; touch 2 begins, moves
    // and ends among the small nodes. With one key press, each call adds exactly one to taps and
    // to keys.
    auto oneFrame = [&](int i) {
        view->handleTouchesBegin(1, 400.0f, 300.0f);
        view->handleTouchesEnd(1, 400.0f, 300.0f);
        view->handleTouchesBegin(2, 15.0f, 15.0f);
        view->handleTouchesMove(2, 16.0f, 15.0f);
        view->handleTouchesEnd(2, 16.0f, 15.0f);
        view->handleKeyPressed(EventKeyboard::KeyCode::KEY_SPACE);
        view->handleMouseMove(static_cast<float>(i), 5.0f);
        frame();
    };
    // Warm-up: containers may grow to their working size here, outside the measured stretch.
    for (int i = 0; i < 30; ++i)
        oneFrame(i);
    // The counter itself works: a string too long for its inline buffer allocates.
    long before = AllocationCount();
    std::string probe(100, 'x');
    ASSERT_GT(AllocationCount() - before, 0);

    // Read again, because the probe string above has already raised the count.
    before = AllocationCount();
    for (int i = 0; i < 200; ++i)
        oneFrame(i);
    EXPECT_EQ(AllocationCount() - before, 0);
    // 30 warm-up frames and 200 measured ones, one tap in each: input is really handled, not just
    // dropped without allocating.
    EXPECT_EQ(taps, 230);
    EXPECT_GT(touches, 0);
    EXPECT_EQ(keys, 230);
    EXPECT_GT(ticks, 0);
}

// Every form of new goes through the counter and comes back through its delete (a form left
// to the runtime goes uncounted, and the sanitizer sees its block freed by the wrong hand).
TEST(AllocationCounter, SeesEveryFormOfNew) {
    // Aligned more strictly than plain new normally guarantees, which makes the compiler pick the
    // overloads that take an alignment.
    struct alignas(64) Wide {
        char bytes[64];
    };
    // Kept in a volatile so that the compiler cannot leave a new-expression out.
    static void* volatile kept;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"plain",
         [] {
             kept = new int(1);
             delete static_cast<int*>(kept);
         }},
        {"array",
         [] {
             kept = new int[4];
             delete[] static_cast<int*>(kept);
         }},
        {"aligned",
         [] {
             kept = new Wide;
             delete static_cast<Wide*>(kept);
         }},
        {"aligned array",
         [] {
             kept = new Wide[2];
             delete[] static_cast<Wide*>(kept);
         }},
        {"nothrow",
         [] {
             kept = new (std::nothrow) int(1);
             delete static_cast<int*>(kept);
         }},
        {"aligned nothrow",
         [] {
             kept = new (std::nothrow) Wide;
             delete static_cast<Wide*>(kept);
         }},
        {"a sort's buffer",
         [] {
             std::vector<int> v(64);
             // 37 and 64 share no factor, so this gives each value from 0 to 63 once, out of
             // order: 0, 37, 10, 47 and so on.
             for (int i = 0; i < 64; ++i)
                 v[i] = (i * 37) % 64;
             std::stable_sort(v.begin(), v.end());
         }},
    };
    for (const auto& [name, allocate] : cases) {
        // The table is complete before the first reading, so building its std::function objects
        // does not count towards a case.
        const long before = AllocationCount();
        allocate();
        EXPECT_GT(AllocationCount() - before, 0) << name;
    }
}

} // namespace
