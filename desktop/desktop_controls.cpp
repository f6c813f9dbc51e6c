#include "desktop/desktop_controls.h"

#include "app/game_manager.h"
#include "app/game_scene.h"
#include "desktop/menu_focus.h"
#include "engine/core/director.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/view.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/play/play_layer.h"

namespace {

// Taps that keys stand for: the middle height of each half, clear of the HUD along the top
// and the banner band along the bottom.
constexpr float kSmallJumpTapX = 0.25f;
constexpr float kBigJumpTapX = 0.75f;
constexpr float kTapY = 0.5f;
// Synthesised taps use touch ids above those of fingers and the mouse.
constexpr int kFirstTapId = 9;

Menu* CurrentFocusMenu() {
    return FindFocusMenu(Director::getInstance()->getRunningScene());
}

} // namespace

bool DesktopControls::InPlay() const {
    GameManager* manager = GameManager::Instance();
    return manager->IsInitialised() &&
           Director::getInstance()->getRunningScene() == manager->GetGameScene() &&
           !manager->IsGamePaused();
}

void DesktopControls::Tap(float xShare, float yShare) {
    const Size frame = m_pView->getFrameSize();
    const int id = kFirstTapId + (m_iTapId++ % 2);
    m_pView->handleTouchesBegin(id, frame.width * xShare, frame.height * yShare);
    m_pView->handleTouchesEnd(id, frame.width * xShare, frame.height * yShare);
}

void DesktopControls::Update() {
    if (!m_bKeysInUse || InPlay())
        return;
    Menu* menu = CurrentFocusMenu();
    if (menu && !menu->getFocusedItem()) {
        menu->setFocusEnabled(true);
        menu->moveFocus(0, 0);
    }
}

bool DesktopControls::Apply(DesktopAction action) {
    switch (action) {
    case DesktopAction::None:
        return true;
    case DesktopAction::Quit:
    case DesktopAction::ToggleFullscreen:
        return false;
    default:
        break;
    }
    m_bKeysInUse = true;

    if (InPlay()) {
        switch (action) {
        case DesktopAction::PadSmall:
        case DesktopAction::SmallJump:
        case DesktopAction::Confirm:
            Tap(kSmallJumpTapX, kTapY);
            return true;
        case DesktopAction::PadBig:
        case DesktopAction::BigJump:
            Tap(kBigJumpTapX, kTapY);
            return true;
        case DesktopAction::Back:
            if (PlayLayer* play = PlayLayer::Current())
                play->OnPauseButton();
            return true;
        default:
            return true;
        }
    }

    // On menus a gamepad's face buttons activate and go back.
    if (action == DesktopAction::PadSmall)
        action = DesktopAction::Confirm;
    else if (action == DesktopAction::PadBig)
        action = DesktopAction::Back;
    if (action == DesktopAction::Back) {
        // Menu layers and the pause menu answer the back key themselves.
        m_pView->handleKeyPressed(EventKeyboard::KeyCode::KEY_ESCAPE);
        m_pView->handleKeyReleased(EventKeyboard::KeyCode::KEY_ESCAPE);
        return true;
    }
    Menu* menu = CurrentFocusMenu();
    if (!menu) {
        // A screen without a menu (a message waiting for a tap) takes Confirm as a tap.
        if (action == DesktopAction::Confirm)
            Tap(kSmallJumpTapX, kTapY);
        return true;
    }
    menu->setFocusEnabled(true);
    switch (action) {
    case DesktopAction::FocusLeft:
    case DesktopAction::SmallJump:
        menu->moveFocus(-1, 0);
        break;
    case DesktopAction::FocusRight:
    case DesktopAction::BigJump:
        menu->moveFocus(1, 0);
        break;
    case DesktopAction::FocusUp:
        menu->moveFocus(0, 1);
        break;
    case DesktopAction::FocusDown:
        menu->moveFocus(0, -1);
        break;
    case DesktopAction::Confirm:
        if (!menu->getFocusedItem())
            menu->moveFocus(0, 0);
        menu->activateFocused();
        break;
    default:
        break;
    }
    return true;
}
