/*
 * Drives a HostLoop by hand with made-up frame times against a null backend, and checks the steps,
 * draws and application calls that come out. The fixture resets the shared Director, starts the
 * host and runs one frame so that the scene is running, then attaches a node that logs the dt of
 * its ticks. Tests feed seconds to frame() and compare its returned step count with that log and
 * with the backend's frame counter. The Director outlives a test, so it is reset on both sides,
 * after the host has stopped.
 */
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/host_loop.h"
#include "engine/core/view.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the host tells it; going to the background stops the frame loop, as the
// game's application does.
class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        calls.push_back("start");
        // The call is recorded before the refusal, so a failed start still shows as "start", while
        // scene stays null.
        if (!startAnswer)
            return false;
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    void applicationScreenSizeChanged(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    void applicationWillTerminate() override { calls.push_back("terminate"); }

    bool startAnswer = true;
    // Set by a successful start and not retained here, so it is usable while the Director runs the
    // scene.
    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

// Logs the dt of every scheduler tick.
class DtNode : public Node {
public:
    static DtNode* create(std::vector<float>* dts) {
        auto* node = new DtNode();
        node->init();
        node->m_pDts = dts;
        // Gives up the creating reference, so the caller has to add the node to a parent to keep
        // it alive.
        node->autorelease();
        return node;
    }
    void update(float dt) override { m_pDts->push_back(dt); }

private:
    // Borrowed from the fixture; create() sets it before the node can be scheduled, because
    // update() uses it unchecked.
    std::vector<float>* m_pDts = nullptr;
};

class CountingObserver : public HostLoop::StepObserver {
public:
    explicit CountingObserver(HostLoop* host) : m_pHost(host) {}
    void beforeStep() override {
        // The count is read at the moment of the call, so the log also shows whether it moved
        // between the two callbacks.
        log.push_back("before " + std::to_string(m_pHost->getStepCount()));
    }
    void afterStep() override { log.push_back("after " + std::to_string(m_pHost->getStepCount())); }
    std::vector<std::string> log;

private:
    HostLoop* m_pHost;
};

class HostLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        // A fatal failure here makes gtest skip the test body, so tests can rely on app.scene
        // being set.
        ASSERT_TRUE(host.start(&app, Size(800.0f, 600.0f), &renderer));
        // The scene switch happens in the first step; ticks are logged from then on.
        host.frame(1.0 / 60.0);
        node = DtNode::create(&dts);
        app.scene->addChild(node);
        node->scheduleUpdate();
        // Taken last, so the set-up frame's own draw is left out of drawn().
        drawnBefore = backend.getFrameCount();
    }
    void TearDown() override {
        host.stop();
        Director::getInstance()->reset();
    }
    uint64_t drawn() const { return backend.getFrameCount() - drawnBefore; }

    // Members are destroyed in reverse order, so the host goes before the renderer, backend and
    // application whose addresses it was given.
    RecordingApplication app;
    NullBackend backend{Size(800.0f, 600.0f)};
    Renderer renderer{&backend};
    HostLoop host;
    DtNode* node = nullptr;
    std::vector<float> dts;
    uint64_t drawnBefore = 0;
};

// Each frame is one step whatever its length: 3.0 s is cut to 0.25 and a negative time becomes 0,
// yet both still step and draw.
TEST_F(HostLoopTest, MeasuredTimingStepsOncePerFrameWithTheClampedTime) {
    EXPECT_EQ(host.frame(0.020), 1);
    EXPECT_EQ(host.frame(0.004), 1);
    EXPECT_EQ(host.frame(3.0), 1);
    EXPECT_EQ(host.frame(-1.0), 1);
    EXPECT_EQ(dts, (std::vector<float>{0.020f, 0.004f, 0.25f, 0.0f}));
    EXPECT_EQ(drawn(), 4u);
}

