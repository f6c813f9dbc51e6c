/*
 * Detaches the target from its parent whatever the progress value, passing on the cleanup flag
 * stored by init; without a target it does nothing.
 */
#include "engine/action/remove_self.h"

#include "engine/scene/node.h"

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->init(cleanup);
    action->autorelease();
    return action;
}

bool RemoveSelf::init(bool cleanup) {
    m_bCleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (m_pTarget)
        m_pTarget->removeFromParentAndCleanup(m_bCleanup);
}
