#pragma once

#include "engine/action/action.h"

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

protected:
    FiniteTimeAction() = default;

    float m_fDuration = 0.0f;
};
