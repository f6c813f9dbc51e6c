#pragma once

#include "engine/core/event_listener.h"

#include <functional>

// Gamepad listener. Buttons and axes are numbered by the front end.
class EventListenerController : public EventListener {
public:
    static EventListenerController* create();

    std::function<void(int controllerId, int button)> onButtonPressed;
    std::function<void(int controllerId, int button)> onButtonReleased;
    // `value` in [-1, 1].
    std::function<void(int controllerId, int axis, float value)> onAxis;
    std::function<void(int controllerId)> onConnected;
    std::function<void(int controllerId)> onDisconnected;

protected:
    EventListenerController() : EventListener(Type::Controller) {}
};
