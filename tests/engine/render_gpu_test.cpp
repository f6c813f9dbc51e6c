#include "engine/render/gpu_backend.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fixtures;

namespace {

// A window on SDL's dummy video driver when no display is set up, so this runs anywhere.
class GpuBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        if (m_window != nullptr)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
};

} // namespace

TEST_F(GpuBackendTest, DrawsFramesOnAWindowAndSurvivesTexturesGoingAway) {
    LogCapture log; // the dummy driver has no accelerated renderer: the fallback is logged
    GpuBackend backend(m_window, false);
    ASSERT_TRUE(backend.isValid());
    EXPECT_EQ(backend.getOutputSize(), Size(64, 48));
    Renderer renderer(&backend);
    Node* root = Node::create();
    root->retain(); // outlives the pool drain below
    Texture2D* texture = Texture2D::createWithImage(solidImage(4, 4, Color4B::WHITE));
    texture->retain();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(10, 10);
    root->addChild(sprite);
    renderer.render(root);
    EXPECT_EQ(renderer.getLastBatchCount(), 1);

    // The backend's copy goes with the texture; later frames upload what they need afresh.
    sprite->removeFromParent();
    texture->release();
    AutoreleasePool::getInstance()->clear();
    root->addChild(Sprite::createWithTexture(
        Texture2D::createWithImage(solidImage(2, 2, Color4B(255, 0, 0, 255)))));
    renderer.render(root);
    EXPECT_EQ(renderer.getLastQuadCount(), 1);
    root->release();
}

TEST_F(GpuBackendTest, WithoutAWindowNothingIsDrawnAndNothingBreaks) {
    LogCapture log;
    GpuBackend backend(nullptr);
    EXPECT_FALSE(backend.isValid());
    EXPECT_TRUE(log.contains("no window"));
    Renderer renderer(&backend);
    Node* root = Node::create();
    root->addChild(
        Sprite::createWithTexture(Texture2D::createWithImage(solidImage(2, 2, Color4B::WHITE))));
    renderer.render(root);
    EXPECT_EQ(renderer.getLastQuadCount(), 1);
}
