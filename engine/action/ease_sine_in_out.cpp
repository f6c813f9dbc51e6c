/*
 * Eases an inner action along half a cosine wave.
 */
#include "engine/action/ease_sine_in_out.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265359f;
} // namespace

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    auto* ease = new EaseSineInOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Negating and halving maps cosine's 1 to -1 onto 0 to 1; t = 0.5 gives 0.5.
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(t * kPi) - 1.0f);
}
