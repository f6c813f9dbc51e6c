#pragma once

#include "engine/base/types.h"
#include "engine/core/event.h"

// A mouse button went down or up, the mouse moved or the wheel turned.
class EventMouse : public Event {
public:
    enum class MouseEventType { Down, Up, Move, Scroll };
    enum class MouseButton { None = -1, Left = 0, Right = 1, Middle = 2 };

    explicit EventMouse(MouseEventType type = MouseEventType::Move)
        : Event(Type::Mouse), m_mouseType(type) {}

    MouseEventType getMouseEventType() const { return m_mouseType; }
    MouseButton getMouseButton() const { return m_button; }
    // Pixels of the view, y up, origin bottom-left.
    Vec2 getLocation() const { return m_location; }
    // Pixels of the view as a window reports them: y down, origin top-left.
    Vec2 getLocationInView() const { return m_locationInView; }
    float getCursorX() const { return m_location.x; }
    float getCursorY() const { return m_location.y; }
    float getScrollX() const { return m_fScrollX; }
    float getScrollY() const { return m_fScrollY; }

    void setMouseEventType(MouseEventType type) { m_mouseType = type; }
    void setMouseButton(MouseButton button) { m_button = button; }
    void setLocation(const Vec2& location, float viewHeight) {
        m_location = location;
        m_locationInView = Vec2(location.x, viewHeight - location.y);
    }
    void setScroll(float x, float y) {
        m_fScrollX = x;
        m_fScrollY = y;
    }

private:
    MouseEventType m_mouseType;
    MouseButton m_button = MouseButton::None;
    Vec2 m_location;
    Vec2 m_locationInView;
    float m_fScrollX = 0.0f;
    float m_fScrollY = 0.0f;
};
