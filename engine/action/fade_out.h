#pragma once

#include "engine/action/fade_to.h"

// Fades the target to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};
