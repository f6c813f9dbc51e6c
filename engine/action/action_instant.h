#pragma once

#include "engine/action/finite_time_action.h"

// An action that happens at once: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_bDone; }

protected:
    ActionInstant() = default;

    bool m_bDone = false;
};
