/*
 * Fades opacity and tints colour by blending from a start value to an end value. The end is fixed
 * at creation, while the start is read from the target in startWithTarget(), so a restarted action
 * blends from whatever the node shows then.
 */
#include "engine/action/color_actions.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    initWithDuration(duration);
    m_uEnd = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_uStart = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_pTarget)
        return;
    // Overshooting eases may carry the value past either end.
    float value = m_uStart + (static_cast<float>(m_uEnd) - m_uStart) * t;
    // Rounds to the nearest step: from 255 to 0 at t = 0.25 the value 191.25 becomes 191.
    m_pTarget->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, 255);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, 0);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    initWithDuration(duration);
    m_end = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

namespace {
// Blends one colour channel. From 100 to 200, t = 0.5 gives 150, while an eased t of 1.6 gives
// 260, which the clamp holds at 255 to fit a byte.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}
} // namespace

void TintTo::update(float t) {
    if (m_pTarget)
        m_pTarget->setColor(Color3B(mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t),
                                    mix(m_start.b, m_end.b, t)));
}
