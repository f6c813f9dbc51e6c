#pragma once

#include "engine/action/action_interval.h"
#include "engine/base/types.h"

// Moves the target in a straight line to a position, ending exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_endPosition;
    Vec2 m_startPosition;
};
