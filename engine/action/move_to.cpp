#include "engine/action/move_to.h"

#include "engine/scene/node.h"

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->init(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::init(float duration, const Vec2& position) {
    initWithDuration(duration);
    m_endPosition = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_pTarget)
        return;
    // At exactly 1 the end is set as given, so it is reached without rounding; eases that
    // overshoot pass values beyond 1 and go past it.
    m_pTarget->setPosition(t == 1.0f ? m_endPosition
                                     : m_startPosition + (m_endPosition - m_startPosition) * t);
}
