/*
 * Carries the game from the loading scene to a running level. PreInit creates and runs the loading
 * scene; Init then loads the settings and the record, builds the menu and game scenes and preloads
 * the sounds, once. PlayLevel hands the chosen level to the play session and switches to the game
 * scene. The session is looked up in the game scene on each use, so it is null until that scene is
 * built and callers have to allow for that.
 */
#include "app/game_manager.h"

#include "app/collision_box.h"
#include "app/frame_stand_ins.h"
#include "app/game_application.h"
#include "app/game_layer.h"
#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "app/menu_scene.h"
#include "app/play_session.h"
#include "app/resource_table.h"
#include "app/scene_assembly.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"

#include <string>
#include <vector>

namespace {

GameManager* g_pGameManager = nullptr;

const char* const kSoundEffects[] = {
    "bounce",     "btn_tap", "collided",       "disabled", "forcefield_enter", "jump_big",
    "jump_small", "landed",  "level_complete", "speed_up", "star_pickup",
};

} // namespace

GameManager* GameManager::Instance() {
    // Created on first use. The destructor clears the pointer, so a later call would make a new
    // manager.
    if (g_pGameManager == nullptr) {
        g_pGameManager = new GameManager();
    }
    return g_pGameManager;
}

// Code that knows only the base class gets the same object, so there is one manager and not two.
GameManagerBase* GameManagerBase::Instance() {
    return GameManager::Instance();
}

GameManager::GameManager() {
    m_iOrientation = 0;
    m_iDesignMetrics = 3;
}

GameManager::~GameManager() {
    if (g_pGameManager == this) {
        g_pGameManager = nullptr;
    }
}

void GameManager::PreInit() {
    GameManagerBase::PreInit();
    if (m_pLoadingScene == nullptr) {
        m_pLoadingScene = LoadingScene::create();
        // This reference keeps the scene alive after the director has moved on to another one; the
        // base destructor releases it.
        if (m_pLoadingScene != nullptr) {
            m_pLoadingScene->retain();
        }
    }
    RunSceneWithId(ESceneId_Loading, kDefaultMenuId);
}

bool GameManager::Init() {
    if (m_bInitialised) {
        return true;
    }
    GameManagerBase::Init();
    // Comes before the scenes are built, so that layers which read the record while being set up
    // find the saved values and not the defaults.
    LoadImportantData();
    BuildScenes();
    PreloadSoundEffects();
    // Set last, so the manager does not count as initialised while any step above is still to run.
    m_bInitialised = true;
    return true;
}

void GameManager::BuildScenes() {
    // The two sheets and the menu font's page are most of start-up's pixels: decode them side
    // by side before the sheets and the menus ask for them one after the other. A missing
    // one is left to be reported by what needs it.
    std::vector<std::string> pictures;
    const std::string font = GetFontNameForCurrentLanguage();
    for (const char* name :
         {ResourceTable::SheetTexture(ESheet_Misc), ResourceTable::SheetTexture(ESheet_Game)})
        pictures.push_back(name);
    for (const FontSpec& spec : ResourceTable::Fonts())
        if (font == spec.m_pName)
            pictures.push_back(spec.m_pPage);
    // Removes names without a file, so the parallel decoding is asked only for pictures that
    // exist.
    std::erase_if(pictures, [](const std::string& name) {
        return !FileUtils::getInstance()->isFileExist(name);
    });
    TextureCache::getInstance()->addImages(pictures);

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("game_sprites.plist");
    frames->addSpriteFramesWithFile("misc.plist");
    // Has to follow both sheets, or frames of a sheet not yet read would count as missing. It also
    // has to precede the layers, which may measure their objects by these frames.
    ReplaceBrokenFramesWithStandIns();

    // Without an installed assembly the scenes stay empty: a program that forgot to install
    // one shows it at once.
    SceneAssembly* assembly = SceneAssembly::Get();
    if (m_pMenuScene == nullptr) {
        m_pMenuScene = MenuScene::create();
        m_pMenuScene->retain();
        if (assembly != nullptr)
            assembly->AddMenuLayers(m_pMenuScene);
    }

    if (m_pGameScene == nullptr) {
        m_pGameScene = GameScene::create();
        m_pGameScene->retain();
        if (assembly != nullptr)
            assembly->AddGameLayers(m_pGameScene);
    }
}

