/*
 * Builds small scene trees, renders them through one of three backends and checks what comes out.
 * The null backend gives batch and quad counts, the recording backend keeps batches and quads in
 * draw order, and the software backend paints a surface whose pixels can be probed. Scene
 * coordinates run up from the bottom-left corner while surface rows run down from the top, so each
 * probe's y is the flipped scene y. The fixture clears the autorelease pool after each test, while
 * a backend handed out by softwareFrame has to be deleted by the test that asked for it.
 */
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"
#include "tests/support/allocation_counter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace fixtures;

namespace {

Texture2D* solidTexture(int w, int h, Color4B c) {
    return Texture2D::createWithImage(solidImage(w, h, c));
}

// The bottom-left anchor makes (x, y) the sprite's lower-left corner, so a 10x10 sprite at (20,
// 20) covers 20 to 30 on both axes. Without a parent, z is ignored.
Sprite* spriteAt(Texture2D* texture, float x, float y, int z = 0, Node* parent = nullptr) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setPosition(x, y);
    if (parent != nullptr)
        parent->addChild(s, z);
    return s;
}

class RenderTest : public ::testing::Test {
protected:
    // The tests release none of the nodes or textures they create, so clearing the pool here keeps
    // them from piling up into the next test.
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

} // namespace

TEST_F(RenderTest, TwoHundredSpritesOfOneSheetInABatchNodeAreOneBatch) {
    Texture2D* sheet = solidTexture(64, 64, Color4B::WHITE);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 200);
    for (int i = 0; i < 200; ++i) {
        // The frames cut four 16x16 cells, at x 0, 16, 32 and 48, from the same sheet. Batching
        // has to go by texture, not by rect, for the count of 1 to hold.
        Sprite* s = Sprite::createWithSpriteFrame(
            SpriteFrame::createWithTexture(sheet, Rect((i % 4) * 16.0f, 0, 16, 16)));
        s->setPosition(static_cast<float>(i * 3), static_cast<float>(i % 7));
        batch->addChild(s, i % 5 - 2); // z order mixes them; still one texture
    }
    NullBackend backend;
    Renderer renderer(&backend);
    renderer.render(batch);
    EXPECT_EQ(renderer.getLastBatchCount(), 1);
    EXPECT_EQ(renderer.getLastQuadCount(), 200);
    EXPECT_EQ(backend.getFrameBatchCount(), 1);
    EXPECT_EQ(backend.getFrameQuadCount(), 200);
}

TEST_F(RenderTest, BatchesFollowRunsOfEqualTextureAndBlend) {
    Texture2D* a = solidTexture(2, 2, Color4B::WHITE);
    Texture2D* b = solidTexture(2, 2, Color4B::WHITE);
    BlendFunc additive{BlendFunc::Additive};
    // A batch ends where texture or blend differs from the quad before, so the order counts and
    // not the number of textures: "aba" takes 3 batches for 2 textures, and "aAa" takes 3 because
    // the additive sprite breaks the run. The empty string leaves a bare root node, which draws
    // nothing.
    const struct {
        const char* order; // a/b: texture; A: texture a drawn additive
        int batches;
    } cases[] = {{"aaa", 1}, {"aab", 2}, {"aba", 3}, {"abab", 4}, {"aAa", 3}, {"", 0}};
    for (const auto& c : cases) {
        Node* root = Node::create();
        for (const char* p = c.order; *p != '\0'; ++p) {
            // Equal z keeps the sprites in the order they were added, so the string is also the
            // draw order.
            Sprite* s = spriteAt(*p == 'b' ? b : a, 0, 0, 0, root);
            if (*p == 'A')
                s->setBlendFunc(additive);
        }
        NullBackend backend;
        Renderer renderer(&backend);
        renderer.render(root);
        EXPECT_EQ(renderer.getLastBatchCount(), c.batches) << c.order;
        EXPECT_EQ(renderer.getLastQuadCount(), static_cast<int>(std::strlen(c.order))) << c.order;
    }
}

