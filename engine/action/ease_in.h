#pragma once

#include "engine/action/ease_rate_action.h"

// Starts slowly: t to the power of the rate. Null when the action is null.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};
