/*
 * Turns the target by a fixed amount, measured from the rotation it had at the start.
 */
#include "engine/action/rotate_by.h"

#include "engine/scene/node.h"

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->init(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    m_fDelta = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fStart = target->getRotation();
}

// Computed from the stored start, so steps add no drift: 30 plus 90 degrees gives 75 at t = 0.5.
void RotateBy::update(float t) {
    if (m_pTarget)
        m_pTarget->setRotation(m_fStart + m_fDelta * t);
}
