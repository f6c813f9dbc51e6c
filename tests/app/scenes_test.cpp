/*
 * Runs the application on the test harness and checks its start, scene switches, event delivery,
 * audio, picture memory and layer input. AppTest builds the harness around a temporary settings
 * folder, and StartToMenu launches the application and steps it to the main menu. From there tests
 * drive the game manager and step frames, since a requested scene switch is carried out on the
 * next frame. Recorder layers placed in the menu and game scenes count the callbacks that reach
 * them. LayerTest reuses the fixture with a view of twice the design size and tests single layers
 * without starting the application.
 */
#include "app/app_config.h"
#include "app/game_application.h"
#include "app/game_layer.h"
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/loading_layer.h"
#include "app/loading_scene.h"
#include "app/menu_layer.h"
#include "app/menu_scene.h"
#include "assembly/game_assembly.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/touch.h"
#include "engine/core/view.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/user_default.h"
#include "engine/testing/harness.h"
#include "game/play/play_layer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts what reaches it; registers for touches while shown, as the game's layers do.
template <typename Base> class Recorder : public Base {
public:
    static Recorder* create() {
        auto* layer = new Recorder();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        // The caller gets a layer it does not own and must not delete; tests hand it to a scene or
        // use it straight away.
        layer->autorelease();
        return layer;
    }
    void OnShow() override {
        Base::OnShow();
        ++m_iShows;
        // Registered on each showing, because hiding drops the listener again.
        this->registerTouchEventListener();
    }
    void OnHide() override {
        Base::OnHide();
        ++m_iHides;
    }
    // Claims every touch whatever the base class answers. A test of the base class's own answer
    // therefore has to call MenuLayer::onTouchBegan by its qualified name.
    bool onTouchBegan(Touch* touch, Event* event) override {
        Base::onTouchBegan(touch, event);
        ++m_iTouches;
        return true;
    }
    // These overrides replace the base behaviour and just count, unlike the show, hide, touch and
    // resolution ones, which run the base class first.
    void OnAdExpanded() override { ++m_iAdExpanded; }
    void OnVideoAdLoaded() override { ++m_iVideoLoaded; }
    void OnApplicationEnterBackground() override { ++m_iBackground; }
    void MenuCallback(Ref* sender) override { m_callbacks.push_back(static_cast<Node*>(sender)); }
    void OnScreenResolutionChanged(float w, float h) override {
        Base::OnScreenResolutionChanged(w, h);
        ++m_iResolution;
    }

    // m_iBacks is raised by MenuRecorder alone; in the other recorders it stays 0.
    int m_iShows = 0, m_iHides = 0, m_iTouches = 0, m_iAdExpanded = 0, m_iVideoLoaded = 0,
        m_iBackground = 0, m_iBacks = 0, m_iResolution = 0;
    std::vector<Node*> m_callbacks;
};

class MenuRecorder : public Recorder<MenuLayer> {
public:
    // The inherited create would build a plain Recorder, without the OnBack override below, so
    // this class needs its own.
    static MenuRecorder* create() {
        auto* layer = new MenuRecorder();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void OnBack() override { ++m_iBacks; }
};
using GameRecorder = Recorder<GameLayer>;

// The engine driven by the test Harness (1024 x 768, recorded audio, settings in a folder of
// the test's own), and the game started the way the front end starts it.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("app");
        ASSERT_FALSE(m_dir.empty());
        StartHarness();
    }

    void TearDown() override {
        // The application goes before the harness it runs on, then the singletons, and the folder
        // last, when nothing is left that could save into it.
        m_app.reset();
        m_harness.reset();
        delete GameManager::Instance();
        delete AppConfig::Instance();
        std::filesystem::remove_all(m_dir);
    }

    // Without art unless asked: most cases are about the logic, not the pictures.
    void StartHarness(Harness::Backend backend = Harness::Backend::Null, bool withArt = false) {
        // The old harness is destroyed before the new one is built. Assigning straight over it
        // would construct the second while the first was still alive, and the engine objects are
        // shared singletons.
        m_harness.reset();
        Harness::Options options;
        options.backend = backend;
        options.writablePath = m_dir + "/";
        if (withArt)
            options.searchPaths = {ZORBLET_ASSETS_DIR};
        m_harness = std::make_unique<Harness>(options);
        // Both pointers belong to the harness, so they are fetched again each time and those from
        // an earlier harness are no longer valid.
        m_pView = m_harness->getView();
        m_pAudio = m_harness->getAudio();
    }

    void Frames(int n) { m_harness->step(n); }

    // Starts the application and runs until the main menu is on screen.
    GameManager* StartToMenu() {
        GameAssembly::Install();
        m_app = std::make_unique<GameApplication>();
        m_app->applicationDidFinishLaunching();
        // The first frame shows the loading scene, the second initialises the manager and requests
        // the menu, and the third carries out the switch. With fewer frames the menu would not be
        // running yet.
        Frames(3);
        return GameManager::Instance();
    }

    void Tap(float x, float y) {
        // The frame after the tap lets the game respond before a test looks at the result.
        m_harness->tap(x, y);
        Frames(1);
    }

    std::unique_ptr<Harness> m_harness;
    std::string m_dir;
    RecordingAudioBackend* m_pAudio = nullptr;
    View* m_pView = nullptr;
    std::unique_ptr<GameApplication> m_app;
};

} // namespace

