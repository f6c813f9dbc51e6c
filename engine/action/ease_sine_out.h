#pragma once

#include "engine/action/action_ease.h"

// Ends slowly along a quarter sine. Null when the action is null.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};
