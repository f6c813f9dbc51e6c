/*
 * Plays one retained inner action several times by splitting its own progress into equal rounds.
 * Each finished round gets update(1) and a stop before the next start. A count of zero gives zero
 * duration and never starts the inner action.
 */
#include "engine/action/repeat.h"

#include <cmath>

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* repeat = new Repeat();
    if (repeat->init(action, times)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action)
        return false;
    action->retain();
    m_pInner = action;
    m_uTimes = times;
    initWithDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

Repeat::~Repeat() {
    if (m_pInner)
        m_pInner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_uDone = 0;
    if (m_uTimes > 0)
        m_pInner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

// With 3 times and t = 0.5, rounds is 1.5: round one is finished, the inner action restarts and
// gets 0.5. The target is rechecked because an inner update may remove the node and stop this
// action.
void Repeat::update(float t) {
    const float rounds = t * static_cast<float>(m_uTimes);
    unsigned int finished = t >= 1.0f ? m_uTimes : static_cast<unsigned int>(std::floor(rounds));
    while (m_uDone < finished && m_pTarget) {
        m_pInner->update(1.0f);
        if (m_pInner->getTarget())
            m_pInner->stop();
        ++m_uDone;
        if (m_uDone < m_uTimes && m_pTarget)
            m_pInner->startWithTarget(m_pTarget);
    }
    if (m_uDone < m_uTimes && m_pTarget && m_pInner->getTarget())
        m_pInner->update(rounds - static_cast<float>(m_uDone));
}
