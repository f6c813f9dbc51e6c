/*
 * Moves a node by an offset while keeping position changes made by others during the run.
 */
#include "engine/action/move_by.h"

#include "engine/scene/node.h"

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->init(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::init(float duration, const Vec2& delta) {
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    // Must match the start, or the first update would take the difference for an outside move.
    m_previousPosition = m_startPosition;
}

// With delta 10 from 0, t = 0.5 puts the node at 5. If something pushes it to 8, the start becomes
// 3 and the move ends at 13.
void MoveBy::update(float t) {
    if (!m_pTarget)
        return;
    // Whatever moved the node since the last step is kept: the start shifts with it.
    m_startPosition += m_pTarget->getPosition() - m_previousPosition;
    Vec2 position = m_startPosition + m_delta * t;
    m_pTarget->setPosition(position);
    m_previousPosition = position;
}
