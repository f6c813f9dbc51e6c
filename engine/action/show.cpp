/*
 * Sets the target visible on update, whatever the progress value.
 */
#include "engine/action/show.h"

#include "engine/scene/node.h"

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) {
    if (m_pTarget)
        m_pTarget->setVisible(true);
}
