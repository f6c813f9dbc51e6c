/*
 * Marks an instant action done on its step; starting it again clears that.
 */
#include "engine/action/action_instant.h"

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_bDone = false;
}

void ActionInstant::step(float) {
    m_bDone = true;
    update(1.0f);
}
