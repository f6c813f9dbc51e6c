#pragma once

#include "engine/action/action_ease.h"

// Starts slowly along a quarter sine. Null when the action is null.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
};
