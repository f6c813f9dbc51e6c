#pragma once

#include "engine/action/action_ease.h"

// Springs past the end and swings in on it; period in progress units (0.3 by default). Null when
// the action is null.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;

private:
    float m_fPeriod = 0.3f;
};
