/*
 * Scales the target relative to the scale it has when the action starts, each axis with its own
 * factor. The start values live in fields inherited from ScaleTo.
 */
#include "engine/action/scale_by.h"

#include "engine/scene/node.h"

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->init(duration, factorX, factorY);
    action->autorelease();
    return action;
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    initWithDuration(duration);
    m_fFactorX = factorX;
    m_fFactorY = factorY;
    return true;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
}

// A start of 2 with factor 1.5 ends at 3 and passes 2.5 at t = 0.5. At exactly 1 the product is
// set directly, avoiding interpolation rounding.
void ScaleBy::update(float t) {
    if (!m_pTarget)
        return;
    float endX = m_fStartX * m_fFactorX;
    float endY = m_fStartY * m_fFactorY;
    m_pTarget->setScaleX(t == 1.0f ? endX : m_fStartX + (endX - m_fStartX) * t);
    m_pTarget->setScaleY(t == 1.0f ? endY : m_fStartY + (endY - m_fStartY) * t);
}
