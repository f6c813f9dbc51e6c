/*
 * Checks where sprites put their corners and texture coordinates by drawing them into a
 * RecordingBackend and reading the quads back. A fixture builds one 32x16 sheet with a trimmed and
 * a turned frame and registers both by name, so sprites can be made from the frame or from its
 * name. Positions are in world space with y up, while texture coordinates run from the top of the
 * picture down. In a quad, corner 0 is bottom-left, 1 bottom-right, 2 top-left and 3 top-right.
 */
#include "engine/render/renderer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Room for float rounding; the compared values are positions in points and coordinates from 0 to
// 1.
constexpr float kEps = 1e-4f;

// Compares by component with a label, so a failure says which corner and which axis is off.
void expectNear(const Vec2& a, const Vec2& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
}

// The frames mirror those of the sheet sample in the sprite sheet tests but are created directly,
// so no file or plist is involved.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sheet = Texture2D::createWithImage(solidImage(32, 16, Color4B::WHITE));
        // A 10x6 picture trimmed out of 16x12, and a 8x4 one stored turned on its side.
        m_trimmed =
            SpriteFrame::create(m_sheet, Rect(2, 4, 10, 6), false, Vec2(1, -2), Size(16, 12));
        // The rect gives the upright size of 8x4; in the texture the frame occupies 4x8 texels
        // from (20, 0).
        m_turned = SpriteFrame::create(m_sheet, Rect(20, 0, 8, 4), true, Vec2::ZERO, Size(8, 4));
        SpriteFrameCache::getInstance()->addSpriteFrame(m_trimmed, "trimmed.psd");
        SpriteFrameCache::getInstance()->addSpriteFrame(m_turned, "turned.psd");
    }
    // Frames registered by name would otherwise still be found in the next test. The pool goes
    // last, after the cache has dropped its references.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }

    // Draws `node` alone and answers its quads.
    std::vector<RecordingBackend::WorldQuad> drawn(Node* node) {
        Renderer renderer(&m_backend);
        // The node is the root of the frame, so the quads come from it and its children alone. The
        // backend forgets the previous frame when a new one begins, which lets a test draw
        // repeatedly.
        renderer.render(node);
        return m_backend.quads();
    }

    RecordingBackend m_backend;
    Texture2D* m_sheet = nullptr;
    SpriteFrame* m_trimmed = nullptr;
    SpriteFrame* m_turned = nullptr;
};

} // namespace

// The content size stays 16x12 though 10x6 texels are drawn. With the content centre at (100, 100)
// and the offset (1, -2), the drawn part is centred on (101, 98) and spans (96, 95) to (106, 101).
TEST_F(SpriteTest, TrimmedFrameKeepsTheOriginalSizeAndSitsAtItsOffset) {
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.psd");
    EXPECT_EQ(s->getContentSize(), Size(16, 12));
    EXPECT_EQ(s->getTexture(), m_sheet);
    EXPECT_EQ(s->getTextureRect(), Rect(2, 4, 10, 6));
    s->setPosition(100, 100); // anchor in the middle: the content spans (92, 94)-(108, 106)
    auto quads = drawn(s);
    ASSERT_EQ(quads.size(), 1u);
    expectNear(quads[0].pos[0], Vec2(96, 95), "bottom-left");
    expectNear(quads[0].pos[3], Vec2(106, 101), "top-right");
    // The bottom edge has the larger v: the rect starts at row 4 and is 6 high, so its bottom lies
    // at 10 of 16.
    expectNear(quads[0].uv[0], Vec2(2 / 32.0f, 10 / 16.0f), "uv bottom-left");
    expectNear(quads[0].uv[3], Vec2(12 / 32.0f, 4 / 16.0f), "uv top-right");

    // Flipping mirrors the picture and its trim offset.
    s->setFlippedX(true);
    quads = drawn(s);
    expectNear(quads[0].pos[0], Vec2(104, 95), "flipped bottom-left");
    expectNear(quads[0].pos[3], Vec2(94, 101), "flipped top-right");
}

