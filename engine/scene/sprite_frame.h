#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

class Texture2D;

// A picture inside a texture. Everything is in texture pixels (as sheets store it; sprites
// divide by the texture's content scale). `rect` has its origin top-left; its size is the
// trimmed picture's upright size, so a rotated frame covers rect.size.height x
// rect.size.width texels (stored turned 90 degrees clockwise). `offset` moves the trimmed
// picture's centre from the centre of the original (untrimmed) picture, y up.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    // A whole upright rectangle, untrimmed.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_pTexture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool rotated) { m_bRotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

protected:
    SpriteFrame() = default;

    Texture2D* m_pTexture = nullptr;
    Rect m_rect;
    bool m_bRotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};
