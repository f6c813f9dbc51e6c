#pragma once

#include "engine/core/event.h"

// Gamepad input: a button, an axis, or a pad connected or disconnected.
class EventController : public Event {
public:
    enum class ControllerEventType { ButtonPressed, ButtonReleased, Axis, Connected, Disconnected };

    EventController() : Event(Type::Controller) {}

    ControllerEventType getControllerEventType() const { return m_controllerType; }
    int getControllerId() const { return m_iControllerId; }
    // The button or axis number (meaningless for connect events).
    int getKeyCode() const { return m_iKeyCode; }
    // Axis position in [-1, 1].
    float getValue() const { return m_fValue; }

    void set(ControllerEventType type, int controllerId, int keyCode, float value) {
        m_controllerType = type;
        m_iControllerId = controllerId;
        m_iKeyCode = keyCode;
        m_fValue = value;
    }

private:
    ControllerEventType m_controllerType = ControllerEventType::ButtonPressed;
    int m_iControllerId = 0;
    int m_iKeyCode = 0;
    float m_fValue = 0.0f;
};
