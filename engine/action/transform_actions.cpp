/*
 * Implements the timed move, rotate and scale actions on a common pattern. The create methods pass
 * their arguments to createAutoreleased, init stores the duration and goal, startWithTarget reads
 * the node's present state, and update writes a value derived from both. Start values are
 * therefore taken when the action begins, not when it is created, and update must come after
 * startWithTarget. MoveBy alone also reads the node during update.
 */
#include "engine/action/transform_actions.h"

#include "engine/scene/node.h"

#include <cmath>

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    // Equal to the start, so the first update sees no outside movement unless something really
    // moved the node.
    m_previousPosition = m_startPosition;
}

// Example with start 0 and delta 10: t = 0.5 sets 5, something else moves the node to 8, so at t =
// 0.6 the start becomes 3 and the position 9.
void MoveBy::update(float t) {
    if (!m_pTarget)
        return;
    // Whatever moved the node since the last step is kept: the start shifts with it.
    m_startPosition += m_pTarget->getPosition() - m_previousPosition;
    Vec2 position = m_startPosition + m_delta * t;
    m_pTarget->setPosition(position);
    // Must be the position just set; otherwise the next step would count this action's own
    // movement as an outside move.
    m_previousPosition = position;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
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

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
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

// The angle is not reduced to one turn, so a delta of 720 spins the node twice.
void RotateBy::update(float t) {
    if (m_pTarget)
        m_pTarget->setRotation(m_fStart + m_fDelta * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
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
    // A start of 10 and an end of 350 differ by 340, which becomes -20: the node turns back
    // through 0 and ends at -10.
    if (m_fDelta > 180.0f)
        m_fDelta -= 360.0f;
    if (m_fDelta < -180.0f)
        m_fDelta += 360.0f;
}

void RotateTo::update(float t) {
    if (m_pTarget)
        m_pTarget->setRotation(m_fStart + m_fDelta * t);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    m_fEndX = scaleX;
    m_fEndY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_pTarget)
        return;
    if (t == 1.0f) {
        m_pTarget->setScaleX(m_fEndX);
        m_pTarget->setScaleY(m_fEndY);
        return;
    }
    m_pTarget->setScaleX(m_fStartX + (m_fEndX - m_fStartX) * t);
    m_pTarget->setScaleY(m_fStartY + (m_fEndY - m_fStartY) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

// The factors passed on as end scales are only placeholders, which startWithTarget overwrites
// before update uses them.
bool ScaleBy::init(float duration, float factorX, float factorY) {
    m_fFactorX = factorX;
    m_fFactorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end is known only once the start is.
    m_fEndX = m_fStartX * m_fFactorX;
    m_fEndY = m_fStartY * m_fFactorY;
}
