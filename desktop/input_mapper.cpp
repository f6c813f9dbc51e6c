/*
 * Feeds each SDL event to the view as raw input and answers with at most one desktop action, so
 * the caller runs HandleEvent per event and acts on the result. Key presses and controller button
 * presses can do both at once: the view gets the key or button, and the two static ActionFor
 * lookups choose the action. Pointer events only reach the view, where the left mouse button also
 * acts as a finger. The one state kept between events is whether that mouse touch is open, so
 * presses and releases must go through the same mapper in order.
 */
#include "desktop/input_mapper.h"

#include "engine/core/event_keyboard.h"
#include "engine/core/event_mouse.h"
#include "engine/core/view.h"

#include <SDL.h>

namespace {

// The mouse's left button is the touch of id 0; SDL fingers take ids from 1.
constexpr int kMouseTouchId = 0;
// Starting above kMouseTouchId keeps fingers apart from the mouse. HandleEvent adds the SDL finger
// id modulo 8, so ids 0 to 7 become touches 1 to 8, and finger 10 becomes 1 + 2 = 3.
constexpr int kFirstFingerId = 1;

EventKeyboard::KeyCode KeyCodeFor(SDL_Keycode key) {
    using K = EventKeyboard::KeyCode;
    // The three range checks rely on letters, digits and F1 to F12 being consecutive and in the
    // same order in both enums. SDLK_c, for example, is 2 past SDLK_a and so gives KEY_A + 2.
    // Reordering the engine's enum would silently shift these keys.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<K>(static_cast<int>(K::KEY_A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<K>(static_cast<int>(K::KEY_0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<K>(static_cast<int>(K::KEY_F1) + (key - SDLK_F1));
    // Keys outside those ranges have no common order and are paired by hand. Whatever is not
    // listed, such as the keypad digits, becomes KEY_NONE, which HandleEvent keeps from the view.
    switch (key) {
    case SDLK_ESCAPE:
        return K::KEY_ESCAPE;
    case SDLK_AC_BACK:
        return K::KEY_BACK;
    case SDLK_BACKSPACE:
        return K::KEY_BACKSPACE;
    case SDLK_TAB:
        return K::KEY_TAB;
    case SDLK_RETURN:
        return K::KEY_ENTER;
    case SDLK_KP_ENTER:
        return K::KEY_KP_ENTER;
    case SDLK_SPACE:
        return K::KEY_SPACE;
    case SDLK_LEFT:
        return K::KEY_LEFT_ARROW;
    case SDLK_RIGHT:
        return K::KEY_RIGHT_ARROW;
    case SDLK_UP:
        return K::KEY_UP_ARROW;
    case SDLK_DOWN:
        return K::KEY_DOWN_ARROW;
    case SDLK_LSHIFT:
        return K::KEY_LEFT_SHIFT;
    case SDLK_RSHIFT:
        return K::KEY_RIGHT_SHIFT;
    case SDLK_LCTRL:
        return K::KEY_LEFT_CTRL;
    case SDLK_RCTRL:
        return K::KEY_RIGHT_CTRL;
    case SDLK_LALT:
        return K::KEY_LEFT_ALT;
    case SDLK_RALT:
        return K::KEY_RIGHT_ALT;
    case SDLK_PAUSE:
        return K::KEY_PAUSE;
    default:
        return K::KEY_NONE;
    }
}

// Extra buttons, such as the side ones, become None; HandleEvent still reports them to the view as
// mouse presses but starts no touch for them.
EventMouse::MouseButton MouseButtonFor(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return EventMouse::MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return EventMouse::MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return EventMouse::MouseButton::Middle;
    default:
        return EventMouse::MouseButton::None;
    }
}

} // namespace

// Takes the raw SDL keycode, not the engine's, so it works independently of KeyCodeFor. Left and
// right give jumps here, while FocusLeft and FocusRight come only from the gamepad's D-pad.
DesktopAction InputMapper::ActionForKey(int32_t keycode, uint16_t modifiers) {
    switch (keycode) {
    case SDLK_LEFT:
    case SDLK_a:
    case SDLK_z:
        return DesktopAction::SmallJump;
    case SDLK_RIGHT:
    case SDLK_d:
    case SDLK_x:
        return DesktopAction::BigJump;
    case SDLK_UP:
    case SDLK_w:
        return DesktopAction::FocusUp;
    case SDLK_DOWN:
    case SDLK_s:
        return DesktopAction::FocusDown;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // KMOD_ALT covers both Alt keys, and other modifiers held with Enter make no difference.
        return (modifiers & KMOD_ALT) ? DesktopAction::ToggleFullscreen : DesktopAction::Confirm;
    case SDLK_SPACE:
        return DesktopAction::Confirm;
    case SDLK_ESCAPE:
    case SDLK_p:
    case SDLK_AC_BACK:
        return DesktopAction::Back;
    case SDLK_F11:
        return DesktopAction::ToggleFullscreen;
    case SDLK_q:
        // Q alone does nothing, so a stray press cannot end the game.
        return (modifiers & KMOD_CTRL) ? DesktopAction::Quit : DesktopAction::None;
    default:
        return DesktopAction::None;
    }
}

