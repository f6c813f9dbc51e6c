/*
 * Eases an inner action along the first quarter of a sine wave.
 */
#include "engine/action/ease_sine_out.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.57079632679f;
} // namespace

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    auto* ease = new EaseSineOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// t = 0.5 gives about 0.707, so most of the change comes early.
float EaseSineOut::ease(float t) const {
    return std::sin(t * kHalfPi);
}
