// Start-up, scenes, events and the cross-promotion overlay of the application singleton.
#include "app/game_manager_base.h"

#include "app/app_config.h"
#include "app/common_layer.h"
#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "app/menu_scene.h"
#include "app/platform_calls.h"
#include "app/scene_assembly.h"
#include "data/localization_manager.h"
#include "engine/core/director.h"
#include "engine/system/user_default.h"
#include "ui/text_message.h"

GameManagerBase::GameManagerBase() = default;

int GameManagerBase::GetAndroidPlatform() {
    return PlatformCalls::Get().GetAndroidPlatform();
}

bool GameManagerBase::OpenAppStore(int titleNumber, bool fullEdition) {
    return PlatformCalls::Get().OpenAppStore(titleNumber, fullEdition);
}

GameManagerBase::~GameManagerBase() {
    // Native callbacks that arrive later must not reach a manager that is gone.
    PlatformCalls::Get().ForgetManager(this);
    // The messages' labels leave their parents while the scenes still stand.
    GameManagerBase::FreeAllTextMessages();
    // The class prefix names this class's version outright: the derived part is already destroyed
    // here, so an override could not be reached.
    GameManagerBase::ReleaseAllTextMessages();
    DestroyBox2DWorld();
    ClearMappedSpriteFramesByName();
    if (m_pTamsikAdLayer != nullptr) {
        // Gives up the manager's own reference only. If a scene still has the overlay as a child,
        // that scene holds another one until it goes too.
        m_pTamsikAdLayer->release();
        m_pTamsikAdLayer = nullptr;
    }
    // Loops over the addresses of the members, not copies of them, so that each pointer is also
    // set to null once its scene is released.
    for (CommonScene** scene : {reinterpret_cast<CommonScene**>(&m_pLoadingScene),
                                reinterpret_cast<CommonScene**>(&m_pMenuScene),
                                reinterpret_cast<CommonScene**>(&m_pGameScene)}) {
        if (*scene != nullptr) {
            (*scene)->release();
            *scene = nullptr;
        }
    }
}

void GameManagerBase::PreInit() {
    const Size frame = GetFrameSize();
    const int platform = GetTargetPlatform();
    // fw is meant to be the long edge and fh the short one in either orientation, so the tests
    // below need no portrait variants: a portrait frame of 640 by 1136 gives fw 1136 and fh 640.
    const float fw = IsLandscape() ? frame.width : frame.height;
    const float fh = IsLandscape() ? frame.height : frame.width;
    // That frame sets both the tall and the retina flag. A short edge of 1242 or more sets the
    // large and the retina flag, while one of 750 passes none of these tests and leaves the flags
    // as they were.
    if (platform == ETargetPlatform_IPhone) {
        if (fw == 1136.0f) {
            m_bTallPhone = true;
        }
        if (fh == 640.0f) {
            m_bRetinaDevice = true;
        }
        if (fh >= 1242.0f) {
            m_bLargePhone = true;
            m_bRetinaDevice = true;
        }
    } else if (platform == ETargetPlatform_IPad) {
        if (fh == 1536.0f) {
            m_bRetinaDevice = true;
        }
    }

    AppConfig* config = AppConfig::Instance();
    SceneAssembly* assembly = SceneAssembly::Get();
    // Made at most once, and not when SetTamsikAdLayer has already supplied one. The pointer is
    // stored without a retain although the destructor releases it, so the assembly has to hand
    // over a reference with the layer. If it stays null, showing and hiding the overlay do
    // nothing.
    if (config->getEnableTamsikAds() && m_pTamsikAdLayer == nullptr && assembly != nullptr) {
        m_pTamsikAdLayer = assembly->CreateCrossPromotionLayer();
    }
    PlatformCalls::Get().AdManagerInit();
    // Asked for completeness; nothing here acts on it.
    (void)config->getEnableRateAppByUser();
}

bool GameManagerBase::Init() {
    UserDefault* store = UserDefault::getInstance();
    // Music and sounds are on when the store has no entry, as on a first start.
    m_bMusicOn = store->getBoolForKey("MusicOn", true);
    m_bSoundsOn = store->getBoolForKey("SoundsOn", true);
    m_iEveryplayFaceCamState = store->getIntegerForKey("EveryplayFaceCamState", 0);

    const Size frame = GetFrameSize();
    const int platform = GetTargetPlatform();
    m_fDeviceUnitScaleFactor = 1.0f;
    if (platform == ETargetPlatform_IPhone) {
        // The scale doubles only above the limit: a landscape iPhone frame 320 high keeps 1, one
        // 640 high gets 2. Platforms other than iPhone and iPad keep 1.
        if ((IsLandscape() && frame.height > 320.0f) || (IsPortrait() && frame.height > 480.0f)) {
            m_fDeviceUnitScaleFactor = 2.0f;
        }
    } else if (platform == ETargetPlatform_IPad) {
        if ((IsLandscape() && frame.height > 768.0f) || (IsPortrait() && frame.height > 1024.0f)) {
            m_fDeviceUnitScaleFactor = 2.0f;
        }
    }

    // Relies on PreInit having started the ad manager, so PreInit must run before Init.
    if (AppConfig::Instance()->getEnableInterstitialAds()) {
        PlatformCalls::Get().AdManagerLoadInterstitialAd();
    }
    return true;
}

