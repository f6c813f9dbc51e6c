// Our batched renderer against the plain way: one SDL_RenderCopyEx per sprite. Both draw the
// same play frame (the densest level, 1024 x 768, software renderer) in the same run; the
// figure is how many times faster the batched frame is.
#include "bench/bench_game.h"
#include "bench/level_census.h"
#include "engine/core/director.h"
#include "engine/render/gpu_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/texture2d.h"
#include "engine/testing/harness.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One sprite as a per-sprite renderer would draw it.
struct SpriteCopy {
    Texture2D* texture;
    SDL_Rect source;
    SDL_FRect destination;
    double angle;
    SDL_Color color;
};

// Keeps the quads of one frame, turned back into sprites.
class CaptureBackend : public RenderBackend {
public:
    explicit CaptureBackend(const Size& size) : m_size(size) {}
    Size getOutputSize() const override { return m_size; }
    void beginFrame(const Color4B&) override { m_sprites.clear(); }
    void endFrame() override {}
    void drawBatch(Texture2D* texture, const BlendFunc&, const RenderVertex* v, int vertexCount,
                   const int*, int) override {
        if (!texture)
            return;
        const float tw = static_cast<float>(texture->getPixelsWide());
        const float th = static_cast<float>(texture->getPixelsHigh());
        for (int q = 0; q + 3 < vertexCount; q += 4) {
            const RenderVertex& bl = v[q];
            const RenderVertex& br = v[q + 1];
            const RenderVertex& tl = v[q + 2];
            const RenderVertex& tr = v[q + 3];
            const float u0 = std::min({bl.u, br.u, tl.u, tr.u});
            const float u1 = std::max({bl.u, br.u, tl.u, tr.u});
            const float v0 = std::min({bl.v, br.v, tl.v, tr.v});
            const float v1 = std::max({bl.v, br.v, tl.v, tr.v});
            const float w = std::hypot(br.x - bl.x, br.y - bl.y);
            const float h = std::hypot(tl.x - bl.x, tl.y - bl.y);
            const float cx = (bl.x + br.x + tl.x + tr.x) / 4.0f;
            const float cy = (bl.y + br.y + tl.y + tr.y) / 4.0f;
            SpriteCopy s;
            s.texture = texture;
            s.source = SDL_Rect{static_cast<int>(u0 * tw), static_cast<int>(v0 * th),
                                static_cast<int>((u1 - u0) * tw), static_cast<int>((v1 - v0) * th)};
            s.destination = SDL_FRect{cx - w / 2.0f, cy - h / 2.0f, w, h};
            s.angle = std::atan2(br.y - bl.y, br.x - bl.x) * 180.0 / M_PI;
            s.color = SDL_Color{bl.r, bl.g, bl.b, bl.a};
            m_sprites.push_back(s);
        }
    }
    const std::vector<SpriteCopy>& Sprites() const { return m_sprites; }

private:
    Size m_size;
    std::vector<SpriteCopy> m_sprites;
};

// The densest level a little way in, where its objects are on screen.
void PlayIntoDensestLevel(BenchGame& game) {
    game.StartToMenu();
    const LevelCensus::Figures densest = LevelCensus::Densest();
    game.Play(densest.world, densest.level);
    game.SetJumpInterval(40);
    for (int k = 0; k < 120; ++k)
        if (!game.Step())
            game.Restart();
}

// Draws the scene alternately through `batched` and as one copy per sprite on `sdl` (the
// renderer under `batched`'s backend), and reports both and their ratio.
void Compare(benchmark::State& state, Scene* scene, Renderer* batched, SDL_Renderer* sdl) {
    CaptureBackend capture(batched->getBackend()->getOutputSize());
    Renderer(&capture).render(scene);
    const std::vector<SpriteCopy>& sprites = capture.Sprites();
    std::map<Texture2D*, SDL_Texture*> textures;
    for (const SpriteCopy& s : sprites) {
        if (textures.count(s.texture))
            continue;
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           s.texture->getPixelsWide(), s.texture->getPixelsHigh());
        SDL_UpdateTexture(t, nullptr, s.texture->getPixels().data(),
                          s.texture->getPixelsWide() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures[s.texture] = t;
    }
    auto drawPerSprite = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const SpriteCopy& s : sprites) {
            SDL_Texture* t = textures[s.texture];
            SDL_SetTextureColorMod(t, s.color.r, s.color.g, s.color.b);
            SDL_SetTextureAlphaMod(t, s.color.a);
            SDL_RenderCopyExF(sdl, t, &s.source, &s.destination, s.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(sdl);
    };
    for (int k = 0; k < 10; ++k) { // uploads and first-use costs out of the figure
        batched->render(scene);
        drawPerSprite();
    }

    double batchedSeconds = 0.0;
    double perSpriteSeconds = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        batched->render(scene);
        auto middle = Clock::now();
        drawPerSprite();
        auto end = Clock::now();
        batchedSeconds += std::chrono::duration<double>(middle - start).count();
        perSpriteSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["batched_us"] = batchedSeconds / n * 1e6;
    state.counters["per_sprite_us"] = perSpriteSeconds / n * 1e6;
    state.counters["speedup"] = batchedSeconds > 0.0 ? perSpriteSeconds / batchedSeconds : 0.0;
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["batches"] = batched->getLastBatchCount();
    for (auto& [texture, t] : textures)
        SDL_DestroyTexture(t);
}

// SDL's software renderer into a surface (the Harness's software backend).
void BM_BatchedRendererVsCopyExPerSprite(benchmark::State& state) {
    BenchGame::Options options;
    options.software = true;
    BenchGame game(options);
    PlayIntoDensestLevel(game);
    Compare(state, Director::getInstance()->getRunningScene(), game.GetHarness()->getRenderer(),
            game.GetHarness()->getSoftwareBackend()->getSdlRenderer());
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSprite)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The desktop game's accelerated renderer on a window, without vsync; needs a display (bench.sh
// starts a virtual one when there is none).
void BM_BatchedRendererVsCopyExPerSpriteOnAWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
    if (!window) {
        state.SkipWithError("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    {
        GpuBackend gpu(window, false);
        if (!gpu.isValid() || gpu.isSoftwareFallback()) {
            state.SkipWithError("no accelerated renderer");
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(gpu.getSdlRenderer(), &info);
            BenchGame game;
            PlayIntoDensestLevel(game);
            Renderer batched(&gpu);
            Compare(state, Director::getInstance()->getRunningScene(), &batched,
                    gpu.getSdlRenderer());
            state.SetLabel(info.name ? info.name : "");
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteOnAWindow)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
