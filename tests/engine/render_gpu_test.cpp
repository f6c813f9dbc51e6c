/*
 * Draws scenes through the window backends and checks what ends up on screen, how a backend is
 * chosen and how pixels are converted for the window. The window tests run on a hidden SDL window
 * and read its surface back, comparing it with a headless software frame or a known colour. Tests
 * that depend on whether the display has a GPU skip themselves where it does not suit them. The
 * blend test uses a backend over a memory surface instead, so it needs no window.
 */
#include "engine/render/gpu_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend_choice.h"
#include "engine/render/window_software_backend.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace fixtures;

namespace {

// A window on SDL's dummy video driver when no display is set up, so this runs anywhere. The
// dummy driver has no accelerated renderer, only a window surface (XRGB8888).
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver while the subsystem starts, so the variable has to be set
        // before the next call.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The pool is emptied first, so autoreleased nodes and textures go while the window and
        // SDL's video still exist. Backends are locals of the test bodies and are already gone.
        AutoreleasePool::getInstance()->clear();
        // TearDown also runs after a failed assertion in SetUp, when there may be no window.
        if (m_window != nullptr)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
};

// A few sprites over each other: turned, faded, stretched past their texture.
Node* makeScene() {
    Node* root = Node::create();
    // Column 0 is fully transparent and the others range from alpha 128 in row 0 to 198 in row 7,
    // so every visible texel has to be blended with what lies behind it.
    auto pattern = [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 20), 90,
                       static_cast<uint8_t>(x == 0 ? 0 : 128 + y * 10));
    };
    Texture2D* texture = Texture2D::createWithImage(makeImage(8, 8, pattern));
    // The last sprite (k = 3) stands at (46.5, 31.75), turned by 90 degrees, scaled 3.1 times to
    // about 25 pixels and drawn at opacity 105.
    for (int k = 0; k < 4; ++k) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(12.0f + 11.5f * k, 10.0f + 7.25f * k);
        sprite->setRotation(30.0f * k);
        sprite->setScale(1.0f + 0.7f * k);
        sprite->setOpacity(static_cast<uint8_t>(255 - 50 * k));
        root->addChild(sprite);
    }
    return root;
}

// The window's pixels as R, G, B bytes.
std::vector<Color3B> windowPixels(SDL_Window* window) {
    std::vector<Color3B> out;
    // The surface belongs to SDL and must not be freed here. If there is none the result is empty,
    // which is why callers check the size before indexing.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr)
        return out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows start pitch bytes apart, which can be more than the width times 4. SDL_GetRGB
            // then reads the channels by the surface's own format, so their order does not matter
            // here.
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            uint8_t r = 0, g = 0, b = 0;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b);
            out.emplace_back(r, g, b);
        }
    return out;
}

} // namespace

TEST(WindowSoftwareBackend, CopiesRgbaIntoEveryWholeBytePixelLayout) {
    const uint32_t rgba[5] = {0x44332211u, 0xFF0000FFu, 0x00FF0000u, 0x80808080u, 0x01020304u};
    // The masks say where each channel goes. With red at 0x00FF0000, green at 0x0000FF00 and blue
    // at 0x000000FF, 0x44332211 becomes 0x44112233: alpha 0x44 fills the byte that no mask claims.
    struct Case {
        uint32_t r, g, b;
        uint32_t first; // what 0x44332211 (r 0x11, g 0x22, b 0x33, a 0x44) becomes
    };
    const Case cases[] = {
        {0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0x44332211u}, // RGBA bytes: as they are
        {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x44112233u}, // XRGB8888 (X11)
        {0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x11223344u}, // RGBX8888
        {0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0x33221144u}, // BGRX8888
    };
    for (const Case& c : cases) {
        uint32_t out[5] = {};
        ASSERT_TRUE(copyRgbaToPixels(rgba, out, 5, c.r, c.g, c.b));
        EXPECT_EQ(out[0], c.first) << std::hex << c.r;
        for (int i = 0; i < 5; ++i) {
            auto channel = [](uint32_t p, uint32_t mask) {
                // The count of zero bits below the mask is the channel's shift: 16 for 0x00FF0000.
                // It is undefined for a zero mask, and no case has one.
                return (p & mask) >> __builtin_ctz(mask);
            };
            EXPECT_EQ(channel(out[i], c.r), rgba[i] & 0xFFu) << i;
            EXPECT_EQ(channel(out[i], c.g), (rgba[i] >> 8) & 0xFFu) << i;
            EXPECT_EQ(channel(out[i], c.b), (rgba[i] >> 16) & 0xFFu) << i;
        }
    }
    uint32_t out[5] = {};
    EXPECT_FALSE(copyRgbaToPixels(rgba, out, 5, 0xF800u, 0x07E0u, 0x001Fu)); // RGB565
    // Red and green claim the same byte, so this layout is refused although each mask covers a
    // whole byte.
    EXPECT_FALSE(copyRgbaToPixels(rgba, out, 5, 0xFFu, 0xFFu, 0xFF0000u));
}

