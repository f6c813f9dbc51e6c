#pragma once

#include "engine/action/action_ease.h"

// Bounces on the end like a dropped ball. Null when the action is null.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
};
