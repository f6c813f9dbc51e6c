/*
 * Eases an inner action along a sine that decays around 1.
 */
#include "engine/action/ease_elastic_out.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265359f;
} // namespace

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticOut();
    // Zero or negative periods keep the default, since ease divides by this value.
    if (period > 0.0f)
        ease->m_fPeriod = period;
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// With period 0.3, t = 0.15 gives about 1.354 and t = 0.3 gives 0.875.
float EaseElasticOut::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f)
        return t;
    float s = m_fPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / m_fPeriod) + 1.0f;
}
