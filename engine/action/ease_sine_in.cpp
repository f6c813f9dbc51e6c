/*
 * Eases an inner action along the first quarter of a cosine, flipped to rise.
 */
#include "engine/action/ease_sine_in.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.57079632679f;
} // namespace

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    auto* ease = new EaseSineIn();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// t = 0.5 gives about 0.293.
float EaseSineIn::ease(float t) const {
    return 1.0f - std::cos(t * kHalfPi);
}