// Quads wholly outside the output are dropped without ending a batch; one that only touches
// the output by a part is drawn, and what is drawn keeps its order.
TEST_F(RenderTest, QuadsWhollyOutsideTheOutputAreNotDrawnAndDoNotSplitBatches) {
    Texture2D* a = solidTexture(10, 10, Color4B::WHITE);
    Texture2D* b = solidTexture(10, 10, Color4B::WHITE);
    // The sprites are 10x10 and the output is 200x200. At x = -10 the sprite spans -10 to 0 and
    // merely touches the edge, so it is dropped; at -9 one column is inside and it is drawn. Once
    // b is dropped, the two a quads become neighbours and share a batch, hence 1 batch and 2 quads
    // instead of 3 and 3.
    const struct {
        const char* what;
        float bx, by; // where the b sprite sits, between two a sprites at (20, 20) and (40, 40)
        int batches;
        int quads;
    } cases[] = {
        {"on screen", 100, 100, 3, 3},
        {"left of it", -10, 100, 1, 2},
        {"right of it", 200, 100, 1, 2},
        {"below it", 100, -10, 1, 2},
        {"above it", 100, 200, 1, 2},
        {"far away", 5000, -3000, 1, 2},
        {"overlapping the left edge", -9, 100, 3, 3},
        {"overlapping the top-right corner", 195, 195, 3, 3},
    };
    for (const auto& c : cases) {
        Node* root = Node::create();
        spriteAt(a, 20, 20, 0, root);
        spriteAt(b, c.bx, c.by, 0, root);
        spriteAt(a, 40, 40, 0, root);
        RecordingBackend backend(Size(200, 200));
        Renderer renderer(&backend);
        renderer.render(root);
        EXPECT_EQ(renderer.getLastBatchCount(), c.batches) << c.what;
        EXPECT_EQ(renderer.getLastQuadCount(), c.quads) << c.what;
        auto quads = backend.quads();
        // This has to be an ASSERT, because front() and back() below are undefined on an empty
        // vector.
        ASSERT_EQ(static_cast<int>(quads.size()), c.quads) << c.what;
        // The first corner of a quad equals the sprite's position here, so these two checks show
        // that the a sprites keep their order around whatever happens to b.
        EXPECT_EQ(quads.front().pos[0], Vec2(20, 20)) << c.what;
        EXPECT_EQ(quads.back().pos[0], Vec2(40, 40)) << c.what;
    }
}

TEST_F(RenderTest, DrawsNegativeZChildrenFirstThenTheNodeThenTheRest) {
    // Each sprite has its own texture, so the batches name the order.
    Texture2D* tex[6];
    for (Texture2D*& t : tex)
        t = solidTexture(1, 1, Color4B::WHITE);
    Sprite* parent = spriteAt(tex[0], 0, 0);
    spriteAt(tex[1], 0, 0, 2, parent);
    spriteAt(tex[2], 0, 0, -1, parent);
    spriteAt(tex[3], 0, 0, 0, parent);
    spriteAt(tex[4], 0, 0, -5, parent);
    Sprite* hidden = spriteAt(tex[5], 0, 0, 1, parent);
    hidden->setVisible(false);
    // It shares tex[5] with its hidden parent, so drawing either of them would add an unexpected
    // entry to the order.
    spriteAt(tex[5], 0, 0, 0, hidden); // under an invisible parent: not drawn either

    RecordingBackend backend;
    Renderer renderer(&backend);
    renderer.render(parent);
    std::vector<Texture2D*> order;
    for (const auto& batch : backend.batches)
        order.push_back(batch.texture);
    // Sorted by z this reads -5, -1, the parent itself, 0, 2, although the children were added as
    // 2, -1, 0, -5.
    EXPECT_EQ(order, (std::vector<Texture2D*>{tex[4], tex[2], tex[0], tex[3], tex[1]}));
}

TEST_F(RenderTest, SteadyFramesDoNotAllocate) {
    Texture2D* a = solidTexture(4, 4, Color4B::WHITE);
    Texture2D* b = solidTexture(4, 4, Color4B::WHITE);
    Node* root = Node::create();
    // Mixed textures and four z values make the frame sort children and build many batches, so the
    // zero count covers more than a trivial scene.
    for (int i = 0; i < 300; ++i)
        spriteAt(i % 3 == 0 ? b : a, static_cast<float>(i), 0, i % 4, root);
    NullBackend backend;
    Renderer renderer(&backend);
    renderer.render(root); // warm-up: buffers and child order settle
    renderer.render(root);
    // The count is taken after two frames, so growth of buffers during those is not charged to the
    // ten measured ones.
    long before = AllocationCount();
    for (int i = 0; i < 10; ++i)
        renderer.render(root);
    EXPECT_EQ(AllocationCount() - before, 0);
}

