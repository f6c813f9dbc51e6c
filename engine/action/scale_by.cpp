#include "engine/action/scale_by.h"

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    m_fFactorX = factorX;
    m_fFactorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end is known only once the start is.
    m_fEndX = m_fStartX * m_fFactorX;
    m_fEndY = m_fStartY * m_fFactorY;
}
