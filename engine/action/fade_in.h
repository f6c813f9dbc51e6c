#pragma once

#include "engine/action/fade_to.h"

// Fades the target to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};