namespace {

// Renders `root` into a fresh software surface and answers its pixels.
std::vector<uint8_t> softwareFrame(Node* root, int w, int h, SoftwareBackend** keep = nullptr) {
    auto* backend = new SoftwareBackend(w, h);
    EXPECT_TRUE(backend->isValid());
    Renderer renderer(backend);
    renderer.render(root);
    SDL_Surface* s = backend->getSurface();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be larger than w * 4, and just the w * 4 visible
        // bytes are copied. Padding bytes would otherwise get into the comparison between runs.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        pixels.insert(pixels.end(), row, row + s->w * 4);
    }
    if (keep != nullptr)
        *keep = backend;
    else
        delete backend;
    return pixels;
}

} // namespace

TEST_F(RenderTest, SoftwareFramesAreIdenticalAcrossRuns) {
    // Each call builds a new tree and texture, so equal frames cannot come from state left in
    // shared nodes. Rotation, fractional scale and partial opacity bring in the rounding that
    // could differ between runs.
    auto scene = [] {
        Node* root = Node::create();
        Texture2D* gradient = Texture2D::createWithImage(makeImage(8, 8, [](int x, int y) {
            return Color4B(static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 90, 200);
        }));
        for (int i = 0; i < 12; ++i) {
            Sprite* s = spriteAt(gradient, 5.0f + i * 4.3f, 3.0f + i * 2.7f, i % 3, root);
            s->setRotation(i * 17.0f);
            s->setScale(1.0f + i * 0.25f);
            s->setOpacity(static_cast<uint8_t>(100 + i * 10));
        }
        return root;
    };
    std::vector<uint8_t> first = softwareFrame(scene(), 64, 48);
    std::vector<uint8_t> second = softwareFrame(scene(), 64, 48);
    EXPECT_EQ(first, second);
    // And the frame is not blank.
    EXPECT_NE(std::count(first.begin(), first.end(), 0), static_cast<long>(first.size()) * 3 / 4);
}

TEST_F(RenderTest, PixelsShowColoursOrientationTintAndOpacityCascade) {
    Texture2D* white = solidTexture(4, 4, Color4B::WHITE);
    Texture2D* red = solidTexture(4, 4, Color4B(255, 0, 0, 255));
    Node* root = Node::create();
    spriteAt(red, 0, 0, 0, root);                                  // bottom-left corner
    spriteAt(white, 28, 0, 0, root)->setColor(Color3B(0, 0, 255)); // tinted blue
    Node* faded = Node::create();
    faded->setOpacity(128);
    root->addChild(faded);
    spriteAt(white, 0, 12, 0, faded); // half through the parent
    Node* solo = Node::create();
    solo->setOpacity(128);
    solo->setCascadeOpacityEnabled(false);
    root->addChild(solo);
    spriteAt(white, 28, 12, 0, solo); // parent's opacity kept out

    SoftwareBackend* backend = nullptr;
    softwareFrame(root, 32, 16, &backend);
    // The surface is 16 rows high, so a sprite at scene y 0 to 4 fills rows 12 to 15 and one at y
    // 12 to 16 fills rows 0 to 3. White at opacity 128 over black gives 255 * 128 / 255 = 128.
    const struct {
        int x, y; // surface pixels, y down
        Color4B expected;
    } probes[] = {
        {1, 14, Color4B(255, 0, 0, 255)}, // y-up world: the red sprite is at the bottom
        {30, 14, Color4B(0, 0, 255, 255)},
        {15, 8, Color4B(0, 0, 0, 255)}, // clear colour between sprites
        {1, 2, Color4B(128, 128, 128, 255)},
        {30, 2, Color4B(255, 255, 255, 255)},
    };
    for (const auto& p : probes) {
        Color4B c = backend->getPixel(p.x, p.y);
        // The tolerance of 1 leaves room for rounding in the blend. Alpha is not compared.
        EXPECT_NEAR(c.r, p.expected.r, 1) << p.x << "," << p.y;
        EXPECT_NEAR(c.g, p.expected.g, 1) << p.x << "," << p.y;
        EXPECT_NEAR(c.b, p.expected.b, 1) << p.x << "," << p.y;
    }
    delete backend;
}