void GameManagerBase::SaveUserDefault(bool flush) {
    // With flush false this version does nothing; it puts no values into the store itself.
    if (flush) {
        UserDefault::getInstance()->flush();
    }
}

CommonScene* GameManagerBase::GetRunningCommonScene() const {
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        return nullptr;
    }
    if (running == m_pMenuScene) {
        return m_pMenuScene;
    }
    if (running == m_pGameScene) {
        return m_pGameScene;
    }
    // Also the answer while the loading scene runs. It therefore gets no OnHide when it is
    // replaced, and ShowTamsikAd does not attach the overlay to it.
    return nullptr;
}

void GameManagerBase::RunSceneWithId(int id, int menuId) {
    CommonScene* target = nullptr;
    switch (id) {
    case ESceneId_Loading:
        target = m_pLoadingScene;
        break;
    case ESceneId_Menu:
        target = m_pMenuScene;
        break;
    case ESceneId_Game:
        target = m_pGameScene;
        break;
    default:
        break;
    }
    // A scene that does not exist (yet) is no reason to tear down the running one.
    if (target == nullptr) {
        return;
    }

    // Must come before the target is started below, or the menu music would be cut off as soon as
    // it began.
    StopMusicAndRelease();
    if (CommonScene* running = GetRunningCommonScene()) {
        // The old scene is hidden before the new one is prepared. When a level is started from
        // within the game scene, the same scene gets both calls, and this order leaves it in its
        // running state.
        running->OnHide();
    }
    if (id == ESceneId_Menu) {
        PlayMenuMusic();
        // Only the menu's music is started by this method; for the game scene just OnSceneRun is
        // called.
        m_pMenuScene->OnSceneRun(menuId);
    } else if (id == ESceneId_Game) {
        m_pGameScene->OnSceneRun();
    }

    Director* director = Director::getInstance();
    // The director's first scene has to be started with runWithScene, as there is nothing to
    // replace yet. Until this point the old scene still counts as running, even for code called
    // from OnSceneRun.
    if (director->getRunningScene() != nullptr) {
        director->replaceScene(target);
    } else {
        director->runWithScene(target);
    }
}

bool GameManagerBase::IsSceneRunning(int id) const {
    Scene* running = Director::getInstance()->getRunningScene();
    // Without this test, a null running scene would equal the pointer of a scene that has not been
    // built, and the answer would be true.
    if (running == nullptr) {
        return false;
    }
    switch (id) {
    case ESceneId_Loading:
        return running == m_pLoadingScene;
    case ESceneId_Menu:
        return running == m_pMenuScene;
    case ESceneId_Game:
        return running == m_pGameScene;
    default:
        return false;
    }
}

void GameManagerBase::OnSceneFirstRun(CommonScene*) {}

void GameManagerBase::OnApplicationEnterBackground() {
    PauseMusic();
    PauseAllSounds();
    // Sound is paused whatever is on screen, but the game scene is told only while it is the
    // running one.
    if (m_pGameScene != nullptr && IsSceneRunning(ESceneId_Game)) {
        m_pGameScene->OnApplicationEnterBackground();
    }
}

void GameManagerBase::OnApplicationEnterForeground() {
    // Undoes only the pausing of sound. No scene is called here, so whatever the game scene did on
    // entering the background stays as it is.
    ResumeMusic();
    ResumeAllSounds();
}

void GameManagerBase::OnApplicationQuit() {
    SaveUserDefault(true);
}

void GameManagerBase::QuitApplication() {
    // Saves first, because the application may be gone once either way of closing has begun.
    OnApplicationQuit();
    // Without a Java side to close the application, the front end's loop is ended here.
    if (!PlatformCalls::Get().CallJavaQuitApplication()) {
        Director::getInstance()->end();
    }
}

bool GameManagerBase::PlatformRequiresQuitButton() const {
    const int platform = GetTargetPlatform();
    // Depends on the order of the enum: a platform whose value is placed between Windows and
    // Android gets a quit button as well.
    return platform >= ETargetPlatform_Windows && platform <= ETargetPlatform_Android;
}

// --- events ---------------------------------------------------------------------------------

