#pragma once

#include "engine/core/event_listener.h"

#include <functional>

class EventMouse;

// Mouse listener: buttons, movement and the wheel. Locations in pixels, y up.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    EventListenerMouse() : EventListener(Type::Mouse) {}
};