TEST_F(RenderTest, RotatedFlippedAndStretchedSpritesShowTheRightTexels) {
    // The sheet holds an 8x4 picture (red left half, green right half) turned clockwise into
    // a 4x8 region: red on top, green below.
    Texture2D* sheet = Texture2D::createWithImage(makeImage(4, 8, [](int, int y) {
        return y < 4 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    }));
    Node* root = Node::create();
    // The rect gives the upright size, 8x4, while the flag says the texels lie turned in the
    // sheet, where they take up 4x8.
    Sprite* turned = Sprite::createWithSpriteFrame(
        SpriteFrame::create(sheet, Rect(0, 0, 8, 4), true, Vec2::ZERO, Size(8, 4)));
    turned->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    turned->setScale(2); // 16x8 pixels at the bottom-left
    root->addChild(turned);
    // The upright picture (red left, green right), mirrored.
    Texture2D* upright = Texture2D::createWithImage(makeImage(8, 4, [](int x, int) {
        return x < 4 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    }));
    Sprite* mirrored = spriteAt(upright, 16, 0, 0, root);
    mirrored->setFlippedX(true);
    mirrored->setScale(2);
    // A 2x1 texture (blue, white) shown in a 12-texel-wide rect: white repeats rightwards.
    Texture2D* edge = Texture2D::createWithImage(makeImage(
        2, 1, [](int x, int) { return x == 0 ? Color4B(0, 0, 255, 255) : Color4B::WHITE; }));
    // At scale 2 the 12x1 rect covers 24x2 pixels, starting at scene y 8, which is surface rows 6
    // and 7.
    Sprite* wide = spriteAt(edge, 0, 8, 0, root);
    wide->setTextureRect(Rect(0, 0, 12, 1));
    wide->setScale(2);

    SoftwareBackend* backend = nullptr;
    softwareFrame(root, 32, 16, &backend);
    // Halving the offset into a sprite gives the texel: x 13 is texel 6 of the turned picture,
    // which is green. In the mirrored one x 18 is offset 2, texel 1, which the flip swaps with
    // texel 6. In the wide one x 10 is texel 5, beyond the 2-texel texture, so the edge colour
    // shows; x 25 lies past its 24 pixels.
    const struct {
        int x, y; // surface pixels, y down
        Color4B expected;
    } probes[] = {
        {2, 12, Color4B(255, 0, 0, 255)},  // turned picture's left: red
        {13, 12, Color4B(0, 255, 0, 255)}, // its right: green
        {18, 12, Color4B(0, 255, 0, 255)}, // mirrored: green on the left
        {29, 12, Color4B(255, 0, 0, 255)}, {0, 6, Color4B(0, 0, 255, 255)}, {10, 6, Color4B::WHITE},
        {22, 6, Color4B::WHITE},           {25, 6, Color4B(0, 0, 0, 255)}, // past the rect
    };
    for (const auto& p : probes)
        EXPECT_EQ(backend->getPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    delete backend;
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLastFrame) {
    TempDir dir;
    Node* root = Node::create();
    spriteAt(solidTexture(3, 3, Color4B(10, 200, 30, 255)), 0, 0, 0, root);
    SoftwareBackend* backend = nullptr;
    softwareFrame(root, 8, 6, &backend);
    ASSERT_TRUE(backend->saveScreenshot(dir / "shot.png"));
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order as r, g, b, a on any platform, so the bytes can be read by index
    // whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 8);
    EXPECT_EQ(rgba->h, 6);
    // Row 5 is the last of 6, so its first pixel belongs to the sprite in the bottom-left corner.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 5 * rgba->pitch;
    EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), Color4B(10, 200, 30, 255));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // Capturing starts after the successful save, so the logged lines can only come from the
    // failing one.
    LogCapture log;
    EXPECT_FALSE(backend->saveScreenshot(dir / "no/such/folder/shot.png"));
    EXPECT_FALSE(log.lines().empty());
    delete backend;
}
