/*
 * Carries one key change, a key code and a pressed flag, from the front end to the keyboard
 * listeners. The dispatcher reads the flag to choose between the pressed and the released
 * callback.
 */
#pragma once

#include "engine/core/event.h"

// A key was pressed or released.
class EventKeyboard : public Event {
public:
    // Letters and digits are contiguous, so front ends can map them by offset.
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_ESCAPE,
        // Android's back key arrives as escape, so one check serves both.
        KEY_BACK = KEY_ESCAPE,
        // Numbering continues after the alias: escape and back are both 1, so this is 2. A switch
        // can name only one of those two as a case.
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_ENTER,
        KEY_KP_ENTER,
        KEY_SPACE,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_LEFT_SHIFT,
        KEY_RIGHT_SHIFT,
        KEY_LEFT_CTRL,
        KEY_RIGHT_CTRL,
        KEY_LEFT_ALT,
        KEY_RIGHT_ALT,
        KEY_MENU,
        KEY_PAUSE,
        KEY_F1,
        KEY_F2,
        KEY_F3,
        KEY_F4,
        KEY_F5,
        KEY_F6,
        KEY_F7,
        KEY_F8,
        KEY_F9,
        KEY_F10,
        KEY_F11,
        KEY_F12,
        // Values are implicit, so a key inserted above shifts this one and all that follow. Digit
        // 7 is KEY_0 + 7, here 31 + 7 = 38.
        KEY_0,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        // Capitals have codes of their own: C is KEY_CAPITAL_A + 2, or 43.
        KEY_CAPITAL_A,
        KEY_CAPITAL_B,
        KEY_CAPITAL_C,
        KEY_CAPITAL_D,
        KEY_CAPITAL_E,
        KEY_CAPITAL_F,
        KEY_CAPITAL_G,
        KEY_CAPITAL_H,
        KEY_CAPITAL_I,
        KEY_CAPITAL_J,
        KEY_CAPITAL_K,
        KEY_CAPITAL_L,
        KEY_CAPITAL_M,
        KEY_CAPITAL_N,
        KEY_CAPITAL_O,
        KEY_CAPITAL_P,
        KEY_CAPITAL_Q,
        KEY_CAPITAL_R,
        KEY_CAPITAL_S,
        KEY_CAPITAL_T,
        KEY_CAPITAL_U,
        KEY_CAPITAL_V,
        KEY_CAPITAL_W,
        KEY_CAPITAL_X,
        KEY_CAPITAL_Y,
        KEY_CAPITAL_Z,
        // Each of these lies 26 above its capital: KEY_A is 67, KEY_CAPITAL_A is 41.
        KEY_A,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
    };

    EventKeyboard() : Event(Type::Keyboard) {}
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::Keyboard), m_key(key), m_bPressed(pressed) {}

    KeyCode getKeyCode() const { return m_key; }
    bool isPressed() const { return m_bPressed; }
    // Lets one object serve many key changes; the stop mark is left alone here and cleared when
    // the dispatch begins.
    void set(KeyCode key, bool pressed) {
        m_key = key;
        m_bPressed = pressed;
    }

private:
    KeyCode m_key = KeyCode::KEY_NONE;
    bool m_bPressed = false;
};
