#pragma once

#include "app/common_layer.h"

// A layer of the menu scene. Its buttons are tagged sprites: a touch on a visible one with a
// tag other than -1 calls MenuCallback with it; the back key calls OnBack.
class MenuLayer : public CommonLayer {
public:
    static MenuLayer* create();
    bool init() override;
    void update(float dt) override;
    void OnShow() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onKeyPressed(EventKeyboard::KeyCode key, Event* event) override;
    void onKeyReleased(EventKeyboard::KeyCode key, Event* event) override;

    virtual void OnBack() {}

    // Asks for the player to be signed in to the social-gaming service at the next frame.
    void SetSocialGamingAuthenticatePlayer(bool authenticate) {
        m_bSocialGamingAuthenticatePlayer = authenticate;
    }

protected:
    MenuLayer() = default;

    bool m_bSocialGamingAuthenticatePlayer = false;
};
