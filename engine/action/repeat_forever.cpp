/*
 * Drives a retained inner action through step rather than update, restarting it on the same target
 * whenever it reports done. The duration set in init is that of a single round.
 */
#include "engine/action/repeat_forever.h"

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    if (repeat->init(action)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action)
        return false;
    action->retain();
    m_pInner = action;
    initWithDuration(action->getDuration());
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_pInner)
        m_pInner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

// The inner step may remove the node, so the target is checked before restarting.
void RepeatForever::step(float dt) {
    m_pInner->step(dt);
    if (!m_pTarget || !m_pInner->isDone())
        return;
    // Measured before the restart, while elapsed still belongs to the finished round: 1.2 elapsed
    // of 1.0 carries 0.2 over.
    float overflow = m_pInner->getElapsed() - m_pInner->getDuration();
    m_pInner->startWithTarget(m_pTarget);
    // A zero-length inner action restarts once per frame instead of spinning forever.
    if (m_pInner->getDuration() > 0.0f && overflow > 0.0f)
        m_pInner->step(overflow);
}