TEST_F(HostLoopTest, FixedTimingStepsInSixtiethsAndDrawsEveryDisplayFrame) {
    struct Case {
        const char* display;
        std::vector<double> intervals;
        // Expected result of frame() for the interval at the same index, so both lists need the
        // same length.
        std::vector<int> steps;
    };
    // The jitter row needs some tolerance: 0.0160 is short of 1/60 (0.01667) and must still give a
    // step. At 120 Hz two frames make one step. The 2 s stall would be 120 steps but is held to
    // 15, which is 0.25 s of sixtieths.
    const Case cases[] = {
        {"60 Hz", {1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1}},
        {"60 Hz with jitter", {0.0160, 0.0174, 0.0158, 0.0175}, {1, 1, 1, 1}},
        {"30 Hz", {1 / 30.0, 1 / 30.0}, {2, 2}},
        {"120 Hz", {1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0}, {0, 1, 0, 1}},
        {"a stall caps the catch-up", {2.0}, {15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        host.setTiming(HostLoop::Timing::Fixed);
        // The cases share one host, so the tick log and the draw baseline start afresh for each.
        dts.clear();
        drawnBefore = backend.getFrameCount();
        int total = 0;
        for (size_t i = 0; i < c.intervals.size(); ++i) {
            const int steps = host.frame(c.intervals[i]);
            EXPECT_EQ(steps, c.steps[i]) << "frame " << i;
            total += steps;
        }
        // Ties the step counts that frame() returned to ticks that really reached the node.
        ASSERT_EQ(dts.size(), static_cast<size_t>(total));
        for (float dt : dts)
            EXPECT_EQ(dt, static_cast<float>(1.0 / 60.0));
        // Several steps, one picture; no step due, the picture is drawn again.
        EXPECT_EQ(drawn(), c.intervals.size());
    }
}

TEST_F(HostLoopTest, ObserverIsToldAroundEveryStep) {
    CountingObserver observer(&host);
    host.setStepObserver(&observer);
    host.setTiming(HostLoop::Timing::Fixed);
    // Read rather than assumed, since set-up has already stepped. With first = 1 the log is before
    // 1, after 2, before 2, after 3: the count rises inside each step.
    const uint64_t first = host.getStepCount();
    host.frame(1 / 30.0);
    const std::string a = std::to_string(first), b = std::to_string(first + 1),
                      c = std::to_string(first + 2);
    EXPECT_EQ(observer.log,
              (std::vector<std::string>{"before " + a, "after " + b, "before " + b, "after " + c}));
    // The observer is a local and TearDown still uses the host, so it is detached before it dies.
    host.setStepObserver(nullptr);
}

TEST_F(HostLoopTest, BackgroundRunsNoStepsAndDropsTheBacklog) {
    host.setTiming(HostLoop::Timing::Fixed);
    host.frame(0.010); // part of a step waiting
    bool cancelled = false;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, which is what entitles this listener to the later cancel.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchCancelled = [&](Touch*, Event*) { cancelled = true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, app.scene);
    host.getView()->handleTouchesBegin(0, 10.0f, 10.0f);
    // 0.010 + 0.01667 gives one step and leaves about 0.010 waiting when the game goes to the
    // background.
    host.frame(1 / 60.0);
    dts.clear();

    host.enterBackground();
    EXPECT_TRUE(cancelled) << "a finger down when the game leaves keeps nothing pressed";
    EXPECT_EQ(host.frame(1.0), 0);
    host.enterForeground();
    // Had the old 0.010 been kept, this frame would reach 0.020 and step. From zero it takes the
    // next 0.007 to pass 0.01667.
    EXPECT_EQ(host.frame(0.010), 0) << "time spent in the background is not caught up";
    EXPECT_EQ(host.frame(0.007), 1);
    EXPECT_EQ(dts.size(), 1u);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"start", "background", "foreground"}));
}

TEST_F(HostLoopTest, ResizeSetsTheFrameAndTellsTheApplicationOncePerChange) {
    host.resize(1280.0f, 720.0f);
    // The same size again must add no entry to the calls; the starting 800x600 is not reported
    // either.
    host.resize(1280.0f, 720.0f);
    host.resize(2400.0f, 1080.0f);
    EXPECT_EQ(host.getView()->getFrameSize(), Size(2400.0f, 1080.0f));
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(2400.0f, 1080.0f));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"start", "size 1280x720", "size 2400x1080"}));
}

TEST_F(HostLoopTest, StopLetsTheApplicationSaveOnceAndTearsDown) {
    host.stop();
    // A second stop must not save again; TearDown then makes a third call on the same host.
    host.stop();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"start", "terminate"}));
    EXPECT_FALSE(host.isStarted());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(host.frame(1 / 60.0), 0);
}

// Stands outside the fixture because the fixture's set-up insists on a successful start. Stopping
// a host that did not start must not send "terminate".
TEST(HostLoopStart, AnApplicationThatDoesNotStartLeavesTheHostStopped) {
    Director::getInstance()->reset();
    RecordingApplication app;
    app.startAnswer = false;
    NullBackend backend;
    Renderer renderer(&backend);
    HostLoop host;
    EXPECT_FALSE(host.start(&app, Size(1024.0f, 768.0f), &renderer));
    EXPECT_FALSE(host.isStarted());
    EXPECT_EQ(host.frame(1 / 60.0), 0);
    host.stop();
    EXPECT_EQ(app.calls, std::vector<std::string>{"start"});
    Director::getInstance()->reset();
}

} // namespace
