/*
 * Interpolates both scale axes from the values read at start to fixed end values. The one-value
 * create uses the same scale for both axes.
 */
#include "engine/action/scale_to.h"

#include "engine/scene/node.h"

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->init(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    m_fEndX = scaleX;
    m_fEndY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_pTarget)
        return;
    // The exact end is set without rounding. Other values interpolate, so 1 to 3 gives 1.5 at t =
    // 0.25, and t above 1 goes past the end.
    if (t == 1.0f) {
        m_pTarget->setScaleX(m_fEndX);
        m_pTarget->setScaleY(m_fEndY);
        return;
    }
    m_pTarget->setScaleX(m_fStartX + (m_fEndX - m_fStartX) * t);
    m_pTarget->setScaleY(m_fStartY + (m_fEndY - m_fStartY) * t);
}
