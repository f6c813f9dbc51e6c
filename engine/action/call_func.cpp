/*
 * Stores a function and runs it from update(), which the instant action's step() calls; an empty
 * function is skipped.
 */
#include "engine/action/call_func.h"

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->init(std::move(function));
    action->autorelease();
    return action;
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

void CallFunc::update(float) {
    if (m_function)
        m_function();
}