TEST_F(AppTest, StartShowsTheLoadingPictureThenTheMenuWithoutInput) {
    GameAssembly::Install();
    m_app = std::make_unique<GameApplication>();
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    EXPECT_EQ(Director::getInstance()->getView(), m_pView) << "the existing view is kept";
    EXPECT_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    GameManager* manager = GameManager::Instance();
    EXPECT_FALSE(manager->IsInitialised());

    Frames(1);
    LoadingScene* loading = manager->GetLoadingScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), loading);
    ASSERT_EQ(loading->getChildrenCount(), 1u);
    EXPECT_EQ(loading->getChildren()[0], loading->GetLoadingLayer());
    EXPECT_EQ(loading->GetLoadingLayer()->GetAlign(), EAlign_Center);
    EXPECT_FALSE(manager->IsInitialised()) << "the picture is drawn before the heavy work";

    Frames(1);
    EXPECT_TRUE(manager->IsInitialised()) << "the second frame update initialises";
    EXPECT_FALSE(manager->IsSceneRunning(ESceneId_Menu)) << "the switch waits for the next frame";

    Frames(1);
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    EXPECT_EQ(loading->getChildrenCount(), 0u) << "the loading scene is emptied when left";
    MenuScene* menu = manager->GetMenuScene();
    EXPECT_EQ(menu->GetShownMenu(), 0);
    EXPECT_TRUE(menu->GetMenuLayer(0)->isVisible());
    EXPECT_EQ(m_pAudio->getCurrentMusic().find("music_menu.wav") != std::string::npos, true)
        << m_pAudio->getCurrentMusic();
    GameScene* game = manager->GetGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->GetGameLayer(0), nullptr);
    EXPECT_NE(game->GetGameLayer(1), nullptr);
    EXPECT_FALSE(game->GetGameLayer(1)->isVisible());

    // Every effect was preloaded.
    int preloads = 0;
    for (const auto& call : m_pAudio->getCalls()) {
        preloads += call.op == RecordingAudioBackend::Op::PreloadEffect ? 1 : 0;
    }
    // Counted from the recorded audio calls, so adding or dropping a preloaded effect changes this
    // number.
    EXPECT_EQ(preloads, 11);
}

TEST_F(AppTest, StartFillsTheConfiguration) {
    GameManager* manager = StartToMenu();
    // The desktop build: Linux, store not yet known.
    EXPECT_EQ(manager->GetTargetPlatform(), ETargetPlatform_Linux);
    EXPECT_EQ(manager->GetStorePlatform(), 0);
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config->getGameID(), 8);
    EXPECT_TRUE(config->getEnableTamsikAds());
    EXPECT_TRUE(config->getEnableBannerAds());
    EXPECT_TRUE(config->getEnableInterstitialAds());
    EXPECT_TRUE(config->getEnableVideoAds());
    EXPECT_EQ(config->getBannerAdProviders(), "AdMob,RevMob");
    EXPECT_EQ(config->getInterstitialAdProviders(), "AdMob,RevMob");
    EXPECT_EQ(config->getVideoAdProviders(), "Unity,AdColony,Supersonic,Vungle");
    // Just the presence of these identifiers is checked, not their values.
    EXPECT_FALSE(config->getAdMobPublisherID().empty());
    EXPECT_FALSE(config->getAdColonyZoneID().empty());
    EXPECT_FALSE(config->getRevMobMediaID().empty());
    // Untouched by the start.
    EXPECT_FALSE(config->getAdBannerOnBottom());
    EXPECT_TRUE(config->getLoadOnlyLandscapeAdBanners());
    EXPECT_EQ(config->getAdMobRefreshRate(), 60);
    EXPECT_EQ(config->getAmazonAdsID(), "");
    EXPECT_TRUE(config->getEnableSocialGaming());
}

