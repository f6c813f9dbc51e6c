/*
 * Provides an instant action that hides its target and does nothing without one.
 */
#include "engine/action/hide.h"

#include "engine/scene/node.h"

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    if (m_pTarget)
        m_pTarget->setVisible(false);
}
