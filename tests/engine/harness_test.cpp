/*
 * Exercises the test harness itself: stepping frames, sending input, capturing sounds, opened
 * addresses, Java lookups and log lines, and reading pixels. Most tests construct a Harness, run a
 * scene, send input and step, then ask the harness what happened. Input takes effect in the next
 * step, and what a harness sets up lasts until its destructor, so tests that compare two runs put
 * them in separate scopes.
 */
#include "engine/system/jni_helper.h"
#include "engine/testing/harness.h"

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_controller.h"
#include "engine/core/event_listener_keyboard.h"
#include "engine/render/renderer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/scene.h"
#include "engine/system/open_url.h"
#include "engine/system/user_default.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// A flat-coloured rectangle over its content, drawn without a texture.
class Block : public Node {
public:
    // Returns an autoreleased node, so the caller has to add it to a parent or retain it before
    // the pool is emptied.
    static Block* create(const Size& size, const Color3B& color) {
        auto* block = new Block();
        block->init();
        block->setContentSize(size);
        block->setColor(color);
        block->autorelease();
        return block;
    }
    // Corners go in the order lower left, lower right, upper left, upper right, each taken from
    // local space through `world`. It uses the colour passed in rather than the node's own.
    void draw(Renderer& renderer, const AffineTransform& world, const Color4B& color) override {
        const Size& s = getContentSize();
        Quad quad;
        quad.pos[0] = world.apply(Vec2(0.0f, 0.0f));
        quad.pos[1] = world.apply(Vec2(s.width, 0.0f));
        quad.pos[2] = world.apply(Vec2(0.0f, s.height));
        quad.pos[3] = world.apply(Vec2(s.width, s.height));
        quad.color = color;
        renderer.drawQuad(nullptr, BlendFunc{}, quad);
    }
};

// Counts the seconds it is given.
class Clock : public Node {
public:
    static Clock* create() {
        auto* clock = new Clock();
        clock->init();
        clock->autorelease();
        return clock;
    }
    // Runs only after scheduleUpdate and while the node is in the running scene. It keeps the
    // frame count apart from the time, so a wrong dt and a wrong number of frames can be told
    // apart.
    void update(float dt) override {
        m_fTime += dt;
        ++m_iFrames;
    }
    float m_fTime = 0.0f;
    int m_iFrames = 0;
};

TEST(Harness, StepsWholeFramesAtItsFixedDt) {
    Harness harness(640.0f, 480.0f);
    Scene* scene = Scene::create();
    Clock* clock = Clock::create();
    scene->addChild(clock);
    clock->scheduleUpdate();
    harness.runScene(scene);
    EXPECT_EQ(harness.getRunningScene(), scene);
    EXPECT_EQ(harness.getDirector()->getWinSize(), Size(640.0f, 480.0f));
    // One second at the default step of 1/60 makes 60 frames, on top of the frame that runScene
    // took to switch scenes.
    harness.stepSeconds(1.0f);
    EXPECT_EQ(clock->m_iFrames, 61); // the switching frame and 60 more
    harness.setDeltaTime(0.25f);
    harness.step(2);
    // 61 frames of 1/60 plus 2 of 0.25 give about 1.5167. The tolerance absorbs the rounding that
    // builds up over 63 float additions.
    EXPECT_NEAR(clock->m_fTime, 61.0f / 60.0f + 0.5f, 1e-4f);
}

TEST(Harness, TapOnAMenuItemIsSeenWithItsSoundUrlJavaCallAndLog) {
    Harness harness(800.0f, 600.0f);
    Scene* scene = Scene::create();
    Node* picture = Node::create();
    // The picture draws nothing; its content size gives the menu item an area that can be hit.
    picture->setContentSize(Size(100.0f, 40.0f));
    auto* item = MenuItemSprite::create(picture, nullptr, [](Ref*) {
        AudioEngine::getInstance()->playEffect("btn_tap.wav");
        openURL("https://example.org/more");
        // Looking the method up is enough to be recorded: no call is made on `info`, yet the
        // capture lists the class, the method and the signature.
        JniMethodInfo info;
        JniHelper::getStaticMethodInfo(info, "com/example/Helper", "tapped", "()V");
        engineLog("tapped %d", 1);
    });
    item->setPosition(400.0f, 300.0f);
    scene->addChild(Menu::create(item));
    harness.runScene(scene);

    // This miss comes first, so the single entries expected later can only stem from the second
    // tap.
    harness.tap(10.0f, 10.0f); // beside the item
    harness.step();
    EXPECT_TRUE(harness.getPlayedEffects().empty());
    harness.tap(400.0f, 300.0f);
    harness.step();
    EXPECT_EQ(harness.getPlayedEffects(), std::vector<std::string>{"btn_tap.wav"});
    EXPECT_EQ(harness.getOpenedURLs(), std::vector<std::string>{"https://example.org/more"});
    EXPECT_EQ(harness.getJavaCalls(), std::vector<std::string>{"com/example/Helper.tapped ()V"});
    EXPECT_TRUE(harness.logContains("tapped 1"));
    harness.clearCaptures();
    EXPECT_TRUE(harness.getPlayedEffects().empty());
    EXPECT_TRUE(harness.getJavaCalls().empty());
    EXPECT_TRUE(harness.getLogLines().empty());
}

