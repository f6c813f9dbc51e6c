/*
 * Builds a FadeTo whose end value is 0, the lowest opacity.
 */
#include "engine/action/fade_out.h"

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->init(duration, 0);
    action->autorelease();
    return action;
}
