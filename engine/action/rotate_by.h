#pragma once

#include "engine/action/action_interval.h"

// Rotates the target by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fDelta = 0.0f;
    float m_fStart = 0.0f;
};
