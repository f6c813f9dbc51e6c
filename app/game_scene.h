#pragma once

#include "app/common_scene.h"
#include "app/gamepad_input_identifier.h"

class GameLayer;

// The game scene: the play layer (tag 0), shown when the scene runs, and the in-game UI layer
// (tag 1) above it.
class GameScene : public CommonScene {
public:
    static GameScene* create();
    bool init() override;
    void OnSceneRun() override;
    void onExit() override;

    virtual void OnApplicationEnterBackground();
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier id);
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier id);
    virtual void OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point);
    virtual void OnCloseTamsikAd();

    void AddGameLayer(GameLayer* layer, int z, int tag);
    GameLayer* GetGameLayer(int tag) const;
    void ActivateGameLayer(int tag);
    void DeactivateGameLayer(int tag);

protected:
    GameScene() = default;
    int m_iActiveGameLayer = 0;
};
