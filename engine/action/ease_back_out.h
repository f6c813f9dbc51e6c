#pragma once

#include "engine/action/action_ease.h"

// Overshoots the end a little, then settles on it. Null when the action is null.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};
