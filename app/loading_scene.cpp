#include "app/loading_scene.h"

#include "app/game_manager.h"
#include "app/loading_layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"

LoadingScene* LoadingScene::create() {
    LoadingScene* object = new LoadingScene();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool LoadingScene::init() {
    if (!CommonScene::init()) {
        return false;
    }
    scheduleUpdate();
    m_pLoadingLayer = LoadingLayer::create();
    if (m_pLoadingLayer == nullptr) {
        return false;
    }
    m_pLoadingLayer->SetAlign(EAlign_Center);
    addChild(m_pLoadingLayer);
    return true;
}

void LoadingScene::update(float) {
    // A frame's update runs before it is drawn: the first one leaves the picture to be shown.
    if (!m_bPictureShown) {
        m_bPictureShown = true;
        return;
    }
    // The picture has been on screen for a frame; now the heavy work, then the menu.
    GameManager* manager = GameManager::Instance();
    manager->Init();
    manager->RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
}

void LoadingScene::onExit() {
    CommonScene::onExit();
    // The picture is shown once a run: its pixels (22 MB) are read again if it ever comes back.
    if (m_pLoadingLayer != nullptr && m_pLoadingLayer->GetLoadingSprite() != nullptr &&
        m_pLoadingLayer->GetLoadingSprite()->getTexture() != nullptr)
        m_pLoadingLayer->GetLoadingSprite()->getTexture()->unload();
    removeAllChildrenWithCleanup(true);
    m_pLoadingLayer = nullptr;
    unscheduleUpdate();
    GameManager::Instance()->OnLoadingSceneDone();
}
