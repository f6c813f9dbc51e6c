#pragma once

#include "engine/base/types.h"
#include "engine/scene/node.h"

#include <string>
#include <string_view>

class SpriteFrame;
class Texture2D;

// A textured quad. Its content size is the frame's original (untrimmed) size; the trimmed
// picture sits inside it at the frame's offset. Sizes and rects here are in points: texels
// divided by the texture's content scale. A sprite without a texture (an unknown frame
// name, a missing file) is empty: it keeps its geometry and draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // From an image file through the TextureCache; an empty sprite when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the SpriteFrameCache; an empty sprite (and a logged error) when the name is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rect; with null the sprite becomes empty.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_pTexture; }
    // The part of the texture shown, in points (origin top-left); also the content size. A
    // rectangle reaching past the texture repeats the texture's edge texels outwards.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }

    // Texture, rect, rotation, offset and content size of the frame. Null or an unknown name
    // leaves the sprite empty.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view name);
    // The frame shown (one made from texture and rect when the sprite was not built from a
    // frame); null for an empty sprite.
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_bFlippedX; }
    bool isFlippedY() const { return m_bFlippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Where the trimmed picture's lower-left corner sits in the content rectangle.
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    void draw(Renderer& renderer, const AffineTransform& world, const Color4B& color) override;

    // Quads the sprite emits (more than one only when the rect reaches past the texture).
    int getQuadCount() const { return m_iQuadCount; }

protected:
    Sprite() = default;
    void updateGeometry();
    void dropFrame();

    // One quad in the sprite's own space, y up; corners as in Quad.
    struct LocalQuad {
        Vec2 pos[4];
        Vec2 uv[4];
    };
    static constexpr int MAX_QUADS = 9;

    Texture2D* m_pTexture = nullptr;
    SpriteFrame* m_pSpriteFrame = nullptr;
    Rect m_rect; // points
    bool m_bRectRotated = false;
    // Offset of the trimmed picture's centre from the untrimmed centre, y up, points.
    Vec2 m_unflippedOffset;
    Vec2 m_offsetPosition;
    bool m_bFlippedX = false;
    bool m_bFlippedY = false;
    BlendFunc m_blend;
    // The frame was made by getSpriteFrame from texture and rect, not given.
    bool m_bDerivedFrame = false;
    LocalQuad m_quads[MAX_QUADS];
    int m_iQuadCount = 0;
};
