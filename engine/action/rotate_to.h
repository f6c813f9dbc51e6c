#pragma once

#include "engine/action/action_interval.h"

// Rotates the target to an angle in degrees (clockwise positive) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fEnd = 0.0f;
    float m_fStart = 0.0f;
    float m_fDelta = 0.0f;
};