TEST_F(AppTest, BackgroundPausesAndForegroundRestartsTheMenuMusic) {
    StartToMenu();
    // The name of the current track would be the same after a resume and after a restart, so the
    // number of plays is what tells them apart.
    const size_t plays = m_pAudio->getPlayedMusic().size();
    m_app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(m_pAudio->isMusicPaused());
    // Stepping the harness must not advance this count while the application is in the background.
    const uint64_t frames = Director::getInstance()->getTotalFrames();
    Frames(5);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames) << "the loop is stopped";

    m_app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(m_pAudio->getPlayedMusic().size(), plays + 1) << "played again from the start";
    EXPECT_FALSE(m_pAudio->isMusicPaused());
}

TEST_F(AppTest, BackgroundReachesVisibleGameLayersOnlyInTheGameScene) {
    GameManager* manager = StartToMenu();
    GameRecorder* shown = GameRecorder::create();
    GameRecorder* hidden = GameRecorder::create();
    manager->GetGameScene()->AddGameLayer(shown, 2, 5);
    manager->GetGameScene()->AddGameLayer(hidden, 3, 6);
    manager->OnApplicationEnterBackground();
    EXPECT_EQ(shown->m_iBackground, 0) << "the menu runs";

    manager->PlayLevel(0, 1);
    Frames(1);
    // Showing is what separates the two recorders: both belong to the running scene, but only this
    // one has had OnShow called.
    shown->OnShow();
    manager->OnApplicationEnterBackground();
    EXPECT_EQ(shown->m_iBackground, 1);
    EXPECT_EQ(hidden->m_iBackground, 0);
}

TEST_F(AppTest, SceneSwitchTakesEffectOnTheNextFrame) {
    GameManager* manager = StartToMenu();
    MenuLayer* menu = manager->GetMenuScene()->GetMenuLayer(0);
    // The request works in two stages. Layers are hidden and shown and the music stops at once,
    // while the running scene changes with the next frame.
    manager->PlayLevel(0, 1);
    EXPECT_FALSE(menu->isVisible()) << "the old scene's layers are hidden at once";
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    EXPECT_TRUE(manager->GetGameScene()->GetGameLayer(0)->isVisible())
        << "the play layer is shown before entry";
    EXPECT_EQ(m_pAudio->getCurrentMusic(), "") << "no music until the play layer starts it";
    Frames(1);
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Game));

    manager->RunSceneWithId(ESceneId_Menu, 3); // no menu 3: nothing is shown
    Frames(1);
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    EXPECT_FALSE(manager->GetGameScene()->GetGameLayer(0)->isVisible())
        << "hidden when the game scene is left";
    EXPECT_EQ(manager->GetMenuScene()->GetShownMenu(), 3);
    EXPECT_FALSE(menu->isVisible());
    // An index of -1 asks for the default menu, which is 0. The menu scene is already running, so
    // the layer appears without a frame in between.
    manager->RunSceneWithId(ESceneId_Menu, -1);
    EXPECT_EQ(manager->GetMenuScene()->GetShownMenu(), 0);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(AppTest, SceneIdWithoutASceneChangesNothing) {
    GameAssembly::Install();
    m_app = std::make_unique<GameApplication>();
    m_app->applicationDidFinishLaunching();
    GameManager* manager = GameManager::Instance();
    // Before Init there is no menu or game scene.
    manager->RunSceneWithId(ESceneId_Game, -1);
    manager->PlayLevel(0, 1);
    manager->RunSceneWithId(ESceneId_Menu, -1);
    // The loading scene is still running after this frame, so none of the three early requests was
    // queued for later.
    Frames(1);
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Loading));
    // Together with the frame above this makes the usual three of a start, so the early requests
    // didn't delay the menu either.
    Frames(2);
    ASSERT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    // A switch normally hides the old layers at once, so an unknown id has to be turned away
    // before that happens. Otherwise the menu scene would keep running with nothing visible in it.
    for (int id : {-1, 3, 99}) {
        manager->RunSceneWithId(id, -1);
        Frames(1);
        EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Menu)) << id;
        EXPECT_TRUE(manager->GetMenuScene()->GetMenuLayer(0)->isVisible());
    }
}

