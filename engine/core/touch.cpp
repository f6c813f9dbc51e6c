/*
 * Keeps a touch's start, current and previous locations, so getDelta() covers just the last move.
 */
#include "engine/core/touch.h"

void Touch::setTouchInfo(int id, const Vec2& location) {
    m_iId = id;
    m_location = location;
    m_previousLocation = location;
    m_startLocation = location;
}

void Touch::moveTo(const Vec2& location) {
    m_previousLocation = m_location;
    m_location = location;
}