void GameManager::PreloadSoundEffects() {
    for (const char* name : kSoundEffects) {
        PreloadSound(name);
    }
}

PlaySession* GameManager::GetPlaySession() const {
    if (m_pGameScene != nullptr) {
        // The cast gives null both for a missing layer and for one of another type, so callers
        // need a single test.
        return dynamic_cast<PlaySession*>(m_pGameScene->GetGameLayer(kPlaySessionLayerTag));
    }
    return nullptr;
}

void GameManager::PlayLevel(int world, int level) {
    PlaySession* play = GetPlaySession();
    if (play == nullptr) {
        return;
    }
    // The level is set before the switch because RunSceneWithId calls the game scene's OnSceneRun
    // before it returns.
    play->SetWorldAndLevel(world, level);
    RunSceneWithId(ESceneId_Game, kDefaultMenuId);
}

void GameManager::PlayMenuMusic() {
    PlayMusic("music_menu", true);
    AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
}

void GameManager::PlayGameMusic() {
    static const char* const kWorldMusic[kWorldCount] = {"music_w1", "music_w2", "music_w3"};
    // After the last world the play layer's world is -1: nothing new plays.
    const PlaySession* play = GetPlaySession();
    const int world = play != nullptr ? play->GetWorld() : -1;
    // World 0 picks music_w1 and world 2 picks music_w3. The check keeps -1, which also stands for
    // a missing play session, from indexing the table.
    if (IsValidWorldIndex(world)) {
        PlayMusic(kWorldMusic[world], true);
    }
    // Set even when no new track starts, so menu music's full volume does not carry over into
    // play.
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.4f);
}

void GameManager::OnApplicationEnterForeground() {
    // The scene's track is requested before the base class resumes music and sounds. While the
    // loading scene runs, neither branch applies and only the resume happens.
    if (IsSceneRunning(ESceneId_Menu)) {
        PlayMenuMusic();
    } else if (IsSceneRunning(ESceneId_Game)) {
        PlayGameMusic();
    }
    GameManagerBase::OnApplicationEnterForeground();
}

void GameManager::OnSceneFirstRun(CommonScene* scene) {
    // Without the null test, a null scene would match a menu scene that has not been built yet.
    if (scene != nullptr && scene == m_pMenuScene) {
        ShowTamsikAd(20);
    }
}

void GameManager::OnCloseTamsikAd() {
    if (IsSceneRunning(ESceneId_Menu)) {
        m_pMenuScene->OnCloseTamsikAd();
    } else if (IsSceneRunning(ESceneId_Game)) {
        m_pGameScene->OnCloseTamsikAd();
    }
}

bool GameManager::IsGamePaused() {
    const PlaySession* play = GetPlaySession();
    return play != nullptr && play->IsGamePaused();
}

void GameManager::MoveToTrash(GameObject* object) {
    if (PlaySession* play = GetPlaySession()) {
        play->MoveToTrash(object);
    }
}

void GameManager::AddCollisionBox(CollisionBox* box) {
    // No object of this game asks for one; the hook is for debugging collision shapes.
    Node* play =
        m_pGameScene != nullptr ? m_pGameScene->GetGameLayer(kPlaySessionLayerTag) : nullptr;
    if (play != nullptr && box != nullptr) {
        play->addChild(box, 10);
    }
}

float GameManager::GetUnitBlockSize() {
    // With the sixteenth given in the header, a design width of 480 gives a block edge of 30.
    return Instance()->GetDesignScreenWidth() / kReferenceDesignWidth * kReferenceBlockSize;
}

bool GameManager::IsFullscreen() const {
    GameApplication* app = GameApplication::sharedInstance();
    return app != nullptr && app->IsFullscreen();
}
