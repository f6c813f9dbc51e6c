/*
 * Runs retained actions side by side on one target, converting shared progress into local progress
 * for each. They all start together, and short ones hold their end value until the longest is
 * done.
 */
#include "engine/action/spawn.h"

#include <algorithm>

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    if (spawn->init(actions)) {
        spawn->autorelease();
        return spawn;
    }
    delete spawn;
    return nullptr;
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        m_actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    initWithDuration(longest);
    return !m_actions.empty();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : m_actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (FiniteTimeAction* action : m_actions)
        if (action->getTarget())
            action->stop();
    ActionInterval::stop();
}

// With lengths 1 and 2, t = 0.75 means time 1.5, giving local values 1 and 0.75. Zero lengths go
// straight to 1, avoiding a division by zero.
void Spawn::update(float t) {
    const float now = t * m_fDuration;
    for (FiniteTimeAction* action : m_actions) {
        const float length = action->getDuration();
        float local = (t >= 1.0f || length <= 0.0f) ? 1.0f : std::min(1.0f, now / length);
        // An earlier action may have removed the node and stopped the rest, which then have no
        // target to update.
        if (action->getTarget())
            action->update(local);
    }
}