// Going right by 8 in the picture means going down 8 rows in the texture, and going up by 4 means
// going right 4 columns. Corner 0 is therefore the top-left texel corner of the region and corner
// 3 its bottom-right.
TEST_F(SpriteTest, RotatedFrameMapsItsCornersToTheTurnedTexels) {
    Sprite* s = Sprite::createWithSpriteFrame(m_turned);
    EXPECT_EQ(s->getContentSize(), Size(8, 4));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    auto quads = drawn(s);
    ASSERT_EQ(quads.size(), 1u);
    // The texture holds the picture turned clockwise in a 4x8 region at (20, 0).
    const Vec2 pos[4] = {{0, 0}, {8, 0}, {0, 4}, {8, 4}};
    const Vec2 uv[4] = {
        {20 / 32.f, 0}, {20 / 32.f, 8 / 16.f}, {24 / 32.f, 0}, {24 / 32.f, 8 / 16.f}};
    for (int c = 0; c < 4; ++c) {
        expectNear(quads[0].pos[c], pos[c], "position");
        expectNear(quads[0].uv[c], uv[c], "uv");
    }
}

// The rect is cut at the texture's edges, and the pieces multiply: (-1,-1,4,4) on a 2x2 texture
// splits into -1..0, 0..2 and 2..3 on both axes, giving 3 x 3 = 9 quads.
TEST_F(SpriteTest, TextureRectPastTheTextureIsSplitSoEdgesRepeat) {
    Texture2D* tiny = Texture2D::createWithImage(solidImage(2, 2, Color4B::WHITE));
    const struct {
        Rect rect;
        size_t quads;
    } cases[] = {
        {Rect(0, 0, 2, 2), 1},   // exactly the texture
        {Rect(0, 0, 20, 8), 4},  // a full-screen rect on a tiny texture
        {Rect(-2, 0, 4, 2), 2},  // starts before the left edge
        {Rect(-1, -1, 4, 4), 9}, // past every edge
        {Rect(5, 5, 3, 3), 1},   // wholly outside: one edge texel
    };
    for (const auto& c : cases) {
        Sprite* s = Sprite::createWithTexture(tiny);
        s->setTextureRect(c.rect);
        // Puts the rect's corner at the origin. With the middle anchor, pieces left of or below
        // the origin would be off screen and would not be drawn, and the count would be wrong.
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        EXPECT_EQ(s->getContentSize(), c.rect.size);
        auto quads = drawn(s);
        ASSERT_EQ(quads.size(), c.quads) << c.rect.origin.x << "," << c.rect.size.width;
        // The areas have to add up to the rect: for 20x8 the four pieces give 4 + 36 + 12 + 108 =
        // 160. Together with the quad count this catches gaps and overlaps.
        float area = 0;
        for (const auto& q : quads) {
            area += (q.pos[3].x - q.pos[0].x) * (q.pos[3].y - q.pos[0].y);
            // Coordinates stay within the texture even for pieces beyond it, because those repeat
            // an edge texel instead of relying on wrapping.
            for (const Vec2& uv : q.uv) {
                EXPECT_GE(uv.x, 0.0f);
                EXPECT_LE(uv.x, 1.0f);
                EXPECT_GE(uv.y, 0.0f);
                EXPECT_LE(uv.y, 1.0f);
            }
        }
        EXPECT_NEAR(area, c.rect.size.width * c.rect.size.height, 1e-3) << "covers the rect";
    }
}

// An unknown name is logged and yields a usable sprite without a texture, not a null pointer, so
// callers may go on using it.
TEST_F(SpriteTest, UnknownFrameNamesLeaveAnEmptySpriteThatDrawsNothing) {
    LogCapture log;
    Sprite* missing = Sprite::createWithSpriteFrameName("nowhere.psd");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.contains("nowhere.psd"));
    EXPECT_EQ(missing->getTexture(), nullptr);
    EXPECT_EQ(missing->getSpriteFrame(), nullptr);
    EXPECT_TRUE(drawn(missing).empty());

    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.psd");
    // An unknown name also clears the frame shown before; the old picture does not linger. A known
    // name brings the sprite back.
    s->setSpriteFrame("nowhere.psd");
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_TRUE(drawn(s).empty());
    s->setSpriteFrame("turned.psd");
    EXPECT_TRUE(s->isFrameDisplayed(m_turned));
    EXPECT_EQ(drawn(s).size(), 1u);
    EXPECT_TRUE(drawn(Sprite::create("no/such/file.png")).empty());
}

