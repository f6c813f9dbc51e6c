/*
 * Turns a texture rect, rotation, trim offset and flips into local quads that draw only has to
 * transform and emit. Setters that alter this state end in updateGeometry, which rebuilds the
 * whole quad list. A frame's texel values are divided by the content scale on the way in, and
 * getSpriteFrame multiplies them back on the way out. Changing the texture or rect directly goes
 * through dropFrame, because the held frame no longer describes what is shown.
 */
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"

#include <algorithm>

namespace {

// One stretch of a texture-rect axis: picture coordinates [p0, p1] show texture
// coordinates [t0, t1] (normalised).
struct Span {
    float p0, p1, t0, t1;
};

// Splits the range [r0, r0 + len] of an axis `extent` long (points) into the part inside the
// texture and the parts past either edge, which repeat the edge texel (its centre, half a
// texel in from the edge).
int splitAxis(float r0, float len, float extent, float halfTexel, Span* out) {
    // With r0 = -2, len = 10 and extent = 4 this gives three spans: [0, 2] on the low edge texel,
    // [2, 6] across the whole texture and [6, 10] on the high edge texel. A range wholly outside
    // gives one edge span.
    float r1 = r0 + len;
    float inLo = std::clamp(r0, 0.0f, extent);
    float inHi = std::clamp(r1, 0.0f, extent);
    float edgeLo = halfTexel / extent;
    float edgeHi = (extent - halfTexel) / extent;
    int n = 0;
    // The min matters when the range ends before 0: r0 = -6 and len = 2 must fill [0, 2], not [0,
    // 6].
    if (r0 < inLo)
        out[n++] = {0.0f, std::min(inLo - r0, len), edgeLo, edgeLo};
    if (inHi > inLo)
        out[n++] = {inLo - r0, inHi - r0, inLo / extent, inHi / extent};
    if (r1 > inHi && r1 > 0.0f)
        out[n++] = {std::max(inHi - r0, 0.0f), len, edgeHi, edgeHi};
    return n;
}

Rect scaledRect(const Rect& r, float s) {
    return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}

float contentScaleOf(const Texture2D* texture) {
    return texture != nullptr ? texture->getContentScale() : 1.0f;
}

} // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file))
        sprite->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create();
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file))
        sprite->initWithTexture(texture, rect, false);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (texture != nullptr)
        sprite->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    sprite->initWithTexture(texture, rect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr)
        engineLog("sprite: no sprite frame \"%s\"", name.c_str());
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite::~Sprite() {
    if (m_pSpriteFrame != nullptr)
        m_pSpriteFrame->release();
    if (m_pTexture != nullptr)
        m_pTexture->release();
}

bool Sprite::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    // Rect, rotation and content size survive a change of texture, but dropFrame zeroes the trim
    // offset, so the picture ends up centred in the content rectangle. Setting the current texture
    // again changes nothing, the held frame included.
    if (texture == m_pTexture)
        return;
    setRetained(m_pTexture, texture);
    dropFrame();
    updateGeometry();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_bRectRotated = rotated;
    dropFrame();
    Node::setContentSize(untrimmedSize);
    updateGeometry();
}

void Sprite::setSpriteFrame(std::string_view name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        setTexture(nullptr);
        return;
    }
    // Retained before the old frame is released, since both may be the same object. This reference
    // becomes the sprite's own when m_pSpriteFrame is set below.
    frame->retain();
    if (m_pSpriteFrame != nullptr)
        m_pSpriteFrame->release();
    // Cleared so that dropFrame, reached through setTexture, does not release the old frame a
    // second time. The flag is reset here too because setTexture returns early when the texture is
    // unchanged.
    m_pSpriteFrame = nullptr;
    m_bDerivedFrame = false;
    // Comes before the fields below because dropFrame zeroes m_unflippedOffset. Quads built here
    // from the old rect are replaced by the updateGeometry call at the end.
    setTexture(frame->getTexture());
    // Frames are in texels; the sprite works in points.
    float s = 1.0f / contentScaleOf(frame->getTexture());
    m_unflippedOffset = frame->getOffset() * s;
    m_rect = scaledRect(frame->getRect(), s);
    m_bRectRotated = frame->isRotated();
    Node::setContentSize(frame->getOriginalSize() * s);
    m_pSpriteFrame = frame;
    updateGeometry();
}

void Sprite::dropFrame() {
    // A given frame stays what getSpriteFrame answers only while the sprite shows it.
    if (m_pSpriteFrame != nullptr) {
        m_pSpriteFrame->release();
        m_pSpriteFrame = nullptr;
    }
    m_bDerivedFrame = false;
    m_unflippedOffset = Vec2::ZERO;
}

