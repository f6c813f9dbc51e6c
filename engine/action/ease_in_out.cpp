/*
 * Eases an inner action along two mirrored power curves.
 */
#include "engine/action/ease_in_out.h"

#include <cmath>

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Doubling t gives each half its own 0 to 1 range; with rate 2, 0.25 becomes 0.125.
float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(t, m_fRate);
    return 1.0f - 0.5f * std::pow(2.0f - t, m_fRate);
}
