/*
 * Provides actions that do their whole work in one update, ignoring the progress value. Those that
 * change the node do nothing without a target; CallFunc does not look at its target.
 */
#include "engine/action/instant_actions.h"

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

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    if (m_pTarget)
        m_pTarget->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_bCleanup = cleanup;
    return true;
}

// Nothing is touched after the removal, which may itself stop this action.
void RemoveSelf::update(float) {
    if (m_pTarget)
        m_pTarget->removeFromParentAndCleanup(m_bCleanup);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    // Moved along so the function's captured state is not copied again.
    action->init(std::move(function));
    action->autorelease();
    return action;
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

// Calling an empty std::function would throw, so it is skipped.
void CallFunc::update(float) {
    if (m_function)
        m_function();
}
