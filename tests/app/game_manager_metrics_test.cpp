/*
 * Checks the game manager's screen metrics, platform answers, hit testing, text helpers, sprite
 * frame map and physics world, largely through tables of input and expected output. Tests that
 * depend on a screen use the fixture, which installs a view, fetches the shared manager and
 * overrides its platform. Where a table changes the view or platform, each row deletes its manager
 * so that the next row starts with a new one. The text and file helpers are static and need no
 * manager, and the physics test builds its own manager as a local object.
 */
#include "app/game_manager.h"
#include "engine/core/director.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/view.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A view of the given frame size and a manager that believes it runs on `platform`.
class GameManagerMetricsTest : public ::testing::Test {
protected:
    // A test whose rows deleted their managers leaves none behind. Instance() then creates one
    // just to be deleted, so the same line serves tests that kept theirs. The director is reset
    // afterwards so that the view does not reach the next test.
    void TearDown() override {
        delete GameManager::Instance();
        Director::getInstance()->reset();
    }

    // The view goes in first, so a manager created by Instance() already finds the frame size. If
    // a manager is still alive, it is reused with its old state and only its platform changes,
    // which is why callers looping over devices delete it after each row.
    GameManager* Device(int platform, float width, float height) {
        Director::getInstance()->setView(View::create("test", Size(width, height)));
        GameManager* manager = GameManager::Instance();
        manager->SetTargetPlatformOverride(platform);
        return manager;
    }
};

} // namespace