// getSpriteFrame makes a frame on demand for a sprite built from a texture and rect. Once a frame
// has been set, that same object is returned.
TEST_F(SpriteTest, AFrameIsMadeFromTextureAndRectWhenNoneWasGiven) {
    Sprite* s = Sprite::createWithTexture(m_sheet, Rect(4, 4, 8, 8));
    SpriteFrame* frame = s->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), m_sheet);
    EXPECT_EQ(frame->getRect(), Rect(4, 4, 8, 8));
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    s->setSpriteFrame(m_trimmed);
    EXPECT_FALSE(s->isFrameDisplayed(frame));
    EXPECT_EQ(s->getSpriteFrame(), m_trimmed);
}

// Of the four children, the trimmed sprite and the empty one are taken; the sprite of another
// texture and the label are refused with one log line apiece.
TEST_F(SpriteTest, BatchNodeTakesOnlySpritesOfItsTexture) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(m_sheet);
    ASSERT_NE(batch, nullptr);
    Texture2D* other = Texture2D::createWithImage(solidImage(2, 2, Color4B::WHITE));
    LogCapture log;
    batch->addChild(Sprite::createWithSpriteFrameName("trimmed.psd"));
    batch->addChild(Sprite::create(), 3); // empty: given a frame later
    batch->addChild(Sprite::createWithTexture(other), 1, 7);
    batch->addChild(Label::create());
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    // Counted before the failing create below, which may log a line of its own.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);
}

// Frames are described in texels and sprites measured in points. At scale 2 the rect (4,8,20,12)
// becomes (2,4,10,6), the offset (2,-4) becomes (1,-2) and 32x24 becomes 16x12.
TEST_F(SpriteTest, ContentScaleTurnsTexelsIntoPoints) {
    // Art drawn at twice its size: a 64x32-texel sheet is 32x16 points.
    Texture2D* sheet = Texture2D::createWithImage(solidImage(64, 32, Color4B::WHITE));
    sheet->setContentScale(2);
    EXPECT_EQ(sheet->getContentSize(), Size(32, 16));
    SpriteFrame* frame =
        SpriteFrame::create(sheet, Rect(4, 8, 20, 12), false, Vec2(2, -4), Size(32, 24));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(s->getContentSize(), Size(16, 12));
    EXPECT_EQ(s->getTextureRect(), Rect(2, 4, 10, 6));
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    auto quads = drawn(s);
    ASSERT_EQ(quads.size(), 1u);
    // The content centre is (8, 6) with the anchor at the bottom left. Adding the offset gives (9,
    // 4), and half of 10x6 to either side gives (4, 1) to (14, 7).
    expectNear(quads[0].pos[0], Vec2(4, 1), "bottom-left");
    expectNear(quads[0].pos[3], Vec2(14, 7), "top-right");
    // Texture coordinates are unaffected by the scale: row 8 + 12 = 20 of 32 texels.
    expectNear(quads[0].uv[0], Vec2(4 / 64.0f, 20 / 32.0f), "uv bottom-left");

    Sprite* whole = Sprite::createWithTexture(sheet);
    EXPECT_EQ(whole->getContentSize(), Size(32, 16));
    // A frame made from the sprite is converted back to texels, 64x32 and not 32x16.
    EXPECT_EQ(whole->getSpriteFrame()->getRect(), Rect(0, 0, 64, 32));

    // Stretching repeats the edge texel's centre: a quarter in on a 2-texel, 1-point texture.
    Texture2D* tiny = Texture2D::createWithImage(solidImage(2, 2, Color4B::WHITE));
    tiny->setContentScale(2);
    Sprite* fill = Sprite::createWithTexture(tiny);
    fill->setTextureRect(Rect(0, 0, 4, 4));
    fill->setPosition(Vec2(50, 50)); // on screen: quads outside the output are not drawn
    quads = drawn(fill);
    ASSERT_EQ(quads.size(), 4u);
    // The second quad lies right of the texture and repeats its last column, whose centre is (1 +
    // 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(quads[1].uv[1].x, 0.75f);
}