TEST_F(AppTest, EventsReachOnlyTheRunningScenesLayers) {
    GameManager* manager = StartToMenu();
    MenuRecorder* menuLayer = MenuRecorder::create();
    GameRecorder* gameLayer = GameRecorder::create();
    manager->GetMenuScene()->AddMenuLayer(menuLayer, 3);
    manager->GetGameScene()->AddGameLayer(gameLayer, 2, 5);

    manager->OnAdExpanded();
    EXPECT_EQ(menuLayer->m_iAdExpanded, 1) << "every layer of the running scene, shown or not";
    EXPECT_EQ(gameLayer->m_iAdExpanded, 0);
    manager->OnVideoAdLoaded();
    EXPECT_EQ(menuLayer->m_iVideoLoaded, 1) << "both scenes";
    EXPECT_EQ(gameLayer->m_iVideoLoaded, 1);

    manager->PlayLevel(0, 1);
    manager->OnAdExpanded();
    EXPECT_EQ(gameLayer->m_iAdExpanded, 0) << "the menu still runs until the next frame";
    Frames(1);
    manager->OnAdExpanded();
    EXPECT_EQ(gameLayer->m_iAdExpanded, 1);
    // Two, from the first event and from the one sent between PlayLevel and the next frame. The
    // third event came after the switch and went to the game layer alone.
    EXPECT_EQ(menuLayer->m_iAdExpanded, 2);

    // A change of resolution reaches the layers of both scenes, whichever is running, so the
    // hidden scene has the right size when it is entered.
    manager->OnFullscreenStateChanged(true);
    EXPECT_EQ(menuLayer->m_iResolution, 1);
    EXPECT_EQ(gameLayer->m_iResolution, 1);
}

TEST_F(AppTest, ShownLayersGetInputAndHiddenOnesDoNot) {
    GameManager* manager = StartToMenu();
    MenuRecorder* first = MenuRecorder::create();
    MenuRecorder* second = MenuRecorder::create();
    GameRecorder* game = GameRecorder::create();
    manager->GetMenuScene()->AddMenuLayer(first, 3);
    manager->GetMenuScene()->AddMenuLayer(second, 4);
    manager->GetGameScene()->AddGameLayer(game, 2, 5);
    game->OnShow(); // registered, but its scene does not run

    manager->GetMenuScene()->ShowMenu(3);
    Tap(100, 100);
    EXPECT_EQ(first->m_iTouches, 1);
    EXPECT_EQ(second->m_iTouches, 0);
    EXPECT_EQ(game->m_iTouches, 0);

    manager->GetMenuScene()->ShowMenu(4);
    Tap(100, 100);
    EXPECT_EQ(first->m_iTouches, 1) << "hidden: its listener is gone";
    EXPECT_EQ(second->m_iTouches, 1);

    // Here -1 hides all menus, whereas the same number passed to RunSceneWithId brings up menu 0.
    manager->GetMenuScene()->ShowMenu(-1);
    EXPECT_EQ(manager->GetMenuScene()->GetShownMenu(), -1);
    EXPECT_FALSE(second->isVisible());
    Tap(100, 100);
    EXPECT_EQ(second->m_iTouches, 1);
    EXPECT_EQ(game->m_iTouches, 0);
}

TEST_F(AppTest, CrossPromotionIsShownOnTheFirstMenuEntryOnly) {
    // The start is spelled out instead of calling StartToMenu because the overlay has to be set
    // after the launch and before the frame that first enters the menu.
    GameAssembly::Install();
    m_app = std::make_unique<GameApplication>();
    m_app->applicationDidFinishLaunching();
    GameManager* manager = GameManager::Instance();
    GameRecorder* overlay = GameRecorder::create();
    manager->SetTamsikAdLayer(overlay);
    Frames(3);
    ASSERT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    EXPECT_EQ(overlay->m_iShows, 1);
    EXPECT_EQ(overlay->getParent(), manager->GetMenuScene());
    EXPECT_EQ(overlay->getLocalZOrder(), 20);

    manager->HideTamsikAd();
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(overlay->m_iHides, 1);
    // Goes to the game scene and back, so that the menu is entered a second time.
    manager->PlayLevel(0, 1);
    Frames(1);
    manager->RunSceneWithId(ESceneId_Menu, -1);
    Frames(1);
    EXPECT_EQ(overlay->m_iShows, 1) << "the first run only";
}

