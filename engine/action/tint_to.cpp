/*
 * Fades the target's colour channel by channel from the one read at start to the end colour.
 */
#include "engine/action/tint_to.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->init(duration, color);
    action->autorelease();
    return action;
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
// Works in float so a falling channel can go down, then rounds: 0 to 255 at 0.5 gives 128. The
// clamp keeps overshoot in byte range: 200 to 255 at 1.2 gives 266, stored as 255.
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
