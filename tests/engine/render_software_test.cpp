#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"
#include "tests/support/allocation_counter.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fixtures;

namespace {

class SoftwareRenderTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

Sprite* spriteAt(Texture2D* texture, float x, float y, Node* parent) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setPosition(x, y);
    parent->addChild(s);
    return s;
}

std::vector<uint8_t> pixelsOf(const SoftwareBackend& backend) {
    const SDL_Surface* s = backend.getSurface();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        pixels.insert(pixels.end(), row, row + s->w * 4);
    }
    return pixels;
}

// Every texel its own colour, some of them half transparent, so a wrong texel shows.
Texture2D* patternTexture(int w, int h) {
    return Texture2D::createWithImage(makeImage(w, h, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                       static_cast<uint8_t>((x ^ y) * 3), (x / 16 + y / 16) % 3 == 0 ? 128 : 255);
    }));
}

} // namespace

// A big picture shown smaller, frame after frame, is drawn from a scaled copy after its first
// frame. The copy must show exactly the texels the picture shows wherever it stands: frames
// with copies and without are the same, pixel for pixel, while it moves by fractions of a
// pixel, is mirrored, or fades.
TEST_F(SoftwareRenderTest, ScaledCopiesLeaveEveryFrameAsItWouldBeWithoutThem) {
    Texture2D* picture = patternTexture(300, 200);
    Node* root = Node::create();
    Sprite* plain = spriteAt(picture, 0.0f, 0.0f, root);
    plain->setScale(0.7f);
    Sprite* mirrored = spriteAt(picture, 60.0f, 30.0f, root);
    mirrored->setScaleX(0.55f);
    mirrored->setScaleY(0.8f);
    mirrored->setFlippedX(true);
    Sprite* enlarged = spriteAt(picture, -40.0f, 80.0f, root); // partly off the output
    enlarged->setScale(1.3f);

    SoftwareBackend withCopies(240, 180);
    SoftwareBackend without(240, 180);
    without.setScaledCopiesEnabled(false);
    Renderer a(&withCopies);
    Renderer b(&without);
    for (int frame = 0; frame < 12; ++frame) {
        plain->setPositionX(-0.37f * static_cast<float>(frame));
        mirrored->setPositionY(30.0f + 0.61f * static_cast<float>(frame));
        enlarged->setPositionX(-40.0f + 1.13f * static_cast<float>(frame));
        if (frame >= 8)
            plain->setOpacity(static_cast<uint8_t>(255 - frame * 10));
        a.render(root);
        b.render(root);
        ASSERT_EQ(pixelsOf(withCopies), pixelsOf(without)) << "frame " << frame;
    }
}