TEST_F(AppTest, MusicAndSoundOptions) {
    GameManager* manager = StartToMenu();
    ASSERT_NE(m_pAudio->getCurrentMusic(), "");
    manager->SetMusicOn(false);
    EXPECT_EQ(m_pAudio->getCurrentMusic(), "") << "stopped at once";
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("MusicOn", true));
    manager->PlayMenuMusic();
    EXPECT_EQ(m_pAudio->getCurrentMusic(), "") << "nothing plays while music is off";
    // Taken while music is off, so the difference of one below comes from switching it on again.
    const size_t plays = m_pAudio->getPlayedMusic().size();
    manager->SetMusicOn(true);
    EXPECT_EQ(m_pAudio->getPlayedMusic().size(), plays + 1);
    EXPECT_NE(m_pAudio->getCurrentMusic().find("music_menu"), std::string::npos);

    // A played sound returns a positive number, and -1 means that nothing was played.
    EXPECT_GT(manager->PlaySound("jump_small"), 0);
    manager->SetSoundsOn(false);
    EXPECT_EQ(manager->PlaySound("jump_small"), -1);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("SoundsOn", true));

    // The switch is written unflushed; the next quit flushes it and a new start reads it.
    manager->OnApplicationQuit();
    m_app.reset();
    m_harness.reset();
    delete GameManager::Instance();
    // The new harness uses the same folder, so this start reads the settings that the quit
    // flushed. Music had been switched on again before the quit and sounds had not, which gives
    // the two answers below.
    StartHarness();
    manager = StartToMenu();
    EXPECT_TRUE(manager->IsMusicOn());
    EXPECT_FALSE(manager->IsSoundsOn());
}

TEST_F(AppTest, PlayLevelSelectsTheLevelAndItsWorldsMusic) {
    GameManager* manager = StartToMenu();
    manager->PlayLevel(1, 5);
    // The play layer knows its level as soon as PlayLevel returns, before the scene has switched.
    // The world counts from 0 and the level from 1, while the music files count worlds from 1, so
    // world 1 plays music_w2.
    EXPECT_EQ(PlayLayer::Current()->GetWorld(), 1);
    EXPECT_EQ(PlayLayer::Current()->GetLevel(), 5);
    Frames(1);
    EXPECT_TRUE(manager->IsSceneRunning(ESceneId_Game));
    manager->PlayGameMusic();
    EXPECT_NE(m_pAudio->getCurrentMusic().find("music_w2.wav"), std::string::npos);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.4f);
}

// Full-screen pictures hold their pixels only while something shows them: the loading picture
// after start-up, the menu's pictures while a level runs, a world's background in the menus
// and in the other worlds. Drawn again, they are read again.
TEST_F(AppTest, PicturesNothingShowsLetGoOfTheirPixels) {
    // Replaces the harness from SetUp, which has neither art nor a drawing back end. Pixels are
    // loaded and released by drawing, so this case needs both.
    StartHarness(Harness::Backend::Software, true);
    GameManager* manager = StartToMenu();
    ASSERT_TRUE(manager->IsSceneRunning(ESceneId_Menu));
    TextureCache* cache = TextureCache::getInstance();
    // Answers false both for a picture without pixels and for one that is not in the cache at all.
    auto held = [cache](const char* name) {
        Texture2D* t = cache->getTextureForKey(name);
        return t != nullptr && t->hasPixels();
    };
    // Makes sure the loading picture is still cached, so that the next check can fail only because
    // it still holds pixels.
    ASSERT_NE(cache->getTextureForKey("loading.pvr"), nullptr);
    EXPECT_FALSE(held("loading.pvr"));
    EXPECT_TRUE(held("ui_background.pvr"));

    struct Step {
        int world; // -1: back to the menus
        std::vector<const char*> held, released;
    };
    // The steps build on one another. World 1 must release what world 0 loaded, the menus must
    // release world 1, and the menu background is loaded, released and loaded again along the way.
    const Step steps[] = {
        {0, {"bg01_1.pvr"}, {"ui_background.pvr", "credits.pvr", "bg02_1.pvr"}},
        {1, {"bg02_1.pvr", "bg02_2.pvr"}, {"bg01_1.pvr", "bg01_2.pvr", "ui_background.pvr"}},
        {-1, {"ui_background.pvr"}, {"bg01_1.pvr", "bg02_1.pvr", "bg02_2.pvr"}},
        {2, {"bg03_1.pvr"}, {"bg02_1.pvr", "ui_background.pvr"}},
    };
    for (const Step& step : steps) {
        if (step.world < 0)
            manager->RunSceneWithId(ESceneId_Menu, -1);
        else
            manager->PlayLevel(step.world, 1);
        // The scene switch takes the first of these frames; the others let the new scene draw and
        // the unused pictures go.
        Frames(3);
        // The messages count worlds from 1, so a failure reported in world 0 belongs to the step
        // back to the menus.
        for (const char* name : step.held)
            EXPECT_TRUE(held(name)) << name << " in world " << step.world + 1;
        for (const char* name : step.released)
            EXPECT_FALSE(held(name)) << name << " in world " << step.world + 1;
    }
}

