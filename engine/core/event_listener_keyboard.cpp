/*
 * Creates autoreleased keyboard listeners; registering one adds the dispatcher's own reference.
 */
#include "engine/core/event_listener_keyboard.h"

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}