namespace {

// Delivers an event to the scene on screen only; while the loading scene runs it is dropped. There
// are two callables because each receives its own scene type.
template <typename MenuCall, typename GameCall>
void ToRunning(const GameManagerBase& manager, MenuCall menuCall, GameCall gameCall) {
    if (manager.IsSceneRunning(ESceneId_Menu)) {
        menuCall(manager.GetMenuScene());
    } else if (manager.IsSceneRunning(ESceneId_Game)) {
        gameCall(manager.GetGameScene());
    }
}

// Delivers to both scenes whether or not they are on screen, for news a hidden scene must also
// know when it is shown next. Scenes not built yet are skipped, and the cast lets one callable
// serve both.
template <typename Call> void ToBoth(const GameManagerBase& manager, Call call) {
    if (manager.GetMenuScene() != nullptr) {
        call(static_cast<CommonScene*>(manager.GetMenuScene()));
    }
    if (manager.GetGameScene() != nullptr) {
        call(static_cast<CommonScene*>(manager.GetGameScene()));
    }
}

} // namespace

void GameManagerBase::OnAdExpanded() {
    ToRunning(
        *this, [](MenuScene* s) { s->OnAdExpanded(); }, [](GameScene* s) { s->OnAdExpanded(); });
}

void GameManagerBase::OnAdCollapsed() {
    ToRunning(
        *this, [](MenuScene* s) { s->OnAdCollapsed(); }, [](GameScene* s) { s->OnAdCollapsed(); });
}

void GameManagerBase::OnInterstitialAdLoaded() {
    ToRunning(
        *this, [](MenuScene* s) { s->OnInterstitialAdLoaded(); },
        [](GameScene* s) { s->OnInterstitialAdLoaded(); });
}

void GameManagerBase::OnInterstitialAdShow() {
    Director::getInstance()->pause();
    PauseAllSounds();
    PauseMusic();
}

void GameManagerBase::OnVideoAdDidShow() {
    // A video stops the game just as an interstitial does; OnVideoAdDidHide is the matching
    // resume.
    OnInterstitialAdShow();
}

void GameManagerBase::OnInterstitialAdClosed() {
    ResumeMusic();
    ResumeAllSounds();
    // Sound and director are running again before the scene is told, so a handler that pauses them
    // or switches scenes is not undone by a resume after it.
    Director::getInstance()->resume();
    ToRunning(
        *this, [](MenuScene* s) { s->OnInterstitialAdClosed(); },
        [](GameScene* s) { s->OnInterstitialAdClosed(); });
}

void GameManagerBase::OnVideoAdDidHide() {
    ResumeMusic();
    ResumeAllSounds();
    Director::getInstance()->resume();
    ToRunning(
        *this, [](MenuScene* s) { s->OnVideoAdDidHide(); },
        [](GameScene* s) { s->OnVideoAdDidHide(); });
}

// Only passes the result on. The game stays paused until OnVideoAdDidHide, so the scene's handler
// may run while the director is still paused.
void GameManagerBase::OnVideoAdVideoCompleted(bool completed) {
    ToRunning(
        *this, [completed](MenuScene* s) { s->OnVideoAdVideoCompleted(completed); },
        [completed](GameScene* s) { s->OnVideoAdVideoCompleted(completed); });
}

void GameManagerBase::OnVideoAdLoaded() {
    // Goes to both scenes because a video can finish loading while the other one is on screen.
    ToBoth(*this, [](CommonScene* s) { s->OnVideoAdLoaded(); });
}

void GameManagerBase::OnVideoAdLoadFailed() {
    ToBoth(*this, [](CommonScene* s) { s->OnVideoAdLoadFailed(); });
}

void GameManagerBase::OnGamepadButtonDown(EGamepadInputIdentifier id) {
    ToRunning(
        *this, [id](MenuScene* s) { s->OnGamepadButtonDown(id); },
        [id](GameScene* s) { s->OnGamepadButtonDown(id); });
}

void GameManagerBase::OnGamepadButtonUp(EGamepadInputIdentifier id) {
    ToRunning(
        *this, [id](MenuScene* s) { s->OnGamepadButtonUp(id); },
        [id](GameScene* s) { s->OnGamepadButtonUp(id); });
}

void GameManagerBase::OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point) {
    ToRunning(
        *this, [id, point](MenuScene* s) { s->OnGamepadJoystick(id, point); },
        [id, point](GameScene* s) { s->OnGamepadJoystick(id, point); });
}

void GameManagerBase::OnFullscreenStateChanged(bool fullscreen) {
    ToBoth(*this, [fullscreen](CommonScene* s) { s->OnFullscreenStateChanged(fullscreen); });
}