TEST(Harness, KeysAndGamepadButtonsReachListeners) {
    Harness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    std::vector<std::string> got;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { got.push_back("key down"); };
    keys->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { got.push_back("key up"); };
    auto* pad = EventListenerController::create();
    pad->onButtonPressed = [&](int id, int b) {
        got.push_back("pad " + std::to_string(id) + " button " + std::to_string(b));
    };
    EventDispatcher* dispatcher = harness.getDirector()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(pad, scene);
    // One call yields both the press and the release, and both arrive in the same step.
    harness.pressKey(EventKeyboard::KeyCode::KEY_ENTER);
    // The button comes first and the pad second: (2, 1) arrives as "pad 1 button 2".
    harness.gamepadButtonDown(2, 1);
    EXPECT_TRUE(got.empty()); // nothing before the next frame
    harness.step();
    EXPECT_EQ(got, (std::vector<std::string>{"key down", "key up", "pad 1 button 2"}));
}

TEST(Harness, SoftwareFramesHavePixelsWithYUpAndScreenshots) {
    Harness::Options options;
    options.frameSize = Size(64.0f, 48.0f);
    // Pixels and screenshots need this backend; the default one doesn't produce them.
    options.backend = Harness::Backend::Software;
    Harness harness(options);
    Scene* scene = Scene::create();
    Block* block = Block::create(Size(16.0f, 8.0f), Color3B(255, 0, 0));
    block->setPosition(4.0f, 2.0f);
    scene->addChild(block);
    harness.runScene(scene);
    // With its lower left corner at (4, 2) the 16 x 8 block spans x 4 to 20 and y 2 to 10, so (10,
    // 5) is red and (10, 40) is background. Counted from the top, row 40 of 48 would be row 7 and
    // fall inside the block, so the pair also proves that y runs upwards.
    EXPECT_EQ(harness.getPixel(10, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(harness.getPixel(10, 40), Color4B(0, 0, 0, 255));
    EXPECT_EQ(harness.getLastQuadCount(), 1);

    const std::string path = harness.getWritablePath() + "shot.png";
    ASSERT_TRUE(harness.screenshot(path));
    std::ifstream file(path, std::ios::binary);
    // Zeroed, so a failed read can't match by accident. A PNG file starts with one non-text byte
    // followed by the letters "PNG", hence the comparison from the second character.
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

// The failure is reported twice, through the return value and through a log line that names the
// backend that is needed.
TEST(Harness, ScreenshotNeedsTheSoftwareBackend) {
    Harness harness;
    harness.runScene(Scene::create());
    EXPECT_FALSE(harness.screenshot(harness.getWritablePath() + "none.png"));
    EXPECT_TRUE(harness.logContains("software backend"));
    EXPECT_NE(harness.getNullBackend(), nullptr);
}

TEST(Harness, EachHarnessStartsCleanAndLeavesNothingBehind) {
    std::string firstFolder;
    {
        // This scope ends before the checks because the destructor does the cleaning. It leaves
        // behind one thing of each kind: a listener, a stored setting, playing music and a folder
        // on disk.
        Harness harness;
        firstFolder = harness.getWritablePath();
        Scene* scene = Scene::create();
        harness.runScene(scene);
        harness.getDirector()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerKeyboard::create(), scene);
        UserDefault::getInstance()->setIntegerForKey("level", 7);
        // Writes the value to disk, so the later check covers the file as well as the values in
        // memory.
        EXPECT_TRUE(UserDefault::getInstance()->flush());
        AudioEngine::getInstance()->playBackgroundMusic("music_menu.ogg");
        EXPECT_EQ(harness.getCurrentMusic(), "music_menu.ogg");
    }
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    Harness harness;
    EXPECT_NE(harness.getWritablePath(), firstFolder);
    EXPECT_EQ(harness.getRunningScene(), nullptr);
    EXPECT_EQ(harness.getDirector()->getEventDispatcher()->getListenerCount(), 0u);
    // The fallback -1 comes back only if the stored 7 is really gone.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level", -1), -1);
    EXPECT_TRUE(harness.getPlayedMusic().empty());
}

TEST(Harness, GivenWritableFolderIsKeptForTheNextRun) {
    // Declared outside both harness scopes, so the folder lasts through the two runs; `folder`
    // refers into this object.
    const TempDir dir("harness-kept");
    const std::string& folder = dir.path();
    ASSERT_FALSE(folder.empty());
    Harness::Options options;
    options.writablePath = folder;
    {
        Harness harness(options);
        UserDefault::getInstance()->setBoolForKey("MusicOn", false);
        // The second harness can only learn the value from disk, so it is written out before this
        // one ends.
        UserDefault::getInstance()->flush();
    }
    {
        Harness harness(options);
        // The fallback is true, so false can only come from the value that the first run stored.
        EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("MusicOn", true));
    }
    EXPECT_TRUE(std::filesystem::exists(folder));
}

} // namespace
