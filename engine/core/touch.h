#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

// One finger on the screen, from touch-down to touch-up. Locations are in pixels of the
// view, y up, origin bottom-left. The same object stands for the touch through all its
// events, so listeners may compare Touch pointers.
class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return m_iId; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    // Starts a new touch at `location`.
    void setTouchInfo(int id, const Vec2& location);
    // Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int m_iId = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};
