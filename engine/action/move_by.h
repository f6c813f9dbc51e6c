#pragma once

#include "engine/action/action_interval.h"
#include "engine/base/types.h"

// Moves the target by a delta. Other moves made meanwhile add up instead of being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};
