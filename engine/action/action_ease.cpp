#include "engine/action/action_ease.h"

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action)
        return false;
    initWithDuration(action->getDuration());
    action->retain();
    m_pInner = action;
    return true;
}

ActionEase::~ActionEase() {
    if (m_pInner)
        m_pInner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end is passed on as exactly 1 so that rounding in a curve cannot miss it.
    m_pInner->update(t >= 1.0f ? 1.0f : ease(t));
}
