/*
 * Steps the Director frame by frame and checks what one frame does and in which order: input is
 * delivered, a requested scene switch takes place, updates and actions run, and autoreleased
 * objects are freed at the end. Scenes and nodes write their enter, exit and update events into
 * one shared log, and comparing that log as a whole fixes both the order and the absence of
 * further events. Tests clear it after their preparation, so that only the frames under study
 * remain.
 */
#include "engine/action/action_manager.h"
#include "engine/action/transform_actions.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/scheduler.h"
#include "engine/core/touch.h"

#include "core_test_support.h"

namespace {

class DirectorFrames : public DirectorTest {};

TEST_F(DirectorFrames, ReplaceSceneTakesEffectAtTheNextFrame) {
    auto* a = LoggingScene::create(&log, "A");
    a->retain(); // looked at after it has been replaced
    // Only asks for the scene: as with a replacement, nothing is running until the next frame
    // makes the switch.
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frame();
    // Created after the frame, since an autoreleased scene that nothing holds yet would be freed
    // when that frame ends.
    auto* b = LoggingScene::create(&log, "B");
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(log, std::vector<std::string>{"A enter"});

    director()->replaceScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(log, std::vector<std::string>{"A enter"});
    frame();
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A exit", "B enter"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    a->release();
}

TEST_F(DirectorFrames, OnlyTheLastOfSeveralReplacementsRuns) {
    auto* a = LoggingScene::create(&log, "A");
    runScene(a);
    auto* b = LoggingScene::create(&log, "B");
    auto* c = LoggingScene::create(&log, "C");
    director()->replaceScene(b);
    // The second request takes the place of the first. B is never entered, so the log has no exit
    // for it either.
    director()->replaceScene(c);
    frame();
    EXPECT_EQ(director()->getRunningScene(), c);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A exit", "C enter"}));
}

TEST_F(DirectorFrames, OneFrameDeliversInputThenSwitchesThenTicks) {
    auto* a = LoggingScene::create(&log, "A");
    runScene(a);
    auto* b = LoggingScene::create(&log, "B");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch in " + director()->getRunningScene()->getName());
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
    auto* node = LoggingNode::create(&log, "n");
    b->addChild(node);
    node->scheduleUpdate();
    // Removes "A enter", which the first frame logged.
    log.clear();

    // Asked for before the touch arrives, yet the touch still finds A running, because a frame
    // delivers input before it switches scenes. The new scene's node then gets its first update
    // within the same frame.
    director()->replaceScene(b);
    view->handleTouchesBegin(1, 10.0f, 10.0f);
    frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"touch in A", "A exit", "B enter", "n enter", "n update"}));
}

TEST_F(DirectorFrames, ALeftSceneKeepsItsWorkPausedAndResumesWhenRunAgain) {
    auto* a = LoggingScene::create(&log, "A");
    a->retain(); // the game keeps its scenes for the whole run
    auto* node = LoggingNode::create(&log, "n");
    a->addChild(node);
    node->scheduleUpdate();
    // Long enough to be still under way when the scene comes back.
    node->runAction(MoveBy::create(10.0f, Vec2(100.0f, 0.0f)));
    runScene(a);
    director()->replaceScene(LoggingScene::create(&log, "B"));
    frame();
    log.clear();
    // Read after the frame that switched to B, so the next frame would show any movement that went
    // on in the scene left behind.
    const float x = node->getPositionX();
    frame();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(node->getPositionX(), x);

    director()->replaceScene(a);
    frame();
    // The same action goes on from where it stopped: there is still one, and x grows beyond the
    // value noted before.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_GT(node->getPositionX(), x);
    EXPECT_EQ(log.back(), "n update");
    a->release();
}