// Drawn into a caller's surface (a window's) of either byte order, every frame has the pixels
// of a frame drawn into the backend's own: scaled copies, mirrored, turned and stretched
// sprites, every blend mode, tinted, fading, one colour over a big area, opaque rows copied
// whole. Other layouts are
// refused and leave the backend drawing where it did.
TEST_F(SoftwareRenderTest, DrawsTheSamePixelsIntoASurfaceOfEitherByteOrder) {
    Texture2D* picture = patternTexture(300, 200);
    Texture2D* small = patternTexture(20, 12);
    Texture2D* opaque = Texture2D::createWithImage(makeImage(200, 150, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, 255);
    }));
    Texture2D* white = Texture2D::createWithImage(solidImage(1, 1, Color4B::WHITE));
    Node* root = Node::create();
    Sprite* background = spriteAt(opaque, 0.0f, 0.0f, root);
    background->setScale(1.25f);
    Sprite* plain = spriteAt(picture, 0.0f, 0.0f, root);
    plain->setScale(0.7f);
    Sprite* mirrored = spriteAt(picture, 60.0f, 30.0f, root);
    mirrored->setScale(0.55f);
    mirrored->setFlippedX(true);
    Sprite* turned = spriteAt(small, 120.0f, 40.0f, root);
    turned->setRotation(33.0f);
    turned->setScale(2.5f);
    Sprite* added = spriteAt(small, 30.0f, 100.0f, root);
    added->setBlendFunc(BlendFunc{BlendFunc::Additive});
    added->setScale(3.0f);
    added->setColor(Color3B(200, 90, 40));
    Sprite* replacing = spriteAt(small, 180.0f, 120.0f, root);
    replacing->setBlendFunc(BlendFunc{BlendFunc::Opaque});
    Sprite* fade = spriteAt(white, 10.0f, 10.0f, root);
    fade->setScale(150.0f);
    fade->setColor(Color3B(250, 20, 120));
    // Texture coordinates that do not change across it: one colour worked out for the area.
    Sprite* flat = spriteAt(white, 100.0f, 5.0f, root);
    flat->setTextureRect(Rect(0.0f, 0.0f, 1e-4f, 1e-4f));
    flat->setScale(1.2e6f);
    flat->setOpacity(150);
    flat->setColor(Color3B(255, 40, 0));

    SoftwareBackend own(240, 180);
    Renderer reference(&own);
    reference.setClearColor(Color4B(30, 60, 90, 255));
    const struct {
        const char* name;
        uint32_t format;
        bool taken;
    } cases[] = {
        {"R, G, B, A bytes", SDL_PIXELFORMAT_RGBA32, true},
        {"B, G, R, A bytes", SDL_PIXELFORMAT_ARGB8888, true},
        {"B, G, R and an unused byte (X11)", SDL_PIXELFORMAT_RGB888, true},
        {"A, B, G, R bytes", SDL_PIXELFORMAT_RGBA8888, false},
        {"16 bits", SDL_PIXELFORMAT_RGB565, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 180, 32, c.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        auto backend = std::make_unique<SoftwareBackend>(240, 180);
        ASSERT_EQ(backend->drawInto(surface), c.taken);
        EXPECT_EQ(backend->getSurface() == surface, c.taken);
        Renderer renderer(backend.get());
        renderer.setClearColor(Color4B(30, 60, 90, 255));
        for (int frame = 0; frame < 6; ++frame) {
            plain->setPositionX(-0.37f * static_cast<float>(frame));
            fade->setOpacity(static_cast<uint8_t>(40 + 30 * frame));
            added->setOpacity(static_cast<uint8_t>(255 - 20 * frame));
            reference.render(root);
            renderer.render(root);
            int differ = 0;
            for (int y = 0; y < 180; ++y)
                for (int x = 0; x < 240; ++x) {
                    const Color4B want = own.getPixel(x, y);
                    differ += backend->getPixel(x, y) != want;
                    if (c.taken) {
                        // What the display shows: the surface's own pixel as its format reads.
                        const auto* p = static_cast<const uint8_t*>(surface->pixels) +
                                        y * surface->pitch + x * 4;
                        uint8_t r = 0, g = 0, b = 0;
                        SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), surface->format, &r, &g,
                                   &b);
                        differ += Color3B(r, g, b) != Color3B(want.r, want.g, want.b);
                    }
                }
            EXPECT_EQ(differ, 0) << "frame " << frame;
        }
        backend.reset(); // before the surface it draws into
        SDL_FreeSurface(surface);
    }
}

// Neighbours sharing an edge at any fraction of a pixel cover every pixel of the row once:
// no seam between them, no pixel blended twice.
TEST_F(SoftwareRenderTest, NeighboursCoverEachPixelOnceAtAnyFraction) {
    Texture2D* white = Texture2D::createWithImage(solidImage(10, 4, Color4B::WHITE));
    const struct {
        float x;
        float scale;
    } cases[] = {{3.0f, 1.0f}, {3.25f, 1.0f}, {3.5f, 1.0f}, {3.75f, 1.0f},
                 {2.3f, 0.7f}, {4.9f, 1.45f}, {1.5f, 2.05f}};
    for (const auto& c : cases) {
        Node* root = Node::create();
        const float width = 10.0f * c.scale;
        for (int k = 0; k < 3; ++k) {
            Sprite* s = spriteAt(white, c.x + width * static_cast<float>(k), 0.0f, root);
            s->setScaleX(c.scale);
            s->setOpacity(128);
        }
        SoftwareBackend backend(64, 4);
        Renderer renderer(&backend);
        renderer.render(root);
        int first = -1;
        int last = -1;
        for (int x = 0; x < 64; ++x) {
            const Color4B p = backend.getPixel(x, 2);
            if (p.r == 0)
                continue;
            EXPECT_EQ(p.r, 128) << "x " << x << " at " << c.x << " scale " << c.scale;
            if (first < 0)
                first = x;
            EXPECT_EQ(last, x - 1 < first ? -1 : x - 1) << "gap before x " << x;
            last = x;
        }
        // The run spans the three of them, rounded at the pixel centres.
        EXPECT_NEAR(last - first + 1, 3.0f * width, 1.0f) << c.x << " scale " << c.scale;
    }
}

