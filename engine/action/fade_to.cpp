/*
 * Fades a node linearly from the opacity it has at the start to a given one.
 */
#include "engine/action/fade_to.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->init(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::init(float duration, uint8_t opacity) {
    initWithDuration(duration);
    m_uEnd = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a repeated fade begins from the current opacity.
    m_uStart = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_pTarget)
        return;
    // Overshooting eases may carry the value past either end.
    float value = m_uStart + (static_cast<float>(m_uEnd) - m_uStart) * t;
    // Clamping comes before the narrowing cast: fading 55 to 255 at t = 1.1 gives 275, which is
    // stored as 255.
    m_pTarget->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}