// With no accelerated renderer (the dummy driver, or no GPU device) the window draws with our
// rasteriser, and a forced GPU falls back to it; the window shows exactly the headless frame.
TEST_F(WindowBackendTest, WithoutAGpuTheWindowShowsTheHeadlessFramePixelForPixel) {
    SoftwareBackend headless(64, 48);
    Renderer headlessRenderer(&headless);
    Node* scene = makeScene();
    scene->retain();
    headlessRenderer.render(scene);

    for (WindowRenderer wanted :
         {WindowRenderer::Auto, WindowRenderer::Gpu, WindowRenderer::Software}) {
        LogCapture log;
        WindowBackendChoice choice = createWindowBackend(m_window, wanted, false);
        // Auto is tried first, so a display with a GPU leaves the test here, before a forced GPU
        // could succeed and break the checks below.
        if (wanted == WindowRenderer::Auto && choice.software == nullptr)
            GTEST_SKIP() << "this display has a GPU: " << choice.description;
        ASSERT_NE(choice.backend, nullptr) << choice.description;
        ASSERT_NE(choice.software, nullptr) << choice.description;
        // The software pointer is a second view of the object the choice owns in backend, not
        // another backend.
        EXPECT_EQ(choice.backend.get(), choice.software);
        EXPECT_FALSE(choice.vsync);
        EXPECT_NE(choice.description.find("software rasteriser"), std::string::npos)
            << choice.description;
        EXPECT_EQ(choice.backend->getOutputSize(), Size(64, 48));
        Renderer renderer(choice.backend.get());
        renderer.render(scene);
        const std::vector<Color3B> shown = windowPixels(m_window);
        ASSERT_EQ(shown.size(), 64u * 48u);
        // Differences are counted, so a bad frame gives one failure instead of up to 3072.
        int differ = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const Color4B h = headless.getPixel(x, y);
                // Alpha is left out, because the window's pixels are read back as red, green and
                // blue only.
                differ += shown[y * 64 + x] != Color3B(h.r, h.g, h.b);
            }
        EXPECT_EQ(differ, 0) << static_cast<int>(wanted);
    }
    scene->release();
}

// A window made larger draws its next frame at the new size.
TEST_F(WindowBackendTest, TheSoftwareWindowFollowsTheWindowsSize) {
    WindowSoftwareBackend backend(m_window);
    ASSERT_TRUE(backend.isPresentable());
    Renderer renderer(&backend);
    renderer.setClearColor(Color4B(10, 200, 30, 255));
    // Without a scene the frame is just the clear colour, which is all this test needs.
    renderer.render(nullptr);
    SDL_SetWindowSize(m_window, 100, 70);
    // The new size must show at once, before another frame is drawn.
    EXPECT_EQ(backend.getOutputSize(), Size(100, 70));
    renderer.render(nullptr);
    // The last pixel of 100 x 70 lies outside the old 64 x 48, so it can hold the clear colour
    // only if the backend's own buffer has grown too.
    EXPECT_EQ(backend.getPixel(99, 69), Color4B(10, 200, 30, 255));
    // The surface is fetched again, since SDL replaces a window's surface when its size changes.
    const std::vector<Color3B> shown = windowPixels(m_window);
    ASSERT_EQ(shown.size(), 100u * 70u);
    EXPECT_EQ(shown.back(), Color3B(10, 200, 30));
}

// Names match whole and in lower case. r starts at a value other than the first one parsed, so a
// parse that writes nothing would show. A refused name leaves r alone: after the four bad ones it
// still holds Software.
TEST(WindowRendererNames, ParseAutoGpuAndSoftwareOnly) {
    WindowRenderer r = WindowRenderer::Software;
    EXPECT_TRUE(parseWindowRenderer("auto", r));
    EXPECT_EQ(r, WindowRenderer::Auto);
    EXPECT_TRUE(parseWindowRenderer("gpu", r));
    EXPECT_EQ(r, WindowRenderer::Gpu);
    EXPECT_TRUE(parseWindowRenderer("software", r));
    EXPECT_EQ(r, WindowRenderer::Software);
    for (const char* bad : {"", "GPU", "opengl", "soft"})
        EXPECT_FALSE(parseWindowRenderer(bad, r)) << bad;
    EXPECT_EQ(r, WindowRenderer::Software);
}

// Only where an accelerated renderer exists (a display with a GPU driver).
TEST_F(WindowBackendTest, AGpuDrawsFramesAndKeepsNoCpuCopyOfFilePictures) {
    LogCapture log;
    GpuBackend backend(m_window, false);
    // On a machine without an accelerated renderer the backend reports itself invalid, and the
    // test is skipped, not failed.
    if (!backend.isValid())
        GTEST_SKIP() << "no accelerated renderer here";
    EXPECT_EQ(backend.getOutputSize(), Size(64, 48));
    Renderer renderer(&backend);
    Node* root = Node::create();
    root->retain();
    Texture2D* texture = Texture2D::createWithImage(solidImage(4, 4, Color4B::WHITE));
    root->addChild(Sprite::createWithTexture(texture));
    renderer.render(root);
    EXPECT_EQ(renderer.getLastBatchCount(), 1);
    // Made in memory: nothing to read the pixels again from, so they stay.
    EXPECT_TRUE(texture->hasPixels());
    root->release();
}

