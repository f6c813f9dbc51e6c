/*
 * Configures the engine and the ads at launch and passes what happens afterwards on to the game
 * manager. The launch callback seeds the random numbers, makes sure there is a view, sets the
 * texture scale and frame rate, fills the configuration and only then calls the manager's PreInit,
 * which puts the loading scene on screen. Later background, foreground, gamepad and fullscreen
 * events end in a call of the same name on the manager.
 */
#include "app/game_application.h"

#include "app/app_config.h"
#include "app/build_settings.h"
#include "app/game_manager.h"
#include "app/resource_table.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/scene/texture2d.h"

#include <cstdlib>
#include <ctime>

namespace {

GameApplication* g_pGameApplication = nullptr;

// The frame size of a view the start sequence creates itself (the front end normally
// creates the view first).
const Size kDefaultFrameSize(1024.0f, 768.0f);

} // namespace

GameApplication::GameApplication() {
    g_pGameApplication = this;
}

GameApplication::~GameApplication() {
    // Cleared only while it still points here, so destroying an older application object does not
    // unhook a newer one that has registered since.
    if (g_pGameApplication == this) {
        g_pGameApplication = nullptr;
    }
}

GameApplication* GameApplication::sharedInstance() {
    return g_pGameApplication;
}

GameManager* GameApplication::sharedGameManager() {
    return GameManager::Instance();
}

bool GameApplication::applicationDidFinishLaunching() {
    srand48(static_cast<long>(std::time(nullptr)));

    Director* director = Director::getInstance();
    if (director->getView() == nullptr) {
        director->setView(View::create("Zorblet", kDefaultFrameSize));
    }
    director->setDisplayStats(false);
    // Every picture is drawn at twice its size in points; textures loaded from here on say so.
    Texture2D::setDefaultContentScale(ResourceTable::kContentScale);
    director->setAnimationInterval(1.0 / 60.0);

    // PreInit reads this configuration to decide whether to create the cross-promotion layer, so
    // the values must be in place before the call at the end.
    AppConfig* config = AppConfig::Instance();
    config->setGameID(8);
    config->setEnableTamsikAds(true);
    config->setEnableBannerAds(true);
    config->setEnableInterstitialAds(true);
    config->setEnableVideoAds(true);
    config->setBannerAdProviders("AdMob,RevMob");
    config->setInterstitialAdProviders("AdMob,RevMob");
    config->setVideoAdProviders("Unity,AdColony,Supersonic,Vungle");
    config->setAdMobPublisherID(ZORBLET_ADMOB_AD_UNIT_ID);
    config->setAdColonyZoneID(ZORBLET_ADCOLONY_ZONE_ID);
    config->setRevMobMediaID(ZORBLET_REVMOB_MEDIA_ID);

    GameManager::Instance()->PreInit();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    GameManager::Instance()->OnApplicationEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    GameManager::Instance()->OnApplicationEnterForeground();
}

void GameApplication::applicationScreenSizeChanged(int width, int height) {
    Application::applicationScreenSizeChanged(width, height);
    GameManager::Instance()->OnScreenResolutionChanged(static_cast<float>(width),
                                                       static_cast<float>(height));
}

void GameApplication::applicationWillTerminate() {
    GameManager* manager = GameManager::Instance();
    // A quit while loading skips the save, so an empty record does not replace the stored one.
    if (manager->IsInitialised())
        manager->SaveUserDefault(true);
}

void GameApplication::OnGamepadButtonDown(EGamepadInputIdentifier id) {
    GameManager::Instance()->OnGamepadButtonDown(id);
}

void GameApplication::OnGamepadButtonUp(EGamepadInputIdentifier id) {
    GameManager::Instance()->OnGamepadButtonUp(id);
}

void GameApplication::OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point) {
    GameManager::Instance()->OnGamepadJoystick(id, point);
}

void GameApplication::OnFullscreenStateChanged(bool on) {
    // Set before forwarding, because GameManager::IsFullscreen reads this flag back: a scene that
    // asks while handling the event must get the new state.
    m_bFullscreen = on;
    GameManager::Instance()->OnFullscreenStateChanged(on);
}
