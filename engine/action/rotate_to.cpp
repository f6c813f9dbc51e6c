/*
 * Turns the target towards an absolute angle, with start and signed difference worked out once in
 * startWithTarget and interpolated by update.
 */
#include "engine/action/rotate_to.h"

#include "engine/scene/node.h"

#include <cmath>

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->init(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    m_fEnd = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Compare angles modulo a full turn and take the shorter way (at most half a turn).
    m_fStart = std::fmod(target->getRotation(), 360.0f);
    float end = std::fmod(m_fEnd, 360.0f);
    m_fDelta = end - m_fStart;
    // From 350 to 10 the difference is -340, which becomes 20, so the node ends at 370, the same
    // direction as 10.
    if (m_fDelta > 180.0f)
        m_fDelta -= 360.0f;
    if (m_fDelta < -180.0f)
        m_fDelta += 360.0f;
}

void RotateTo::update(float t) {
    if (m_pTarget)
        m_pTarget->setRotation(m_fStart + m_fDelta * t);
}
