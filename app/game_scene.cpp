/*
 * Keeps GameLayer children under tags and passes scene events on to them. A layer joins hidden
 * through AddGameLayer; from then on ActivateGameLayer and DeactivateGameLayer find it by tag and
 * call OnShow or OnHide. Exit, background, gamepad and overlay events take another path, a helper
 * that reaches only the children visible at that moment.
 */
#include "app/game_scene.h"

#include "app/game_layer.h"

#include <vector>

namespace {

// Loops over a copy of the child list, so a hook may add or remove children without invalidating
// the iteration. Visibility is tested just before each call, so a layer hidden by an earlier hook
// is skipped.
template <typename Hook> void ForEachVisibleGameLayer(Node* scene, Hook hook) {
    const std::vector<Node*> children = scene->getChildren();
    for (Node* child : children) {
        GameLayer* layer = dynamic_cast<GameLayer*>(child);
        if (layer != nullptr && layer->isVisible()) {
            hook(layer);
        }
    }
}

} // namespace

GameScene* GameScene::create() {
    GameScene* object = new GameScene();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool GameScene::init() {
    return CommonScene::init();
}

void GameScene::AddGameLayer(GameLayer* layer, int z, int tag) {
    if (layer == nullptr) {
        return;
    }
    layer->setVisible(false);
    layer->setTag(tag);
    addChild(layer, z);
}

// Null both when no child has the tag and when that child is not a GameLayer, which makes
// activating or deactivating an unknown tag a no-op.
GameLayer* GameScene::GetGameLayer(int tag) const {
    return dynamic_cast<GameLayer*>(getChildByTag(tag));
}

void GameScene::ActivateGameLayer(int tag) {
    if (GameLayer* layer = GetGameLayer(tag)) {
        layer->OnShow();
    }
}

void GameScene::DeactivateGameLayer(int tag) {
    if (GameLayer* layer = GetGameLayer(tag)) {
        layer->OnHide();
    }
}

void GameScene::OnSceneRun() {
    ActivateGameLayer(m_iActiveGameLayer);
    CommonScene::OnSceneRun();
}

// Layers already hidden get no further OnHide here.
void GameScene::onExit() {
    CommonScene::onExit();
    ForEachVisibleGameLayer(this, [](GameLayer* l) { l->OnHide(); });
}

void GameScene::OnApplicationEnterBackground() {
    ForEachVisibleGameLayer(this, [](GameLayer* l) { l->OnApplicationEnterBackground(); });
}

void GameScene::OnGamepadButtonDown(EGamepadInputIdentifier id) {
    ForEachVisibleGameLayer(this, [id](GameLayer* l) { l->OnGamepadButtonDown(id); });
}

void GameScene::OnGamepadButtonUp(EGamepadInputIdentifier id) {
    ForEachVisibleGameLayer(this, [id](GameLayer* l) { l->OnGamepadButtonUp(id); });
}

void GameScene::OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point) {
    ForEachVisibleGameLayer(this, [id, point](GameLayer* l) { l->OnGamepadJoystick(id, point); });
}

void GameScene::OnCloseTamsikAd() {
    ForEachVisibleGameLayer(this, [](GameLayer* l) { l->OnCloseTamsikAd(); });
}
