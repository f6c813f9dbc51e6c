/*
 * Builds reference-counted frames that pair a texture with a region of it. Both factories end in
 * init, which stores the values unchecked, and return an autoreleased object, so a caller that
 * keeps a frame must retain it. The frame holds a reference to its texture until destruction.
 */
#include "engine/scene/sprite_frame.h"

#include "engine/scene/texture2d.h"

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->init(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame::~SpriteFrame() {
    if (m_pTexture != nullptr)
        m_pTexture->release();
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    setTexture(texture);
    m_rect = rect;
    m_bRotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == m_pTexture)
        return;
    setRetained(m_pTexture, texture);
}
