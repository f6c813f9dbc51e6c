/*
 * Creates autoreleased mouse listeners; registering one adds the dispatcher's own reference.
 */
#include "engine/core/event_listener_mouse.h"

EventListenerMouse* EventListenerMouse::create() {
    auto* listener = new EventListenerMouse();
    listener->autorelease();
    return listener;
}
