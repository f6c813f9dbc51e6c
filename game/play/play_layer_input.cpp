// Taps and clicks on the play screen: jump requests by screen half, the pause button, and
// dismissing the resting message of a state.

#include "app/play_host.h"
#include "engine/core/event_mouse.h"
#include "engine/core/touch.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "ui/my_menu_item.h"

namespace {
// These ids are compared with m_iMenu, where -1 stands for no menu being open.
constexpr int kPauseMenu = 0;
constexpr int kTokenMenu = 1;
} // namespace

bool PlayLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !IsValidWorldIndex(m_iWorld))
        return false;
    PlayHost* host = &PlayHost::Get();
    const Vec2 p = touch->getLocation();
    switch (m_iPlayState) {
    case EPlayState_Ready:
    case EPlayState_ReadyAfterFade:
    case EPlayState_Tutorial:
        // Only a resting message can be dismissed; a tap while it is still moving in is ignored.
        // Its clock stands at 1 here, so the way out simply counts back down to 0.
        if (m_iMessagePhase == EMessagePhase_Shown)
            m_iMessagePhase = EMessagePhase_Out;
        break;
    case EPlayState_Playing: {
        if (IsGamePaused())
            break;
        // The button is tested before the screen halves, and the break keeps a tap on it from also
        // asking for a jump.
        if (host->IsPointInSprite(p, m_pPauseButton, ScaleFactorDefault, true)) {
            OnPauseButton();
            break;
        }
        // Touch positions are in scaled units, so design sizes are multiplied by s before
        // comparing. With a design width of 1024 and s = 0.5, the halves meet at x = 256.
        const float s = host->GetSizeScaleFactor();
        const float top = (m_fScreenHeight - GetHUDDeltaY()) * s;
        if (p.y >= top)
            break; // the band under the banner
        if (p.x < m_fScreenWidth * 0.5f * s)
            RequestSmallJump();
        else
            RequestBigJump();
        break;
    }
    case EPlayState_LevelComplete:
        if (m_iMessagePhase != EMessagePhase_Shown)
            break;
        if (host->IsPointInSprite(p, m_pShareIcon, ScaleFactorDefault, true)) {
            StopEveryplayRecording();
            PlaySound("btn_tap");
            SocialShare();
        } else if (m_fMessageTime > 0.5f && !m_bSkipLevel) {
            // No gameplay video is recorded on this platform, so there is no preview to tap.
            m_iMessagePhase = EMessagePhase_Out;
            // While the message rests this clock holds seconds; on the way out it is the fade's
            // share from 0 to 1. Without the reset, a tap after 3 s of rest would end the fade on
            // its first frame.
            m_fMessageTime = 0.0f;
            SetFadeOpacity(0.0f);
            ShowFade(true);
            m_pShareIcon->setVisible(false);
            ResetEveryplayThumbnails();
        }
        break;
    case EPlayState_WorldComplete:
        if (m_iMessagePhase == EMessagePhase_Shown) {
            m_iMessagePhase = EMessagePhase_Out;
            host->StopMusic();
        }
        break;
    default:
        break;
    }
    return true;
}

bool PlayLayer::OnPauseButton() {
    if (!isVisible() || m_iPlayState != EPlayState_Playing || IsGamePaused())
        return false;
    ShowMenu(kPauseMenu);
    PauseGame(true);
    PlaySound("btn_tap");
    return true;
}

void PlayLayer::onKeyPressed(EventKeyboard::KeyCode key, Event*) {
    // Escape goes back in every menu; in the pause menu back is the game.
    if (!isVisible() || key != EventKeyboard::KeyCode::KEY_BACK)
        return;
    // The back key goes through the same callback as a tap on the button, so both ways out of a
    // menu behave alike.
    if (m_iMenu == kPauseMenu && m_pMenuButtons[0])
        MenuCallback(m_pMenuButtons[0]);
    else if (m_iMenu == kTokenMenu && m_pMenuButtons[4])
        MenuCallback(m_pMenuButtons[4]);
}

void PlayLayer::onMouseDown(EventMouse* event) {
    if (!isVisible() || event->getMouseButton() != EventMouse::MouseButton::Right)
        return;
    if (m_iPlayState == EPlayState_Ready || m_iPlayState == EPlayState_ReadyAfterFade ||
        m_iPlayState == EPlayState_Tutorial) {
        if (m_iMessagePhase == EMessagePhase_Shown)
            m_iMessagePhase = EMessagePhase_Out;
    } else if (m_iPlayState == EPlayState_Playing && !IsGamePaused()) {
        // A right click asks for a big jump wherever the pointer is, since neither the halves nor
        // the pause button are tested here.
        RequestBigJump();
    }
}
