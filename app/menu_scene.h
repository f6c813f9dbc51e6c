#pragma once

#include "app/common_scene.h"
#include "app/gamepad_input_identifier.h"

class MenuLayer;

// The menu scene: shows one menu layer at a time, chosen by id (the layer's tag).
class MenuScene : public CommonScene {
public:
    static MenuScene* create();
    bool init() override;
    void OnHide() override;
    void OnFullscreenStateChanged(bool fullscreen) override;
    using CommonScene::OnSceneRun;

    // -1 shows the default menu.
    virtual void OnSceneRun(int menuId);
    // -1 hides the shown menu and shows none.
    virtual void ShowMenu(int menuId);
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier id);
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier id);
    virtual void OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point);
    virtual void OnCloseTamsikAd();

    void AddMenuLayer(MenuLayer* layer, int menuId);
    MenuLayer* GetMenuLayer(int menuId) const;
    MenuLayer* GetShownMenuLayer() const;
    int GetShownMenu() const { return m_iShownMenu; }

protected:
    MenuScene() = default;

    int m_iShownMenu = -1;
};
