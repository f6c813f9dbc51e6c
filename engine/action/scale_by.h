#pragma once

#include "engine/action/action_interval.h"

// Multiplies the target's scale by the given factors.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fFactorX = 1.0f, m_fFactorY = 1.0f;
    float m_fStartX = 1.0f, m_fStartY = 1.0f;
};
