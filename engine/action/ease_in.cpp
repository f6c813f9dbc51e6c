/*
 * Eases an inner action along a power curve.
 */
#include "engine/action/ease_in.h"

#include <cmath>

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// A rate of 1 leaves progress unchanged; rate 3 turns 0.5 into 0.125.
float EaseIn::ease(float t) const {
    return std::pow(t, m_fRate);
}
