/*
 * Creates autoreleased gamepad listeners; registering one adds the dispatcher's own reference.
 */
#include "engine/core/event_listener_controller.h"

EventListenerController* EventListenerController::create() {
    auto* listener = new EventListenerController();
    listener->autorelease();
    return listener;
}
