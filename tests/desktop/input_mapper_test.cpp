/*
 * Checks the two lookups that turn SDL input into desktop actions, one from a key with its
 * modifiers and one from a controller button. Both are called on the class itself, with no window,
 * event or mapper object, so each row is just input and expected action.
 */
#include "desktop/input_mapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(InputMapper, KeysAndButtonsMeanWhatTheControlsTableSays) {
    struct KeyCase {
        SDL_Keycode key;
        uint16_t mod;
        DesktopAction action;
    };
    // Modifiers can change the meaning: Return confirms, but with left Alt it toggles fullscreen,
    // and Q quits only together with Ctrl.
    const KeyCase keys[] = {
        {SDLK_LEFT, 0, DesktopAction::SmallJump},
        {SDLK_a, 0, DesktopAction::SmallJump},
        {SDLK_z, 0, DesktopAction::SmallJump},
        {SDLK_RIGHT, 0, DesktopAction::BigJump},
        {SDLK_d, 0, DesktopAction::BigJump},
        {SDLK_x, 0, DesktopAction::BigJump},
        {SDLK_SPACE, 0, DesktopAction::Confirm},
        {SDLK_RETURN, 0, DesktopAction::Confirm},
        {SDLK_RETURN, KMOD_LALT, DesktopAction::ToggleFullscreen},
        {SDLK_F11, 0, DesktopAction::ToggleFullscreen},
        {SDLK_ESCAPE, 0, DesktopAction::Back},
        {SDLK_p, 0, DesktopAction::Back},
        {SDLK_UP, 0, DesktopAction::FocusUp},
        {SDLK_DOWN, 0, DesktopAction::FocusDown},
        {SDLK_q, KMOD_LCTRL, DesktopAction::Quit},
        {SDLK_q, 0, DesktopAction::None},
    };
    for (const KeyCase& c : keys)
        EXPECT_EQ(InputMapper::ActionForKey(c.key, c.mod), c.action) << SDL_GetKeyName(c.key);

    struct ButtonCase {
        int button;
        DesktopAction action;
    };
    // The face buttons have pad actions of their own instead of the keyboard's jump actions, so
    // later code can tell the two devices apart. Start shares Back with Escape and P.
    const ButtonCase buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, DesktopAction::PadSmall},
        {SDL_CONTROLLER_BUTTON_X, DesktopAction::PadSmall},
        {SDL_CONTROLLER_BUTTON_B, DesktopAction::PadBig},
        {SDL_CONTROLLER_BUTTON_Y, DesktopAction::PadBig},
        {SDL_CONTROLLER_BUTTON_START, DesktopAction::Back},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DesktopAction::FocusUp},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DesktopAction::FocusLeft},
    };
    for (const ButtonCase& c : buttons)
        EXPECT_EQ(InputMapper::ActionForControllerButton(c.button), c.action) << c.button;
}

} // namespace
