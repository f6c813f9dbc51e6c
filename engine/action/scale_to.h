#pragma once

#include "engine/action/action_interval.h"

// Scales the target to the given x and y scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fStartX = 1.0f, m_fStartY = 1.0f;
    float m_fEndX = 1.0f, m_fEndY = 1.0f;
};
