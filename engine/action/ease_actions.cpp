/*
 * Bends the pace of an interval action: the base class takes the wrapper's even progress, passes
 * it through the virtual ease and hands the result to the inner action's update. The wrapper
 * retains the inner action and starts and stops it along with itself. The create methods delete
 * the new object and return null when initialisation fails, and otherwise return it autoreleased.
 */
#include "engine/action/ease_actions.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265359f;
constexpr float kHalfPi = 1.57079632679f;
} // namespace

// The inner duration is read once here, so later changes to it do not alter the ease's length. On
// null nothing is retained and m_pInner stays null, which the destructor allows for.
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action)
        return false;
    initWithDuration(action->getDuration());
    action->retain();
    m_pInner = action;
    return true;
}

ActionEase::~ActionEase() {
    if (m_pInner)
        m_pInner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

// Calls the inner update directly, so the inner action does not count time of its own.
void ActionEase::update(float t) {
    // The end is passed on as exactly 1 so that rounding in a curve cannot miss it.
    m_pInner->update(t >= 1.0f ? 1.0f : ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action))
        return false;
    m_fRate = rate;
    return true;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// With rate 2, t = 0.5 gives 0.25.
float EaseIn::ease(float t) const {
    return std::pow(t, m_fRate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// With rate 2, t = 0.25 gives 0.5; this is the inverse of EaseIn's curve at the same rate.
float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / m_fRate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(t, m_fRate);
    return 1.0f - 0.5f * std::pow(2.0f - t, m_fRate);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    auto* ease = new EaseSineIn();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Halfway through, this gives about 0.293.
float EaseSineIn::ease(float t) const {
    return 1.0f - std::cos(t * kHalfPi);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    auto* ease = new EaseSineOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Halfway through, this gives about 0.707.
float EaseSineOut::ease(float t) const {
    return std::sin(t * kHalfPi);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    auto* ease = new EaseSineInOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// The cosine runs from 1 to -1, rescaled to 0 to 1; t = 0.25 gives about 0.146.
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(t * kPi) - 1.0f);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Results pass 1 before the end: t = 0.5 gives about 1.088, so inner actions must cope with
// progress above 1.
float EaseBackOut::ease(float t) const {
    constexpr float overshoot = 1.70158f;
    t -= 1.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    auto* ease = new EaseBounceOut();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// Four parabolas of equal steepness that meet at 1. After the first rise, the low points between
// contacts are 0.75, 0.9375 and 0.984375, so the bounces shrink.
float EaseBounceOut::ease(float t) const {
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticOut();
    // A period of zero or less keeps the default, because ease divides by it.
    if (period > 0.0f)
        ease->m_fPeriod = period;
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

float EaseElasticOut::ease(float t) const {
    // The curve still has a small remainder at t = 1, so both ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f)
        return t;
    // The quarter-period shift starts the sine at -1, so the curve leaves from 0.
    float s = m_fPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / m_fPeriod) + 1.0f;
}