TEST_F(DirectorFrames, PauseStopsTicksAndActionsButNotInput) {
    auto* scene = LoggingScene::create(&log, "S");
    auto* node = LoggingNode::create(&log, "n");
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    runScene(scene);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    // Cleared after pausing, so the touch must be the only entry the paused frame adds; an update
    // would show up beside it.
    log.clear();
    const float x = node->getPositionX();
    view->handleTouchesBegin(1, 1.0f, 1.0f);
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"touch"});
    EXPECT_EQ(node->getPositionX(), x);

    director()->resume();
    log.clear();
    // The touch was used up in the paused frame, so this one logs just the update.
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"n update"});
    EXPECT_GT(node->getPositionX(), x);
}

TEST_F(DirectorFrames, StoppedAnimationSkipsWholeFrames) {
    runScene(Scene::create());
    const uint64_t frames = director()->getTotalFrames();
    director()->stopAnimation();
    // Calls the loop directly to choose the time step. While stopped, it must not even count the
    // frame; after the restart the same call counts one and reports 0.1 as the delta time.
    director()->mainLoop(0.1f);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    director()->startAnimation();
    director()->mainLoop(0.1f);
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.1f);
}

TEST_F(DirectorFrames, AnimationIntervalAcceptsOnlyPositiveValues) {
    director()->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    // Zero is ignored, not clamped, so the interval set before stays in force.
    director()->setAnimationInterval(0.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
}

TEST_F(DirectorFrames, WinSizeIsTheViewFrameSize) {
    EXPECT_EQ(director()->getWinSize(), Size(800.0f, 600.0f));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(800.0f, 600.0f));
    // Without a view the size falls back to zero; the last known size is not kept.
    director()->setView(nullptr);
    EXPECT_EQ(director()->getWinSize(), Size::ZERO);
}

// A node that reports its own destruction.
class Tracked : public Node {
public:
    // The flag is written from the destructor, so it must outlive the node. The new node's only
    // reference belongs to the autorelease pool until someone retains it.
    static Tracked* create(bool* destroyed) {
        auto* node = new Tracked();
        node->m_pDestroyed = destroyed;
        node->autorelease();
        return node;
    }
    // Writes without a null check, which holds because create() sets the pointer before it hands
    // the node out.
    ~Tracked() override { *m_pDestroyed = true; }

private:
    bool* m_pDestroyed = nullptr;
};

TEST_F(DirectorFrames, AutoreleasedObjectsAreFreedAtFrameEndUnlessKept) {
    // Run first, because this call goes through a frame, which would already free the nodes
    // created below.
    runScene(Scene::create());
    bool loose = false, retained = false, child = false;
    // Three fates for the same kind of node: this one is held by the pool alone, the next is also
    // retained by the test, and the last is also held by its parent.
    Tracked::create(&loose);
    Tracked* kept = Tracked::create(&retained);
    kept->retain();
    director()->getRunningScene()->addChild(Tracked::create(&child));
    EXPECT_FALSE(loose);
    // The end of the frame empties the pool, and only the node with no other holder goes.
    frame();
    EXPECT_TRUE(loose);
    EXPECT_FALSE(retained);
    EXPECT_FALSE(child);
    // The test's reference is the last one left, so the node is destroyed inside this call and not
    // at a later frame.
    kept->release();
    EXPECT_TRUE(retained);
    director()->getRunningScene()->removeAllChildren();
    EXPECT_TRUE(child);
}

TEST_F(DirectorFrames, ResetLeavesTheSceneAndDropsEverything) {
    auto* scene = LoggingScene::create(&log, "S");
    auto* node = LoggingNode::create(&log, "n");
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.0f, Vec2(1.0f, 0.0f)));
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerTouchOneByOne::create(), node);
    runScene(scene);
    log.clear();
    // Gives the node an update, an action and a listener to leave behind, then expects none of
    // them to remain. The scene is exited properly on the way, with its own exit logged before its
    // child's.
    director()->reset();
    EXPECT_EQ(log, (std::vector<std::string>{"S exit", "n exit"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getView(), nullptr);
}

} // namespace
