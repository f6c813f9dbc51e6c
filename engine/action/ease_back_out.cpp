/*
 * Eases an inner action along a cubic that passes its end and returns.
 */
#include "engine/action/ease_back_out.h"

#include <cmath>

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// t = 0.5 already gives about 1.088; t = 1 gives exactly 1.
float EaseBackOut::ease(float t) const {
    constexpr float overshoot = 1.70158f;
    t -= 1.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}
