#pragma once

#include "engine/action/finite_time_action.h"

// An action spread over its duration: each step adds dt to the elapsed time and applies
// update(elapsed / duration), clamped to 1. A zero duration finishes on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return m_fElapsed; }

protected:
    ActionInterval() = default;

    float m_fElapsed = 0.0f;
};