void GameManagerBase::OnScreenResolutionChanged(float width, float height) {
    // Includes the loading scene, which ToBoth leaves out, and hidden scenes too, so that a scene
    // shown later already has the new size.
    CommonScene* scenes[] = {m_pLoadingScene, m_pMenuScene, m_pGameScene};
    for (CommonScene* scene : scenes)
        if (scene != nullptr)
            scene->OnScreenResolutionChanged(width, height);
    // While shown, the overlay is a child of a scene, which has just laid it out.
    if (m_pTamsikAdLayer != nullptr && m_pTamsikAdLayer->getParent() == nullptr)
        m_pTamsikAdLayer->OnScreenResolutionChanged(width, height);
}

void GameManagerBase::OnCloseTamsikAd() {
    ToRunning(
        *this, [](MenuScene* s) { s->OnCloseTamsikAd(); },
        [](GameScene* s) { s->OnCloseTamsikAd(); });
}

void GameManagerBase::OnEveryplayThumbnailReady(const char* path) {
    ToBoth(*this, [path](CommonScene* s) { s->OnEveryplayThumbnailReady(path); });
}

void GameManagerBase::OnEveryplayFaceCamRecordingPermissionGranted() {
    ToBoth(*this, [](CommonScene* s) { s->OnEveryplayFaceCamRecordingPermissionGranted(); });
}

void GameManagerBase::OnEveryplayFaceCamRecordingPermissionDenied() {
    ToBoth(*this, [](CommonScene* s) { s->OnEveryplayFaceCamRecordingPermissionDenied(); });
}

void GameManagerBase::ChangeLanguage(int language) {
    // Kept because the member is overwritten before the scenes hear of the change, and they are
    // given both languages.
    const int previous = m_iCurrentLanguage;
    m_iCurrentLanguage = language;
    // Switched before the scenes are told, so that texts they fetch in OnLanguageChanged come in
    // the new language.
    LocalizationManager::Instance()->SetCurrentLanguage(language);
    ToBoth(*this,
           [previous, language](CommonScene* s) { s->OnLanguageChanged(previous, language); });
    FreeAllTextMessages();
    ReleaseAllTextMessages();
}

void GameManagerBase::OnMusicEnabledStateChanged() {
    // Turning the music off needs nothing from this method; turning it on starts the track of the
    // running menu or game scene.
    if (!m_bMusicOn) {
        return;
    }
    if (IsSceneRunning(ESceneId_Menu)) {
        PlayMenuMusic();
    } else if (IsSceneRunning(ESceneId_Game)) {
        PlayGameMusic();
    }
}

// This and the contact hooks below are empty defaults, so a derived class overrides only the
// events it uses.
void GameManagerBase::OnAchievementReported(const char*, float) {}
void GameManagerBase::OnBox2DBeginContact(b2Contact*) {}
void GameManagerBase::OnBox2DEndContact(b2Contact*) {}
void GameManagerBase::OnBox2DPreSolve(b2Contact*, const b2Manifold*) {}
void GameManagerBase::OnBox2DPostSolve(b2Contact*, const b2ContactImpulse*) {}

// --- cross-promotion overlay ----------------------------------------------------------------

void GameManagerBase::ShowTamsikAd(int z) {
    if (m_pTamsikAdLayer == nullptr) {
        return;
    }
    if (CommonScene* running = GetRunningCommonScene()) {
        if (m_pTamsikAdLayer->getParent() != running) {
            // Moves the overlay over from the scene that showed it before. The manager's reference
            // keeps it alive between the two calls, and cleanup is off because it will be used
            // again. An overlay already in the running scene is left alone and keeps its old z.
            m_pTamsikAdLayer->removeFromParentAndCleanup(false);
            running->addChild(m_pTamsikAdLayer, z);
        }
    }
    m_pTamsikAdLayer->OnShow();
}

void GameManagerBase::SetTamsikAdLayer(CommonLayer* layer) {
    setRetained(m_pTamsikAdLayer, layer);
}

void GameManagerBase::HideTamsikAd() {
    if (m_pTamsikAdLayer == nullptr) {
        return;
    }
    // Detached before the calls below, so their handlers no longer find it in the scene. Without a
    // parent, it gets size changes directly from OnScreenResolutionChanged.
    m_pTamsikAdLayer->removeFromParentAndCleanup(false);
    m_pTamsikAdLayer->OnHide();
    OnCloseTamsikAd();
}

void GameManagerBase::EnableLayerDrawScissor(bool enable) {
    // The setting is not stored here, so it reaches only scenes that exist at the time of the
    // call.
    if (m_pMenuScene != nullptr) {
        m_pMenuScene->EnableLayerDrawScissor(enable);
    }
    if (m_pGameScene != nullptr) {
        m_pGameScene->EnableLayerDrawScissor(enable);
    }
}
