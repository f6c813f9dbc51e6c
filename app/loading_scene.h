#pragma once

#include "app/common_scene.h"

class LoadingLayer;

// Shown once at start-up: its second frame update (the picture has been drawn once by then)
// initialises the game and switches to the menu.
class LoadingScene : public CommonScene {
public:
    static LoadingScene* create();
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    LoadingLayer* GetLoadingLayer() const { return m_pLoadingLayer; }

protected:
    LoadingScene() = default;

    LoadingLayer* m_pLoadingLayer = nullptr;
    bool m_bPictureShown = false;
};
