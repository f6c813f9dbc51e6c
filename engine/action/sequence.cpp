/*
 * Plays retained actions in order, mapping its own progress to a time and that time to the current
 * action's local progress. Start offsets are added up once in init, so the durations must not
 * change afterwards.
 */
#include "engine/action/sequence.h"

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    if (sequence->init(actions)) {
        sequence->autorelease();
        return sequence;
    }
    delete sequence;
    return nullptr;
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    // Durations 1 and 2 give starts 0 and 1 and a total of 3.
    float start = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        m_actions.push_back(action);
        m_starts.push_back(start);
        start += action->getDuration();
    }
    initWithDuration(start);
    return !m_actions.empty();
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_uCurrent = 0;
    m_bCurrentStarted = false;
}

// Only the current action can be running: earlier ones were stopped when finished and later ones
// have not started.
void Sequence::stop() {
    if (m_bCurrentStarted && m_uCurrent < m_actions.size() && m_actions[m_uCurrent]->getTarget())
        m_actions[m_uCurrent]->stop();
    m_bCurrentStarted = false;
    ActionInterval::stop();
}

// With durations 1 and 2, t = 0.5 means time 1.5: the first is finished and the second gets 0.5.
// At t = 1 all remaining actions run to their end, even if rounding leaves the time slightly
// short.
void Sequence::update(float t) {
    const float now = t * m_fDuration;
    while (m_uCurrent < m_actions.size()) {
        if (!m_pTarget)
            return; // an action of ours removed the node and stopped us
        FiniteTimeAction* action = m_actions[m_uCurrent];
        const float start = m_starts[m_uCurrent];
        const float length = action->getDuration();
        if (!m_bCurrentStarted) {
            if (now < start && t < 1.0f)
                return;
            action->startWithTarget(m_pTarget);
            m_bCurrentStarted = true;
        }
        if (t >= 1.0f || now >= start + length) {
            // Crossed the end of this one: finish it before the next begins.
            action->update(1.0f);
            if (action->getTarget())
                action->stop();
            ++m_uCurrent;
            m_bCurrentStarted = false;
            continue;
        }
        action->update(length > 0.0f ? (now - start) / length : 1.0f);
        return;
    }
}
