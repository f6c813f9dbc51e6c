/*
 * Adds a stored rate to the base ease, set only after the base accepts the action.
 */
#include "engine/action/ease_rate_action.h"

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action))
        return false;
    m_fRate = rate;
    return true;
}