TEST_F(AppTest, GameMusicWithoutAWorldOnlySetsTheVolume) {
    GameManager* manager = StartToMenu();
    PlayLayer::Current()->SetWorldAndLevel(-1, 0);
    manager->StopMusic();
    // Clears the calls made during the start and by StopMusic, so the one call counted below comes
    // from PlayGameMusic.
    m_pAudio->clearCalls();
    manager->PlayGameMusic();
    ASSERT_EQ(m_pAudio->getCalls().size(), 1u);
    EXPECT_EQ(m_pAudio->getCalls()[0].op, RecordingAudioBackend::Op::SetMusicVolume);
    EXPECT_FLOAT_EQ(m_pAudio->getCalls()[0].volume, 0.4f);
}

TEST_F(AppTest, QuitSavesAndEndsTheLoop) {
    GameManager* manager = StartToMenu();
    manager->m_iTotalStarsCollected = 12;
    manager->QuitApplication();
    EXPECT_TRUE(Director::getInstance()->isEndRequested());
    // Drops the values held in memory, so the 12 can only come from the file that the quit has
    // written.
    UserDefault::resetInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("TotalStarsCollected", 0), 12);
}

// --- layers ---------------------------------------------------------------------------------

namespace {

class LayerTest : public AppTest {
protected:
    void SetUp() override {
        // The base class creates the view, so it has to run before the frame size can be changed.
        // Layers are created later, in the test bodies, and take their scale from the new size.
        AppTest::SetUp();
        // 2048 x 1536: one design unit is two pixels.
        m_pView->setFrameSize(2048, 1536);
    }
};

// Derived so that create can put a sprite of its own into m_pLoadingSprite, which lets the
// alignment be tested without any art.
class AlignedLoadingLayer : public LoadingLayer {
public:
    static AlignedLoadingLayer* create() {
        auto* layer = new AlignedLoadingLayer();
        layer->init();
        layer->autorelease();
        // The picture comes from the resources; any sprite shows the placement.
        layer->m_pLoadingSprite = Sprite::create();
        layer->addChild(layer->m_pLoadingSprite);
        return layer;
    }
};

} // namespace

TEST_F(LayerTest, LayersAreDesignSizedAndScaled) {
    GameRecorder* layer = GameRecorder::create();
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 1024.0f);
    EXPECT_FLOAT_EQ(layer->getContentSize().height, 768.0f);
    EXPECT_FLOAT_EQ(layer->getScale(), 2.0f);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.0f, 0.0f));

    // A long frame is cut to 0.05 seconds, so 0.2 advances the clock by just 0.05. The next step
    // of 0.01 is below the limit and counts in full, which makes 0.06.
    layer->update(0.2f);
    EXPECT_FLOAT_EQ(layer->GetDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(layer->GetTime(), 0.05f);
    layer->update(0.01f);
    EXPECT_FLOAT_EQ(layer->GetDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(layer->GetTime(), 0.06f);
}

TEST_F(LayerTest, ShowAndHideRegisterAndDropListeners) {
    GameRecorder* layer = GameRecorder::create();
    layer->ShowTamsikAd(20); // no overlay on this platform: only the flag
    EXPECT_TRUE(layer->IsTamsikAdShown());
    layer->OnCloseTamsikAd();
    EXPECT_TRUE(layer->IsTamsikAdClosed());
    // Showing a layer starts it afresh: both advertisement flags set above are cleared.
    layer->OnShow();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(layer->IsTamsikAdShown());
    EXPECT_FALSE(layer->IsTamsikAdClosed());
    EXPECT_TRUE(layer->HasTouchListener());
    // Recorder registered for touches in OnShow. Adding the keyboard, the mouse and the scheduled
    // update gives OnHide all four to drop.
    layer->registerKeyboardEventListener();
    layer->registerMouseEventListener();
    layer->scheduleUpdate();
    layer->OnHide();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->HasTouchListener());
    EXPECT_FALSE(layer->HasKeyboardListener());
    EXPECT_FALSE(layer->HasMouseListener());
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isUpdateScheduled(layer));
}

