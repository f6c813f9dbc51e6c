#pragma once

#include "engine/action/action_ease.h"

// Slow at both ends along a half cosine. Null when the action is null.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
};
