#pragma once

#include "engine/action/action_interval.h"

class Animation;
class SpriteFrame;

// Shows the frames of an Animation on the target Sprite over the animation's duration. The
// frame for progress t is frame floor(t x frames x loops) mod frames; the last frame stays
// at the end. A target that is not a Sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null when `animation` is null.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return m_pAnimation; }
    // Index of the frame shown last, -1 before the first update.
    int getCurrentFrameIndex() const { return m_iCurrentFrame; }

protected:
    Animate() = default;

    Animation* m_pAnimation = nullptr;
    SpriteFrame* m_pOriginalFrame = nullptr;
    int m_iCurrentFrame = -1;
};
