#pragma once

#include "engine/action/scale_to.h"

// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    float m_fFactorX = 1.0f, m_fFactorY = 1.0f;
};
