/*
 * Holds a list of retained sprite frames and plays it on a sprite. Animate takes its length from
 * the Animation when it is set up, then turns each progress value into a frame index and touches
 * the sprite only when that index changes. If the animation asks for it, the frame shown at the
 * start is kept and put back by stop().
 */
#include "engine/action/animation.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->m_fDelayPerUnit = delayPerUnit;
    animation->m_uLoops = loops;
    return animation;
}

Animation::~Animation() {
    // One release per list entry: a frame added twice was retained twice.
    for (SpriteFrame* frame : m_frames)
        frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr)
        return;
    frame->retain();
    m_frames.push_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        engineLog("animation: no sprite frame \"%s\"", name.c_str());
        return false;
    }
    addSpriteFrame(frame);
    return true;
}

// Four frames of 0.1 seconds played twice last 0.8 seconds.
float Animation::getDuration() const {
    return static_cast<float>(m_frames.size()) * m_fDelayPerUnit * static_cast<float>(m_uLoops);
}

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr)
        return nullptr;
    auto* action = new Animate();
    action->init(animation);
    action->autorelease();
    return action;
}

bool Animate::init(Animation* animation) {
    setRetained(m_pAnimation, animation);
    // The length is read once, so later changes to the animation's delay or loops do not alter
    // this action's duration. `animation` must not be null here; create() checks that.
    return initWithDuration(animation->getDuration());
}

Animate::~Animate() {
    if (m_pOriginalFrame != nullptr)
        m_pOriginalFrame->release();
    if (m_pAnimation != nullptr)
        m_pAnimation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No real index equals -1, so the first update sets a frame.
    m_iCurrentFrame = -1;
    // A restart without a stop() in between may still hold the frame of the earlier run.
    if (m_pOriginalFrame != nullptr) {
        m_pOriginalFrame->release();
        m_pOriginalFrame = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite != nullptr && m_pAnimation->getRestoreOriginalFrame()) {
        m_pOriginalFrame = sprite->getSpriteFrame();
        if (m_pOriginalFrame != nullptr)
            m_pOriginalFrame->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite != nullptr && m_pOriginalFrame != nullptr)
        sprite->setSpriteFrame(m_pOriginalFrame);
    if (m_pOriginalFrame != nullptr) {
        m_pOriginalFrame->release();
        m_pOriginalFrame = nullptr;
    }
    // Comes last because it clears the target, which the restore above needs.
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::vector<SpriteFrame*>& frames = m_pAnimation->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (frames.empty() || sprite == nullptr)
        return;
    int count = static_cast<int>(frames.size());
    // At t = 1 the formula below would wrap round to frame 0, so the end picks the last frame
    // directly.
    int index = count - 1;
    if (t < 1.0f) {
        float units = std::max(t, 0.0f) * static_cast<float>(count) *
                      static_cast<float>(std::max(1u, m_pAnimation->getLoops()));
        // With 4 frames and 2 loops, t = 0.6 gives 4.8 units, floor 4, frame 0 of the second pass;
        // t = 0.9 gives 7.2, frame 3.
        index = static_cast<int>(std::floor(units)) % count;
    }
    if (index != m_iCurrentFrame) {
        m_iCurrentFrame = index;
        sprite->setSpriteFrame(frames[index]);
    }
}