TEST_F(LayerTest, MenuTouchHitsTheFirstVisibleTaggedSprite) {
    MenuRecorder* layer = MenuRecorder::create();
    // All buttons share one spot, so the tag, the visibility and the order of adding decide which
    // of them is hit. The layer is scaled by 2, which puts the centre of each at pixel 400, 400.
    auto addButton = [layer](int tag, bool visible) {
        Sprite* button = Sprite::create();
        button->setContentSize(Size(100, 100));
        button->setAnchorPoint(Vec2(0.5f, 0.5f));
        button->setPosition(200, 200); // pixels 300..500
        button->setTag(tag);
        button->setVisible(visible);
        layer->addChild(button);
        return button;
    };
    // Going through them in order, the first has the tag -1 and is skipped, the second is
    // invisible, and the third takes the touch before the fourth is reached.
    addButton(-1, true);
    addButton(7, false);
    Sprite* first = addButton(3, true);
    addButton(4, true);
    layer->setVisible(true);

    Touch touch;
    touch.setTouchInfo(1, Vec2(400, 400));
    // The qualified call goes past the recorder's override, which would answer true for any touch.
    // MenuCallback is still dispatched virtually, so the button is recorded.
    EXPECT_TRUE(layer->MenuLayer::onTouchBegan(&touch, nullptr));
    ASSERT_EQ(layer->m_callbacks.size(), 1u);
    EXPECT_EQ(layer->m_callbacks[0], first);

    // The buttons end at pixel 500, so x = 600 is a miss.
    touch.setTouchInfo(1, Vec2(600, 400));
    EXPECT_FALSE(layer->MenuLayer::onTouchBegan(&touch, nullptr)) << "a miss is not claimed";
    layer->setVisible(false);
    touch.setTouchInfo(1, Vec2(400, 400));
    EXPECT_FALSE(layer->MenuLayer::onTouchBegan(&touch, nullptr)) << "a hidden layer takes nothing";
    EXPECT_EQ(layer->m_callbacks.size(), 1u);

    layer->onKeyPressed(EventKeyboard::KeyCode::KEY_A, nullptr);
    EXPECT_EQ(layer->m_iBacks, 0);
    layer->onKeyPressed(EventKeyboard::KeyCode::KEY_ESCAPE, nullptr);
    // Escape and the back key both lead to OnBack, which makes two calls; the letter key before
    // them adds none.
    layer->onKeyPressed(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(layer->m_iBacks, 2);
}

TEST_F(LayerTest, LoadingPictureAlignment) {
    AlignedLoadingLayer* layer = AlignedLoadingLayer::create();
    Sprite* sprite = layer->GetLoadingSprite();
    // Anchor and position go together so that the picture touches the edge it is aligned to: for
    // the right edge, anchor x = 1 is placed at 1024. Positions are in design units with y
    // pointing up, so the top is 768 and the middle 384.
    const struct {
        EAlign align;
        Vec2 anchor, position;
    } cases[] = {
        {EAlign_Left, {0, 0.5f}, {0, 384}},        {EAlign_Right, {1, 0.5f}, {1024, 384}},
        {EAlign_Top, {0.5f, 1}, {512, 768}},       {EAlign_Bottom, {0.5f, 0}, {512, 0}},
        {EAlign_Center, {0.5f, 0.5f}, {512, 384}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        layer->SetAlign(c.align);
        EXPECT_EQ(layer->GetAlign(), c.align);
        EXPECT_EQ(sprite->getAnchorPoint(), c.anchor);
        EXPECT_EQ(sprite->getPosition(), c.position);
    }
    // The current value changes nothing, even a position moved since.
    sprite->setPosition(1, 1);
    // The loop ended with EAlign_Center, so this sets the same value again. Placing the sprite
    // anew would move it back to 512, 384.
    layer->SetAlign(EAlign_Center);
    EXPECT_EQ(sprite->getPosition(), Vec2(1, 1));
}
