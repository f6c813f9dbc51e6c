#pragma once

#include <cstdint>

union SDL_Event;
class View;

// What a key or a gamepad button means to the desktop game, beyond the raw event that
// the view also receives.
enum class DesktopAction {
    None,
    SmallJump, // Left, A, Z
    BigJump,   // Right, D, X
    PadSmall,  // gamepad A / X: the small jump in play, "activate" in menus
    PadBig,    // gamepad B / Y: the big jump in play, "back" in menus
    Confirm,   // Space, Enter; activates the focused menu item or dismisses a message
    Back,      // Escape, P; gamepad Start / Back: the pause button in play, back in menus
    FocusLeft,
    FocusRight,
    FocusUp,
    FocusDown,
    ToggleFullscreen, // F11, Alt+Enter
    Quit,
};

// Turns SDL events into the view's input queue (touches and mouse in view pixels, y up)
// and into desktop actions. Window coordinates are multiplied by `pixelScale` (drawable
// size ÷ window size) for hi-DPI screens.
class InputMapper {
public:
    // Queues what the event means for the view and answers the desktop action it stands for.
    DesktopAction HandleEvent(const SDL_Event& event, View* view, float pixelScaleX,
                              float pixelScaleY);

    // The key that a gamepad button (SDL_GameControllerButton) stands for.
    static DesktopAction ActionForControllerButton(int button);
    // The action of a key (SDL_Keycode) with the given modifiers (SDL_Keymod).
    static DesktopAction ActionForKey(int32_t keycode, uint16_t modifiers);

private:
    bool m_bMouseDown = false;
};
