#pragma once

#include "engine/action/ease_rate_action.h"

// Slow at both ends, the power curve mirrored about the middle. Null when the action is null.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};