TEST_F(WindowBackendTest, WithoutAWindowNothingIsDrawnAndNothingBreaks) {
    LogCapture log;
    GpuBackend backend(nullptr);
    EXPECT_FALSE(backend.isValid());
    EXPECT_TRUE(log.contains("no window"));
    Renderer renderer(&backend);
    Node* root = Node::create();
    root->addChild(
        Sprite::createWithTexture(Texture2D::createWithImage(solidImage(2, 2, Color4B::WHITE))));
    renderer.render(root);
    // The renderer still walks the scene and counts the sprite's quad, though the backend has
    // nothing to draw it on.
    EXPECT_EQ(renderer.getLastQuadCount(), 1);
}

namespace {

// The GPU backend's batch handling on SDL's software renderer over a surface, whose pixels
// can be read back.
class SurfaceBackend : public SdlRenderBackend {
public:
    SurfaceBackend(int w, int h)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        // The surface exists by now because the initialiser list runs before the body. The
        // renderer draws straight into its memory.
        setSdlRenderer(SDL_CreateSoftwareRenderer(m_surface));
        setUnblendedOpaqueTextures(true);
    }
    // The renderer goes first because it draws into the surface. Leaving it to the base destructor
    // would be too late, as that runs after the surface has been freed.
    ~SurfaceBackend() override {
        destroyRenderer();
        SDL_FreeSurface(m_surface);
    }
    // There is no window to present to; the finished frame simply stays in the surface.
    void endFrame() override {}
    // RGBA32 means the bytes R, G, B, A in memory on any machine, so the four bytes copy straight
    // into a colour.
    Color4B pixel(int x, int y) const {
        Color4B c;
        std::memcpy(
            &c, static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4, 4);
        return c;
    }

private:
    SDL_Surface* m_surface;
};

} // namespace

// Only a texture with no transparent texel, drawn at full opacity with alpha blending, skips
// the blend; everything else still shows what is behind it.
TEST(UnblendedOpaqueTextures, SkipTheBlendOnlyWhereNothingBehindCouldShow) {
    const Color4B blue(0, 0, 255, 255);
    const Color4B red(255, 0, 0, 255);
    const Color4B clear(0, 0, 0, 0);
    struct Case {
        const char* name;
        Color4B right; // the texture's right column; the left one is red
        uint8_t opacity;
        BlendFunc::Mode mode;
        Color4B expectedLeft, expectedRight;
    };
    // Each blended case gives a different result if the blend is skipped. At opacity 128, red over
    // blue must give (128, 0, 127), not plain red. Additive red must keep the blue behind it. A
    // clear texel must show blue, so a single one is enough to rule out the shortcut for the whole
    // texture.
    const Case cases[] = {
        {"opaque texture, full opacity", red, 255, BlendFunc::Alpha, red, red},
        {"premultiplied opaque texture", red, 255, BlendFunc::Premultiplied, red, red},
        {"a transparent texel", clear, 255, BlendFunc::Alpha, red, blue},
        {"half opacity", red, 128, BlendFunc::Alpha, Color4B(128, 0, 127, 255),
         Color4B(128, 0, 127, 255)},
        {"additive", red, 255, BlendFunc::Additive, Color4B(255, 0, 255, 255),
         Color4B(255, 0, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceBackend backend(8, 4);
        ASSERT_TRUE(backend.isValid()) << SDL_GetError();
        Renderer renderer(&backend);
        renderer.setClearColor(blue);
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(
            makeImage(2, 1, [&](int x, int) { return x == 0 ? red : c.right; })));
        sprite->setAnchorPoint(Vec2(0, 0));
        // The 2 x 1 texture now fills the 8 x 4 surface: the left texel covers x 0 to 3 and the
        // right one x 4 to 7. The pixels read below, at x 1 and 6, keep away from the border
        // between them.
        sprite->setScale(4.0f);
        sprite->setOpacity(c.opacity);
        sprite->setBlendFunc(BlendFunc{c.mode});
        root->addChild(sprite);
        renderer.render(root);
        const Color4B left = backend.pixel(1, 1), right = backend.pixel(6, 1);
        // Alpha is not compared, and each channel may be off by 2 to allow for rounding in the
        // blend.
        for (auto [got, want] :
             {std::pair{left, c.expectedLeft}, std::pair{right, c.expectedRight}})
            for (auto [g, w] :
                 {std::pair{got.r, want.r}, std::pair{got.g, want.g}, std::pair{got.b, want.b}})
                EXPECT_NEAR(g, w, 2);
        // Releases this case's nodes and textures while its backend is still alive, since the
        // backend goes at the end of the loop body.
        AutoreleasePool::getInstance()->clear();
    }
}
