/*
 * Builds a FadeTo whose end value is 255, the highest opacity.
 */
#include "engine/action/fade_in.h"

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->init(duration, 255);
    action->autorelease();
    return action;
}