// Builds the frame on first request and keeps it until it is dropped or replaced, so repeated
// calls return the same object. Rect, offset and size go back to texels: at content scale 2 a
// 10-point width becomes 20.
SpriteFrame* Sprite::getSpriteFrame() {
    if (m_pSpriteFrame == nullptr && m_pTexture != nullptr) {
        float s = m_pTexture->getContentScale();
        m_pSpriteFrame = SpriteFrame::create(m_pTexture, scaledRect(m_rect, s), m_bRectRotated,
                                             m_unflippedOffset * s, getContentSize() * s);
        m_pSpriteFrame->retain();
        m_bDerivedFrame = true;
    }
    return m_pSpriteFrame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (frame == nullptr || m_pTexture == nullptr)
        return false;
    // A different frame object also counts when texture, rect, rotation and offset agree; the
    // original size is not compared.
    return frame == m_pSpriteFrame ||
           (frame->getTexture() == m_pTexture &&
            frame->getRect() == scaledRect(m_rect, m_pTexture->getContentScale()) &&
            frame->isRotated() == m_bRectRotated &&
            frame->getOffset() == m_unflippedOffset * m_pTexture->getContentScale());
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped != m_bFlippedX) {
        m_bFlippedX = flipped;
        updateGeometry();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped != m_bFlippedY) {
        m_bFlippedY = flipped;
        updateGeometry();
    }
}

void Sprite::updateGeometry() {
    // Reset first, so the early return below leaves nothing to draw while m_offsetPosition is
    // still brought up to date.
    m_iQuadCount = 0;
    const Size& content = getContentSize();
    float w = m_rect.size.width;
    float h = m_rect.size.height;
    // A flip mirrors the picture and its trim offset inside the content rectangle.
    Vec2 offset(m_bFlippedX ? -m_unflippedOffset.x : m_unflippedOffset.x,
                m_bFlippedY ? -m_unflippedOffset.y : m_unflippedOffset.y);
    // Content width 100, picture width 60 and offset 5 put the left edge at 20 + 5 = 25; flipped
    // it is 20 - 5 = 15, the former right margin.
    m_offsetPosition =
        Vec2((content.width - w) * 0.5f + offset.x, (content.height - h) * 0.5f + offset.y);
    if (m_pTexture == nullptr || w <= 0.0f || h <= 0.0f)
        return;
    auto place = [&](float px, float py) {
        // Picture space (origin bottom-left of the picture) to the sprite's own space.
        return Vec2(m_offsetPosition.x + (m_bFlippedX ? w - px : px),
                    m_offsetPosition.y + (m_bFlippedY ? h - py : py));
    };
    // The texture's extent and half a texel, in points.
    Size tex = m_pTexture->getContentSize();
    float texW = tex.width;
    float texH = tex.height;
    float halfTexel = 0.5f / m_pTexture->getContentScale();
    // m_rect.size holds the upright picture size, so a turned picture covers h across and w down
    // in the texture: 30 by 10 takes a region 10 wide and 30 high. This case clamps to the texture
    // and makes one quad, without repeated edges.
    if (m_bRectRotated) {
        // Stored turned clockwise: the picture's bottom-left is the region's top-left.
        float left = std::clamp(m_rect.origin.x / texW, 0.0f, 1.0f);
        float right = std::clamp((m_rect.origin.x + h) / texW, 0.0f, 1.0f);
        float top = std::clamp(m_rect.origin.y / texH, 0.0f, 1.0f);
        float bottom = std::clamp((m_rect.origin.y + w) / texH, 0.0f, 1.0f);
        LocalQuad& q = m_quads[m_iQuadCount++];
        q.pos[0] = place(0, 0);
        q.pos[1] = place(w, 0);
        q.pos[2] = place(0, h);
        q.pos[3] = place(w, h);
        q.uv[0] = Vec2(left, top);
        q.uv[1] = Vec2(left, bottom);
        q.uv[2] = Vec2(right, top);
        q.uv[3] = Vec2(right, bottom);
        return;
    }
    Span xs[3];
    Span ys[3];
    int nx = splitAxis(m_rect.origin.x, w, texW, halfTexel, xs);
    int ny = splitAxis(m_rect.origin.y, h, texH, halfTexel, ys);
    // At most three spans per axis give at most nine quads, which is the size of m_quads.
    for (int j = 0; j < ny; ++j) {
        // Texture rows run top to bottom, picture y bottom to top.
        float py0 = h - ys[j].p1;
        float py1 = h - ys[j].p0;
        for (int i = 0; i < nx; ++i) {
            LocalQuad& q = m_quads[m_iQuadCount++];
            q.pos[0] = place(xs[i].p0, py0);
            q.pos[1] = place(xs[i].p1, py0);
            q.pos[2] = place(xs[i].p0, py1);
            q.pos[3] = place(xs[i].p1, py1);
            // Corners 0 and 1 are the lower ones, so they take t1, the span's lower texture row. A
            // flip moves only the positions, through place, and leaves these coordinates alone.
            q.uv[0] = Vec2(xs[i].t0, ys[j].t1);
            q.uv[1] = Vec2(xs[i].t1, ys[j].t1);
            q.uv[2] = Vec2(xs[i].t0, ys[j].t0);
            q.uv[3] = Vec2(xs[i].t1, ys[j].t0);
        }
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, const Color4B& color) {
    Quad quad;
    quad.color = color;
    // An empty sprite has no quads, so a null texture never reaches the renderer.
    for (int i = 0; i < m_iQuadCount; ++i) {
        const LocalQuad& q = m_quads[i];
        for (int c = 0; c < 4; ++c) {
            quad.pos[c] = world.apply(q.pos[c]);
            quad.uv[c] = q.uv[c];
        }
        renderer.drawQuad(m_pTexture, m_blend, quad);
    }
}
