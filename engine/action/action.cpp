/*
 * Gives actions their default behaviour and the two routes into update(): an interval turns its
 * summed time into progress, an instant goes straight to 1.
 */
#include "engine/action/action.h"

#include <algorithm>

void Action::startWithTarget(Node* target) {
    m_pTarget = target;
    m_pOriginalTarget = target;
}

void Action::stop() {
    m_pTarget = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

// An action that overrides neither this nor step() ends after a single step.
bool Action::isDone() const {
    return true;
}

bool ActionInterval::initWithDuration(float duration) {
    m_fDuration = std::max(0.0f, duration);
    m_fElapsed = 0.0f;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_fElapsed = 0.0f;
}

void ActionInterval::step(float dt) {
    m_fElapsed += dt;
    float t = m_fDuration > 0.0f ? m_fElapsed / m_fDuration : 1.0f;
    update(std::clamp(t, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
    // Compares the unclamped time, so a step that overshoots the end also finishes the action.
    return m_fElapsed >= m_fDuration;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_bDone = false;
}

void ActionInstant::step(float) {
    m_bDone = true;
    update(1.0f);
}
