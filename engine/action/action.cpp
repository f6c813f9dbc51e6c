#include "engine/action/action.h"

void Action::startWithTarget(Node* target) {
    m_pTarget = target;
    m_pOriginalTarget = target;
}

void Action::stop() {
    m_pTarget = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}
