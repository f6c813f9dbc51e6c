#pragma once

// Sprite-frame animations and the action that plays one on a sprite.

#include "engine/action/action.h"
#include "engine/base/ref.h"

#include <string>
#include <vector>

class SpriteFrame;

// Frames shown one after another, each for `delayPerUnit` seconds, `loops` times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    ~Animation() override;

    bool init() { return true; }
    // Null frames are ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // From the SpriteFrameCache; false (and a logged error) when the name is unknown.
    bool addSpriteFrameWithName(const std::string& name);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }

    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    // Frames x delay x loops.
    float getDuration() const;
    // Whether Animate puts back the sprite's previous frame when it stops.
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }

protected:
    Animation() = default;

    std::vector<SpriteFrame*> m_frames;
    float m_fDelayPerUnit = 0.0f;
    unsigned int m_uLoops = 1;
    bool m_bRestoreOriginalFrame = false;
};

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
