#pragma once

#include "app/gamepad_input_identifier.h"
#include "engine/base/types.h"
#include "engine/core/application.h"

class GameManager;

// The application object the engine drives: configures the engine and the game's
// configuration, hands over to the game manager and forwards life-cycle, gamepad and
// fullscreen events to it.
class GameApplication : public Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;
    // Saves the progress (once the record is loaded).
    void applicationWillTerminate() override;

    static GameApplication* sharedInstance();
    static GameManager* sharedGameManager();

    void ToggleFullscreen() {}
    void OnGamepadConnectStateChanged(bool connected) { m_bGamepadConnected = connected; }
    void OnGamepadButtonDown(EGamepadInputIdentifier id);
    void OnGamepadButtonUp(EGamepadInputIdentifier id);
    void OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point);
    void OnFullscreenStateChanged(bool on);

    bool IsGamepadConnected() const { return m_bGamepadConnected; }
    bool IsFullscreen() const { return m_bFullscreen; }

private:
    bool m_bGamepadConnected = false;
    bool m_bFullscreen = false;
};
