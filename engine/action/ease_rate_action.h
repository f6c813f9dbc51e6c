#pragma once

#include "engine/action/action_ease.h"

// An ease with a rate (the exponent of the power curves).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return m_fRate; }

protected:
    float m_fRate = 1.0f;
};
