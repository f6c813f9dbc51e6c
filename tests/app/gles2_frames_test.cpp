// The GLES 2 back end draws the game's own frames as the software back end does: the menu and a
// play frame, rendered by both from one scene, on an EGL pbuffer of Mesa's software driver.
#include "engine/render/gles2_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/scene.h"
#include "tests/game/play/screen_fixture.h"
#include "tests/support/egl_pbuffer.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Difference {
    double meanPerChannel; // 0..255
    double farShare;       // pixels off by more than 48 in a channel, of all pixels
};

class Gles2Frames : public PlayScreenFixture {
protected:
    static constexpr int kW = 1280;
    static constexpr int kH = 720;

    void SetUp() override {
        // Mesa's software rasteriser: no display, no GPU, the same on every machine.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        {
            [[maybe_unused]] DriverAllocations driver;
            m_context = std::make_unique<PbufferContext>(kW, kH);
        }
        if (!m_context->IsReady())
            GTEST_SKIP() << "no EGL pbuffer with OpenGL ES 2 on this machine";
        Start(kW, kH, Harness::Backend::Software);
    }

    void TearDown() override {
        m_gles.reset(); // its GL names go while the context is current
        if (m_harness)
            PlayScreenFixture::TearDown();
        m_context.reset();
    }

    // Draws the running scene once more through the GLES back end and compares it with the
    // software frame of the same scene.
    Difference CompareRunningScene() {
        Renderer* renderer = m_harness->getRenderer();
        RenderBackend* software = renderer->getBackend();
        renderer->render(m_harness->getRunningScene());
        [[maybe_unused]] DriverAllocations driver; // the GL calls below
        if (!m_gles) {
            m_gles = std::make_unique<Gles2Backend>(kW, kH);
            // Nearest texels, as the software back end samples them.
            m_gles->setSmoothTextures(false);
        }
        renderer->setBackend(m_gles.get());
        renderer->render(m_harness->getRunningScene());
        renderer->setBackend(software);
        EXPECT_TRUE(m_gles->isReady());

        std::vector<uint8_t> gl(static_cast<size_t>(kW) * kH * 4);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, gl.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        double sum = 0.0;
        long far = 0;
        for (int y = 0; y < kH; ++y) {
            // GL rows run bottom-up, the software surface's top-down.
            const uint8_t* row = gl.data() + static_cast<size_t>(kH - 1 - y) * kW * 4;
            for (int x = 0; x < kW; ++x) {
                const Color4B s = m_harness->getSoftwareBackend()->getPixel(x, y);
                const uint8_t* g = row + x * 4;
                const int d[3] = {std::abs(g[0] - s.r), std::abs(g[1] - s.g), std::abs(g[2] - s.b)};
                sum += d[0] + d[1] + d[2];
                far += d[0] > 48 || d[1] > 48 || d[2] > 48;
            }
        }
        const double pixels = static_cast<double>(kW) * kH;
        return {sum / (pixels * 3.0), static_cast<double>(far) / pixels};
    }

    std::unique_ptr<PbufferContext> m_context;
    std::unique_ptr<Gles2Backend> m_gles;
};

TEST_F(Gles2Frames, MenuAndPlayFramesMatchTheSoftwareBackend) {
    struct Shot {
        const char* what;
        std::function<void()> reach;
    } shots[] = {
        {"main menu", [] {}},
        {"play",
         [&] {
             OpenPlaying(0, 2);
             Frames(30);
         }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.what);
        shot.reach();
        const Difference d = CompareRunningScene();
        // Edges of shapes may land a pixel apart; the pictures themselves must agree.
        EXPECT_LT(d.meanPerChannel, 2.0);
        EXPECT_LT(d.farShare, 0.01);
    }
}

} // namespace