TEST_F(GameManagerMetricsTest, TabletMetricsKeepTheDesignScreen768High) {
    // The scale is the frame height over 768, and the design width is the frame width over that
    // scale. For 800 x 480 this gives 480 / 768 = 0.625 and 800 / 0.625 = 1280.
    const struct {
        float width, height;
        float designWidth, scale;
    } cases[] = {
        {1920, 1080, 768.0f * 1920.0f / 1080.0f, 1.40625f},
        {1024, 768, 1024, 1},
        {2048, 1536, 1024, 2},
        {800, 480, 1280, 0.625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameManager* manager = Device(ETargetPlatform_Android, c.width, c.height);
        EXPECT_FLOAT_EQ(manager->GetDesignScreenHeight(), 768.0f);
        EXPECT_FLOAT_EQ(manager->GetDesignScreenWidth(), c.designWidth);
        EXPECT_FLOAT_EQ(manager->GetSizeScaleFactor(), c.scale);
        // The screen is always sixteen blocks wide.
        EXPECT_FLOAT_EQ(GameManager::GetUnitBlockSize() * 16.0f, c.designWidth);
        // The user interface is a band 1024 wide, centred on the design screen. At a design width
        // of 1280 it runs from 128 to 1152, and at 1024 it fills the whole width.
        EXPECT_FLOAT_EQ(manager->GetUserInterfaceStart(), (c.designWidth - 1024.0f) / 2.0f);
        EXPECT_FLOAT_EQ(manager->GetUserInterfaceEnd(),
                        c.designWidth - (c.designWidth - 1024.0f) / 2.0f);
        delete manager;
    }
}

TEST_F(GameManagerMetricsTest, OtherMetricFamiliesFollowThePlatform) {
    // The design height depends on both the platform and the metrics family, and the width follows
    // from the frame's proportions. Linux at 1920 x 1080 is measured against 1536, so the scale
    // drops to 0.703125 and the width grows to about 2730.67, while Android stays at 768 in both
    // families.
    const struct {
        const char* name;
        int platform;
        int metrics;
        float width, height;
        float designWidth, designHeight, scale;
    } cases[] = {
        {"native android", ETargetPlatform_Android, 0, 1920, 1080, 1920.0f * 768 / 1080, 768,
         1.40625f},
        {"native linux", ETargetPlatform_Linux, 0, 1920, 1080, 1920.0f * 1536 / 1080, 1536,
         1080.0f / 1536},
        {"native iphone", ETargetPlatform_IPhone, 0, 1136, 640, 1136, 640, 1},
        {"tablet-native linux", ETargetPlatform_Linux, 4, 2048, 1536, 2048, 1536, 1},
        {"tablet-native android", ETargetPlatform_Android, 4, 1920, 1080, 1920.0f * 768 / 1080, 768,
         1.40625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager* manager = Device(c.platform, c.width, c.height);
        // Has to be set before the getters are asked, since it selects the family they calculate
        // with.
        manager->m_iDesignMetrics = c.metrics;
        EXPECT_FLOAT_EQ(manager->GetDesignScreenWidth(), c.designWidth);
        EXPECT_FLOAT_EQ(manager->GetDesignScreenHeight(), c.designHeight);
        EXPECT_FLOAT_EQ(manager->GetSizeScaleFactor(), c.scale);
        delete manager;
    }
}

TEST_F(GameManagerMetricsTest, DeviceFlagsAndUnitScaleByPlatform) {
    // Size alone does not set these flags: Linux at 2048 x 1536 gets none of them, while an iPad
    // of the same size is retina. Tall and large exclude each other, so 2208 x 1242 is large but
    // not tall even though its shape is close to that of 1136 x 640. The unit scale is 2 exactly
    // in the retina rows.
    const struct {
        const char* name;
        int platform;
        float width, height;
        bool retina, tall, large;
        float unitScale;
    } cases[] = {
        {"iphone 4", ETargetPlatform_IPhone, 960, 640, true, false, false, 2},
        {"iphone 5", ETargetPlatform_IPhone, 1136, 640, true, true, false, 2},
        {"iphone plus", ETargetPlatform_IPhone, 2208, 1242, true, false, true, 2},
        {"iphone 3", ETargetPlatform_IPhone, 480, 320, false, false, false, 1},
        {"ipad retina", ETargetPlatform_IPad, 2048, 1536, true, false, false, 2},
        {"ipad", ETargetPlatform_IPad, 1024, 768, false, false, false, 1},
        {"android", ETargetPlatform_Android, 2560, 1536, false, false, false, 1},
        {"linux", ETargetPlatform_Linux, 2048, 1536, false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager* manager = Device(c.platform, c.width, c.height);
        // Naming the base class bypasses virtual dispatch, so only the base steps run and no
        // override in GameManager is entered. The flags are read after both steps.
        manager->GameManagerBase::PreInit();
        manager->GameManagerBase::Init();
        EXPECT_EQ(manager->IsRetinaDevice(), c.retina);
        EXPECT_EQ(manager->IsTallPhone(), c.tall);
        EXPECT_EQ(manager->IsLargePhone(), c.large);
        EXPECT_FLOAT_EQ(manager->GetDeviceUnitScaleFactor(), c.unitScale);
        delete manager;
    }
}

TEST_F(GameManagerMetricsTest, PlatformKinds) {
    // Android shares touch with the iPhone and iPad but needs a quit button as the desktops do, so
    // neither answer can be derived from the other.
    const struct {
        int platform;
        bool desktop, touch, quitButton, tablet;
    } cases[] = {
        {ETargetPlatform_Windows, true, false, true, false},
        {ETargetPlatform_Linux, true, false, true, false},
        {ETargetPlatform_Mac, true, false, true, false},
        // Without a Java side the question cannot be asked: not a tablet.
        {ETargetPlatform_Android, false, true, true, false},
        {ETargetPlatform_IPhone, false, true, false, false},
        {ETargetPlatform_IPad, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        GameManager* manager = Device(c.platform, 1024, 768);
        EXPECT_EQ(manager->IsDesktopOS(), c.desktop);
        EXPECT_EQ(manager->IsTouchOS(), c.touch);
        EXPECT_EQ(manager->PlatformRequiresQuitButton(), c.quitButton);
        EXPECT_EQ(manager->IsTablet(), c.tablet);
        // Every row uses the same 768 pixel height, so the platform alone makes the difference
        // here.
        EXPECT_EQ(manager->IsDeviceSD(), c.touch) << "768 pixels high is SD on touch devices";
        delete manager;
    }
    // No scene has been started, so asking for one must give a plain false. This manager is left
    // for TearDown to delete.
    EXPECT_FALSE(Device(ETargetPlatform_Android, 1024, 768)->IsSceneRunning(5));
}

TEST_F(GameManagerMetricsTest, SoundAndMusicFileNamesByPlatform) {
    // Sound and music extensions are chosen separately: Android takes wav for sounds but mp3 for
    // music. A platform that matches no known one gets the bare name back without an extension.
    const struct {
        int platform;
        const char* sound;
        const char* music;
    } cases[] = {
        {ETargetPlatform_Linux, "jump.wav", "music_menu.wav"},
        {ETargetPlatform_Windows, "jump.wav", "music_menu.wav"},
        {ETargetPlatform_Android, "jump.wav", "music_menu.mp3"},
        {ETargetPlatform_Mac, "jump.caf", "music_menu.m4a"},
        {ETargetPlatform_IPhone, "jump.caf", "music_menu.m4a"},
        {7, "jump", "music_menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        GameManager* manager = Device(c.platform, 1024, 768);
        EXPECT_EQ(manager->GetSoundFileName("jump"), c.sound);
        EXPECT_EQ(manager->GetMusicFileName("music_menu"), c.music);
        delete manager;
    }
}

TEST_F(GameManagerMetricsTest, PointInSpriteUsesTheLayerScaleAndIncludesEdges) {
    // 2048 x 1536: the size scale factor is 2.
    GameManager* manager = Device(ETargetPlatform_Android, 2048, 1536);
    // Centred on (200, 100) with a size of 100 x 50, the sprite covers x 150..250 and y 75..125 in
    // design units. Doubling these gives the pixel ranges below.
    Sprite* sprite = Sprite::create();
    sprite->setContentSize(Size(100, 50));
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(200, 100);
    // In pixels: x 300..500, y 150..250.
    const struct {
        float x, y;
        // The factor decides how the sprite's area is scaled before the comparison. With
        // ScaleFactorNone the area stays at 150..250, so (200, 100) hits and (400, 200) misses. A
        // value outside the enum behaves like ScaleFactorNone, as its hit at (200, 100) shows.
        EScaleFactor factor;
        bool hit;
    } cases[] = {
        {400, 200, ScaleFactorDefault, true},
        {500, 250, ScaleFactorDefault, true},
        {300, 150, ScaleFactorDefault, true},
        {500.5f, 200, ScaleFactorDefault, false},
        {400, 149, ScaleFactorDefault, false},
        {200, 100, ScaleFactorNone, true},
        {400, 200, ScaleFactorNone, false},
        {400, 200, ScaleFactorIPad, true},
        {200, 100, static_cast<EScaleFactor>(9), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(manager->IsPointInSprite(Vec2(c.x, c.y), sprite, c.factor, true), c.hit);
    }
    sprite->setScale(0.5f); // x 350..450
    // x = 340 lay inside at full size, so the miss proves that the sprite's own scale is applied
    // too, and 450 shows that the shrunken edge still counts.
    EXPECT_FALSE(manager->IsPointInSprite(Vec2(340, 200), sprite, ScaleFactorDefault, true));
    EXPECT_TRUE(manager->IsPointInSprite(Vec2(450, 200), sprite, ScaleFactorDefault, true));

    // The last argument says whether a hidden sprite may be hit. IsPointInMenuItem has no such
    // argument and refuses hidden items.
    sprite->setVisible(false);
    EXPECT_FALSE(manager->IsPointInSprite(Vec2(400, 200), sprite, ScaleFactorDefault, true));
    EXPECT_TRUE(manager->IsPointInSprite(Vec2(400, 200), sprite, ScaleFactorDefault, false));
    EXPECT_FALSE(manager->IsPointInMenuItem(Vec2(400, 200), sprite, ScaleFactorDefault));
}

TEST(GameManagerHelpers, FormatScoreAndTime) {
    char buffer[32];
    const struct {
        int value;
        const char* text;
    } scores[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}};
    for (const auto& c : scores) {
        GameManagerBase::FormatScoreText(c.value, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    const struct {
        // Milliseconds are split into hours, minutes and seconds: 3723000 is 3600 + 2 * 60 + 3
        // seconds, hence 1:02:03. Exactly 60000 still takes the form for seconds, and the minutes
        // form is used from there upwards. Padding adds a leading zero to the minutes, turning
        // 2:05 into 02:05.
        int ms;
        bool compact, pad;
        const char* text;
    } times[] = {
        {59000, true, false, "00:59"},     {5000, true, false, "00:05"},
        {5000, false, false, "5 seconds"}, {60000, true, false, "00:60"},
        {125000, false, false, "2m, 5s"},  {125000, true, false, "2:05"},
        {125000, true, true, "02:05"},     {615000, true, false, "10:15"},
        {3723000, true, false, "1:02:03"}, {3723000, false, false, "1h, 2m, 3s"},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.ms);
        GameManagerBase::FormatTimeText(c.ms, buffer, sizeof buffer, c.compact, c.pad);
        EXPECT_STREQ(buffer, c.text);
    }
    // A buffer too small for the text gets what fits, terminated.
    char small[4];
    // Four bytes leave room for three characters and the terminator, so the text is cut after
    // "1.2".
    GameManagerBase::FormatScoreText(1234567, small, sizeof small);
    EXPECT_STREQ(small, "1.2");
}

TEST(GameManagerHelpers, VariablesAndIndices) {
    std::string var = "old", val = "old";
    // Without an equals sign both outputs keep what they held, which the preset "old" makes
    // visible.
    GameManagerBase::ExtractVarAndVal("no equals sign", var, val);
    EXPECT_EQ(var, "old");
    // The split is at the first equals sign and nothing is trimmed, so later equals signs and all
    // spaces stay in the results.
    GameManagerBase::ExtractVarAndVal(" speed = 3=4", var, val);
    EXPECT_EQ(var, " speed ");
    EXPECT_EQ(val, " 3=4");

    int index = -1;
    // Each reader takes the number of digits in its name from the end of the text, so it belongs
    // with the Make function of the same width: Level07 is written and read by the 2Digit pair.
    GameManagerBase::ExtractVarIndex("Level7", index);
    EXPECT_EQ(index, 7);
    GameManagerBase::ExtractVarIndex2Digit("Level07", index);
    EXPECT_EQ(index, 7);
    GameManagerBase::ExtractVarIndex3Digit("Level123", index);
    EXPECT_EQ(index, 123);
    EXPECT_EQ(GameManagerBase::MakeVarAppendIndex("Level", 7), "Level7");
    EXPECT_EQ(GameManagerBase::MakeVarAppendIndex2Digit("Level", 7), "Level07");
    EXPECT_EQ(GameManagerBase::MakeVarAppendIndex3Digit("Level", 7), "Level007");
    // The width is a minimum and not a limit, so 123 is neither cut nor refused.
    EXPECT_EQ(GameManagerBase::MakeVarAppendIndex2Digit("Level", 123), "Level123");

    using Key = EventKeyboard::KeyCode;
    for (Key key : {Key::KEY_0, Key::KEY_9, Key::KEY_CAPITAL_A, Key::KEY_Z}) {
        EXPECT_TRUE(GameManagerBase::IsAlphanumericKeyCode(static_cast<int>(key)));
    }
    for (Key key : {Key::KEY_ESCAPE, Key::KEY_BACK, Key::KEY_NONE}) {
        EXPECT_FALSE(GameManagerBase::IsAlphanumericKeyCode(static_cast<int>(key)));
    }
}

TEST(GameManagerHelpers, LoadStringLineStopsAtLineEnds) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // A carriage return and a newline each end a line, so "\r\n" produces an extra empty line
    // after "first". The final line has no line end and is still returned, and only the call after
    // it reports false.
    std::fputs("first\r\nsecond\nlast", file);
    std::rewind(file);
    std::string line;
    const char* expected[] = {"first", "", "second", "last"};
    for (const char* text : expected) {
        ASSERT_TRUE(GameManagerBase::LoadStringLine(file, line));
        EXPECT_EQ(line, text);
    }
    EXPECT_FALSE(GameManagerBase::LoadStringLine(file, line));
    std::fclose(file);
}

TEST_F(GameManagerMetricsTest, UniqueIdsAndTheSpriteFrameMap) {
    GameManager* manager = Device(ETargetPlatform_Linux, 1024, 768);
    EXPECT_EQ(manager->GenGameObjectUniqueId(), 0);
    EXPECT_EQ(manager->GenGameObjectUniqueId(), 1);
    EXPECT_EQ(manager->GenGameObjectUniqueId(), 2);

    // The map is checked by pointer alone, so frames without a texture will do.
    SpriteFrame* a = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1));
    SpriteFrame* b = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 2, 2));
    manager->MapSpriteFrameByName("faces", "happy", a);
    // Mapping the same group and name again replaces the earlier frame. An unknown group or an
    // unknown name gives null.
    manager->MapSpriteFrameByName("faces", "happy", b);
    EXPECT_EQ(manager->GetSpriteFrameMappedByName("faces", "happy"), b);
    EXPECT_EQ(manager->GetSpriteFrameMappedByName("faces", "sad"), nullptr);
    EXPECT_EQ(manager->GetSpriteFrameMappedByName("legs", "happy"), nullptr);
    manager->ClearMappedSpriteFramesByName();
    EXPECT_EQ(manager->GetSpriteFrameMappedByName("faces", "happy"), nullptr);
}

namespace {

// Counts contact starts, so the test can see whether the world's events reach the manager's
// virtual method.
class ContactCounter : public GameManager {
public:
    void OnBox2DBeginContact(b2Contact*) override { ++m_iBegins; }
    int m_iBegins = 0;
};

} // namespace

TEST(GameManagerPhysics, WorldReportsContactsToTheManager) {
    ContactCounter manager;
    EXPECT_EQ(manager.GetBox2DWorld(), nullptr);
    manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3); // no world: nothing happens
    manager.CreateBox2DWorld(b2Vec2(0.0f, -10.0f));
    b2World* world = manager.GetBox2DWorld();
    ASSERT_NE(world, nullptr);
    manager.CreateBox2DWorld(b2Vec2(0.0f, 5.0f));
    EXPECT_EQ(manager.GetBox2DWorld(), world) << "an existing world stays";
    // The unchanged gravity shows that the second call did not alter the existing world either.
    EXPECT_FLOAT_EQ(world->GetGravity().y, -10.0f);

    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2PolygonShape groundBox;
    // Box2D takes half sizes here, and a default body is static at the origin, so the top of the
    // ground lies at y = 1.
    groundBox.SetAsBox(10.0f, 1.0f);
    ground->CreateFixture(&groundBox, 0.0f);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    // With a radius of 0.5 the ball's underside starts at 2.5 and has 1.5 to fall. Under a gravity
    // of 10 that takes about 0.55 seconds, well within the two seconds that 120 steps cover.
    ballDef.position.Set(0.0f, 3.0f);
    b2Body* ball = world->CreateBody(&ballDef);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    ball->CreateFixture(&circle, 1.0f);
    for (int i = 0; i < 120; ++i) {
        manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);
    }
    // A begin event comes when two shapes start to touch and not on every step they stay in touch.
    // The ball does not bounce with Box2D's default restitution of zero, so the count stays at
    // one.
    EXPECT_EQ(manager.m_iBegins, 1);
}
