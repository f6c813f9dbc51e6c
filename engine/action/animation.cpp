#include "engine/action/animation.h"

#include "engine/base/log.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"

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

float Animation::getDuration() const {
    return static_cast<float>(m_frames.size()) * m_fDelayPerUnit * static_cast<float>(m_uLoops);
}