// One colour over a whole area (a fade, a stretched edge texel) is blended as SDL blends it,
// for a stretched one-texel texture and for a texture drawn texel by texel alike; fully
// transparent paint draws nothing except where the blend replaces what is there.
TEST_F(SoftwareRenderTest, BlendModesAndTransparentPaint) {
    const struct {
        const char* name;
        BlendFunc::Mode mode;
        Color4B texel;
        uint8_t opacity;
        Color4B expected; // over the grey clear colour (100, 100, 100, 255)
    } cases[] = {
        {"black at half over grey", BlendFunc::Alpha, Color4B(0, 0, 0, 255), 128,
         Color4B(49, 49, 49, 255)},
        {"invisible fade", BlendFunc::Alpha, Color4B(0, 0, 0, 255), 0, Color4B(100, 100, 100, 255)},
        {"opaque texel", BlendFunc::Alpha, Color4B(10, 20, 30, 255), 255, Color4B(10, 20, 30, 255)},
        {"additive red at half", BlendFunc::Additive, Color4B(255, 0, 0, 255), 128,
         Color4B(228, 100, 100, 255)},
        {"additive saturates", BlendFunc::Additive, Color4B(255, 200, 0, 255), 255,
         Color4B(255, 255, 100, 255)},
        {"replacing, even when transparent", BlendFunc::Opaque, Color4B(200, 40, 0, 255), 0,
         Color4B(200, 40, 0, 0)},
    };
    for (const auto& c : cases) {
        for (int texels : {1, 4}) {
            Node* root = Node::create();
            Texture2D* texture = Texture2D::createWithImage(solidImage(texels, texels, c.texel));
            Sprite* s = spriteAt(texture, 0.0f, 0.0f, root);
            s->setScale(8.0f / static_cast<float>(texels));
            s->setOpacity(c.opacity);
            s->setBlendFunc(BlendFunc{c.mode});
            SoftwareBackend backend(8, 8);
            Renderer renderer(&backend);
            renderer.setClearColor(Color4B(100, 100, 100, 255));
            renderer.render(root);
            const Color4B p = backend.getPixel(4, 4);
            EXPECT_EQ(p, c.expected) << c.name << ", " << texels << " texels";
        }
    }
}

// A turned quad of one colour (a stretched texel, a plain rectangle) keeps its shape: its
// texture coordinates do not change across it, yet it is not drawn as its bounding box.
TEST_F(SoftwareRenderTest, TurnedOneColourQuadsKeepTheirShape) {
    Texture2D* texel = Texture2D::createWithImage(solidImage(1, 1, Color4B(255, 0, 0, 255)));
    Node* root = Node::create();
    Sprite* diamond = Sprite::createWithTexture(texel);
    diamond->setTextureRect(Rect(0.0f, 0.0f, 20.0f, 20.0f)); // the texel stretched
    diamond->setPosition(16.0f, 16.0f); // centred: its corners touch the middle of each side
    diamond->setRotation(45.0f);
    root->addChild(diamond);
    SoftwareBackend backend(32, 32);
    Renderer renderer(&backend);
    renderer.render(root);
    EXPECT_EQ(backend.getPixel(16, 16), Color4B(255, 0, 0, 255)) << "the middle";
    EXPECT_EQ(backend.getPixel(4, 4), Color4B(0, 0, 0, 255)) << "a corner of the bounding box";
    EXPECT_EQ(backend.getPixel(28, 28), Color4B(0, 0, 0, 255)) << "the opposite corner";
}

// Scaled copies are made once and their storage kept: steady frames of a moving, scaled
// picture and a few sprites allocate nothing.
TEST_F(SoftwareRenderTest, SteadySoftwareFramesDoNotAllocate) {
    Texture2D* picture = patternTexture(300, 200);
    Texture2D* small = Texture2D::createWithImage(solidImage(8, 8, Color4B(0, 200, 0, 255)));
    Node* root = Node::create();
    Sprite* background = spriteAt(picture, 0.0f, 0.0f, root);
    background->setScale(0.7f);
    for (int i = 0; i < 20; ++i)
        spriteAt(small, static_cast<float>(i * 9), 40.0f, root)->setRotation(i * 9.0f);
    SoftwareBackend backend(200, 150);
    Renderer renderer(&backend);
    for (int frame = 0; frame < 3; ++frame)
        renderer.render(root);
    const long before = AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        background->setPositionX(-0.4f * static_cast<float>(frame));
        renderer.render(root);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
}
