#pragma once

#include "engine/action/ease_rate_action.h"

// Ends slowly: t to the power of 1 / rate. Null when the action is null.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};
