/*
 * Provides a timed action that leaves its target untouched while it runs.
 */
#include "engine/action/delay_time.h"

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void DelayTime::update(float) {}