DesktopAction InputMapper::ActionForControllerButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_X:
        // Pad buttons get actions of their own instead of SmallJump and BigJump, because the
        // caller must read them differently in menus.
        return DesktopAction::PadSmall;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_Y:
        return DesktopAction::PadBig;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK:
        return DesktopAction::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return DesktopAction::FocusLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return DesktopAction::FocusRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return DesktopAction::FocusUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return DesktopAction::FocusDown;
    default:
        return DesktopAction::None;
    }
}

DesktopAction InputMapper::HandleEvent(const SDL_Event& event, View* view, float pixelScaleX,
                                       float pixelScaleY) {
    // The view is read before the event type is looked at, so it must not be null even for
    // SDL_QUIT.
    const float height = view->getFrameSize().height;
    const float width = view->getFrameSize().width;
    auto toViewX = [&](float x) { return x * pixelScaleX; };
    // SDL counts y down from the top and the view counts up from the bottom. With a frame 1200
    // high and a scale of 2, a window y of 100 becomes 1200 - 200 = 1000.
    auto toViewY = [&](float y) { return height - y * pixelScaleY; };

    switch (event.type) {
    case SDL_QUIT:
        return DesktopAction::Quit;
    case SDL_MOUSEBUTTONDOWN: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return DesktopAction::None; // the finger events carry it
        float x = toViewX(static_cast<float>(event.button.x));
        float y = toViewY(static_cast<float>(event.button.y));
        view->handleMouseDown(MouseButtonFor(event.button.button), x, y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            view->handleTouchesBegin(kMouseTouchId, x, y);
            m_bMouseDown = true;
        }
        return DesktopAction::None;
    }
    case SDL_MOUSEBUTTONUP: {
        // SDL can also report a finger as a mouse with this id. Press, release and motion must all
        // skip it, or one finger would arrive as two touches.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return DesktopAction::None;
        float x = toViewX(static_cast<float>(event.button.x));
        float y = toViewY(static_cast<float>(event.button.y));
        view->handleMouseUp(MouseButtonFor(event.button.button), x, y);
        // The view hears of every release, but a touch ends only if its press was seen here, so no
        // end is queued without a begin.
        if (event.button.button == SDL_BUTTON_LEFT && m_bMouseDown) {
            view->handleTouchesEnd(kMouseTouchId, x, y);
            m_bMouseDown = false;
        }
        return DesktopAction::None;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return DesktopAction::None;
        float x = toViewX(static_cast<float>(event.motion.x));
        float y = toViewY(static_cast<float>(event.motion.y));
        view->handleMouseMove(x, y);
        // Plain hovering moves the mouse only; a touch moves just while the left button holds it
        // open.
        if (m_bMouseDown)
            view->handleTouchesMove(kMouseTouchId, x, y);
        return DesktopAction::None;
    }
    case SDL_MOUSEWHEEL:
        // The position is passed as 0, 0, and the wheel steps go through without pixel scaling.
        view->handleMouseScroll(0.0f, 0.0f, static_cast<float>(event.wheel.x),
                                static_cast<float>(event.wheel.y));
        return DesktopAction::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are normalised to the window.
        int id = kFirstFingerId + static_cast<int>(event.tfinger.fingerId % 8);
        // Positions run from 0 to 1, so the frame size replaces the pixel scale: in a 1600 by 1200
        // frame, (0.25, 0.25) becomes (400, 900).
        float x = event.tfinger.x * width;
        float y = height - event.tfinger.y * height;
        if (event.type == SDL_FINGERDOWN)
            view->handleTouchesBegin(id, x, y);
        else if (event.type == SDL_FINGERMOTION)
            view->handleTouchesMove(id, x, y);
        else
            view->handleTouchesEnd(id, x, y);
        return DesktopAction::None;
    }
    case SDL_KEYDOWN: {
        // Escape reaches the view through the Back action, like every other back input.
        EventKeyboard::KeyCode code = KeyCodeFor(event.key.keysym.sym);
        if (code != EventKeyboard::KeyCode::KEY_NONE && code != EventKeyboard::KeyCode::KEY_ESCAPE)
            view->handleKeyPressed(code);
        // Held keys keep reaching the view, but only the first press gives an action; otherwise
        // holding F11 would keep toggling fullscreen.
        if (event.key.repeat)
            return DesktopAction::None;
        return ActionForKey(event.key.keysym.sym, event.key.keysym.mod);
    }
    case SDL_KEYUP: {
        EventKeyboard::KeyCode code = KeyCodeFor(event.key.keysym.sym);
        // The same filter as on key down, so the view never gets the release of a key whose press
        // was withheld.
        if (code != EventKeyboard::KeyCode::KEY_NONE && code != EventKeyboard::KeyCode::KEY_ESCAPE)
            view->handleKeyReleased(code);
        return DesktopAction::None;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        view->handleControllerButtonPressed(event.cbutton.which, event.cbutton.button);
        return ActionForControllerButton(event.cbutton.button);
    case SDL_CONTROLLERBUTTONUP:
        view->handleControllerButtonReleased(event.cbutton.which, event.cbutton.button);
        return DesktopAction::None;
    case SDL_CONTROLLERAXISMOTION:
        // Full positive deflection, 32767, gives exactly 1.0, while SDL's lowest value, -32768,
        // lands just below -1.0. No dead zone is applied here.
        view->handleControllerAxis(event.caxis.which, event.caxis.axis,
                                   static_cast<float>(event.caxis.value) / 32767.0f);
        return DesktopAction::None;
    default:
        return DesktopAction::None;
    }
}
