/*
 * Supplies the game's concrete layers through the SceneAssembly interface and installs itself
 * together with the platform services.
 */
#include "assembly/game_assembly.h"

#include "app/game_scene.h"
#include "app/in_game_ui_layer.h"
#include "app/menu_scene.h"
#include "app/play_session.h"
#include "game/play/play_layer.h"
#include "menus/main_menu_layer.h"
#include "menus/tamsik_ad_layer.h"
#include "services/service_platform_calls.h"

namespace {

constexpr int kMenuSceneMainMenuId = 0;
constexpr int kInGameUILayerTag = 1;

} // namespace

void GameAssembly::Install() {
    // Static because Set keeps only the pointer; a repeated call installs the same object again.
    static GameAssembly assembly;
    SceneAssembly::Set(&assembly);
    PlatformCalls::Set(ServicePlatformCalls::Instance());
}

void GameAssembly::AddMenuLayers(MenuScene* scene) {
    scene->AddMenuLayer(MainMenuLayer::create(), kMenuSceneMainMenuId);
    scene->SetDefaultLayerId(kMenuSceneMainMenuId);
}

void GameAssembly::AddGameLayers(GameScene* scene) {
    // The in-game UI draws over the play layer.
    scene->AddGameLayer(InGameUILayer::create(), 1, kInGameUILayerTag);
    // The 0 here against the 1 above puts play below the UI. GameScene's session is found by this
    // tag.
    scene->AddGameLayer(PlayLayer::create(), 0, kPlaySessionLayerTag);
    scene->SetDefaultLayerId(kPlaySessionLayerTag);
}

CommonLayer* GameAssembly::CreateCrossPromotionLayer() {
    TamsikAdLayer* layer = TamsikAdLayer::create();
    if (layer != nullptr) {
        // This is the reference the caller receives and has to release.
        layer->retain();
    }
    return layer;
}
