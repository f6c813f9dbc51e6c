/*
 * Pairs two optional key callbacks with the Keyboard type, by which the dispatcher selects the
 * listener and casts it back to this class.
 */
#pragma once

#include "engine/core/event_keyboard.h"
#include "engine/core/event_listener.h"

#include <functional>

// Keyboard listener.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};
