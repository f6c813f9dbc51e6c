/*
 * Eases an inner action along a root curve.
 */
#include "engine/action/ease_out.h"

#include <cmath>

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Using the reciprocal makes larger rates start faster: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / m_fRate);
}
