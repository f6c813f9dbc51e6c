// Our batched renderer against the plain way: one SDL_RenderCopyEx per sprite. Both draw the
// same frame of the game (1024 x 768) from the same textures in the same run, alternately;
// the figure is how many times faster the batched frame is. Frames: the densest level's play
// frame (three background pieces larger than the screen, ground, objects, HUD) and the level
// selection page (the game's menu with the most sprites), on SDL's software renderer into a
// surface (the software backend) and on a window's accelerated renderer.
#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "bench/bench_game.h"
#include "bench/level_census.h"
#include "engine/core/director.h"
#include "engine/render/gpu_backend.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "engine/testing/harness.h"
#include "menus/main_menu_layer.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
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
// (The census plays its own game: it is taken before `game` is made.)
void PlayIntoDensestLevel(BenchGame& game, const LevelCensus::Figures& densest) {
    game.StartToMenu();
    if (!game.PlayScheduled(densest.world, densest.level)) {
        game.Play(densest.world, densest.level);
        game.SetJumpInterval(40);
    }
    for (int k = 0; k < 120; ++k)
        if (!game.Step())
            game.Restart();
}

std::vector<uint8_t> PixelsOf(const SDL_Surface* s) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        pixels.insert(pixels.end(), row, row + s->w * 4);
    }
    return pixels;
}

// The level selection page of world 1, at rest.
void OpenLevelSelection(BenchGame& game) {
    game.StartToMenu();
    auto* menu =
        dynamic_cast<MainMenuLayer*>(GameManager::Instance()->GetMenuScene()->GetMenuLayer(0));
    if (menu != nullptr)
        menu->ShowMenu(MainMenuLayer::EPage_Levels, true);
    game.GetHarness()->step(120);
}

// Draws the scene alternately through `batched` and as one copy per sprite on `sdl` (the
// renderer under `batched`'s backend), and reports both and their ratio. The per-sprite side
// samples its textures as the backend does (`scaleMode`), so both make the same picture.
// With `advance`, the scene changes before every compared frame: `advance` runs a frame of
// the game (untimed) and both sides draw what it left.
void Compare(benchmark::State& state, Scene* scene, Renderer* batched, SDL_Renderer* sdl,
             SDL_ScaleMode scaleMode, SDL_Surface* surface = nullptr,
             const std::function<void()>& advance = {}) {
    CaptureBackend capture(batched->getBackend()->getOutputSize());
    Renderer captureRenderer(&capture);
    captureRenderer.render(scene);
    const std::vector<SpriteCopy>& sprites = capture.Sprites();
    std::map<Texture2D*, SDL_Texture*> textures;
    // Made on first use, as a per-sprite renderer would; kept for the run.
    auto textureFor = [&](Texture2D* texture) {
        if (auto it = textures.find(texture); it != textures.end())
            return it->second;
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture->getPixelsWide(), texture->getPixelsHigh());
        SDL_UpdateTexture(t, nullptr, texture->getPixels().data(), texture->getPixelsWide() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, scaleMode);
        textures[texture] = t;
        return t;
    };
    auto drawPerSprite = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const SpriteCopy& s : sprites) {
            SDL_Texture* t = textureFor(s.texture);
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
    if (surface != nullptr) {
        // Both sides make the same picture: the share of pixels that differ by more than a
        // few levels (where a texel lands half a pixel apart at an edge).
        batched->render(scene);
        const std::vector<uint8_t> ours = PixelsOf(surface);
        drawPerSprite();
        const std::vector<uint8_t> theirs = PixelsOf(surface);
        size_t differing = 0;
        for (size_t i = 0; i + 3 < ours.size(); i += 4) {
            int most = 0;
            for (size_t c = 0; c < 4; ++c)
                most = std::max(most, std::abs(ours[i + c] - theirs[i + c]));
            differing += most > 16;
        }
        state.counters["pixels_differing_pct"] =
            ours.empty() ? 0.0 : 100.0 * static_cast<double>(differing) / (ours.size() / 4.0);
    }

    double batchedSeconds = 0.0;
    double perSpriteSeconds = 0.0;
    for (auto _ : state) {
        if (advance) {
            advance();
            captureRenderer.render(scene);
        }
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

// A stated stress scene: 1500 of the game's own sprites, the objects, player, ground pieces
// and HUD glyphs of the densest play frame (everything on it smaller than 256 x 256 pixels),
// at their play sizes, every third one turned, scattered over the screen and grouped by
// texture as the game's batch nodes group a sheet.
constexpr int kStressSprites = 1500;

Scene* MakeStressScene(Scene* playScene, const Size& output) {
    CaptureBackend capture(output);
    Renderer(&capture).render(playScene);
    std::vector<SpriteCopy> templates;
    for (const SpriteCopy& s : capture.Sprites())
        if (s.destination.w <= 256.0f && s.destination.h <= 256.0f && s.source.w > 0 &&
            s.source.h > 0)
            templates.push_back(s);
    Scene* scene = Scene::create();
    scene->retain();
    if (templates.empty())
        return scene;
    std::vector<Texture2D*> order;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int k = 0; k < kStressSprites; ++k) {
        const SpriteCopy& t = templates[static_cast<size_t>(k) % templates.size()];
        const float scale = t.texture->getContentScale();
        Sprite* sprite = Sprite::createWithTexture(
            t.texture,
            Rect(static_cast<float>(t.source.x) / scale, static_cast<float>(t.source.y) / scale,
                 static_cast<float>(t.source.w) / scale, static_cast<float>(t.source.h) / scale));
        sprite->setScaleX(t.destination.w / sprite->getContentSize().width);
        sprite->setScaleY(t.destination.h / sprite->getContentSize().height);
        sprite->setPosition(static_cast<float>(next() % static_cast<uint32_t>(output.width)),
                            static_cast<float>(next() % static_cast<uint32_t>(output.height)));
        if (k % 3 == 0)
            sprite->setRotation(static_cast<float>(next() % 360));
        auto it = std::find(order.begin(), order.end(), t.texture);
        if (it == order.end())
            it = order.insert(order.end(), t.texture);
        scene->addChild(sprite, static_cast<int>(it - order.begin()));
    }
    return scene;
}

// Moving: the densest level played on with its schedule, a frame further before every
// compared frame (the background scrolls, objects come and go, the player turns).
enum class Scenery { Play, Moving, LevelSelection, Stress };

// Readies the game for `scenery` and answers the scene to draw (retained: release it).
Scene* Prepare(BenchGame& game, Scenery scenery, const Size& output,
               const LevelCensus::Figures& densest) {
    if (scenery == Scenery::LevelSelection)
        OpenLevelSelection(game);
    else
        PlayIntoDensestLevel(game, densest);
    Scene* running = Director::getInstance()->getRunningScene();
    if (scenery == Scenery::Stress)
        return MakeStressScene(running, output);
    running->retain();
    return running;
}

// The software backend (SDL's software renderer into a surface, our rasteriser for quads).
// A frame of play, drawn by nobody: the harness's renderer draws to a null backend meanwhile.
std::function<void()> PlayOn(BenchGame& game) {
    return [&game] {
        static NullBackend nowhere;
        Renderer* renderer = game.GetHarness()->getRenderer();
        RenderBackend* backend = renderer->getBackend();
        renderer->setBackend(&nowhere);
        if (!game.Step())
            game.Restart();
        renderer->setBackend(backend);
    };
}

void RunOnSoftware(benchmark::State& state, Scenery scenery, bool scaledCopies) {
    const LevelCensus::Figures densest = LevelCensus::Densest();
    BenchGame::Options options;
    options.software = true;
    BenchGame game(options);
    SoftwareBackend* backend = game.GetHarness()->getSoftwareBackend();
    Scene* scene = Prepare(game, scenery, backend->getOutputSize(), densest);
    backend->setScaledCopiesEnabled(scaledCopies);
    Compare(state, scene, game.GetHarness()->getRenderer(), backend->getSdlRenderer(),
            SDL_ScaleModeNearest, backend->getSurface(),
            scenery == Scenery::Moving ? PlayOn(game) : std::function<void()>());
    scene->release();
}

void BM_BatchedRendererVsCopyExPerSprite(benchmark::State& state) {
    RunOnSoftware(state, Scenery::Play, true);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSprite)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The same, the background pieces scaled afresh every frame as on the per-sprite side.
void BM_BatchedRendererVsCopyExPerSpriteNoScaledCopies(benchmark::State& state) {
    RunOnSoftware(state, Scenery::Play, false);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteNoScaledCopies)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The play frame changing every frame, as in play.
void BM_BatchedRendererVsCopyExPerSpriteMoving(benchmark::State& state) {
    RunOnSoftware(state, Scenery::Moving, true);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteMoving)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_BatchedRendererVsCopyExPerSpriteLevelSelection(benchmark::State& state) {
    RunOnSoftware(state, Scenery::LevelSelection, true);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteLevelSelection)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_BatchedRendererVsCopyExPerSpriteStress(benchmark::State& state) {
    RunOnSoftware(state, Scenery::Stress, true);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteStress)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The desktop game's accelerated renderer on a window, without vsync; needs a display (bench.sh
// starts a virtual one when there is none). Textures are smooth there, on both sides.
void RunOnAWindow(benchmark::State& state, Scenery scenery) {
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
        if (!gpu.isValid()) {
            state.SkipWithError("no accelerated renderer");
        } else {
            const LevelCensus::Figures densest = LevelCensus::Densest();
            BenchGame game;
            Scene* scene = Prepare(game, scenery, gpu.getOutputSize(), densest);
            Renderer batched(&gpu);
            Compare(state, scene, &batched, gpu.getSdlRenderer(), SDL_ScaleModeLinear, nullptr,
                    scenery == Scenery::Moving ? PlayOn(game) : std::function<void()>());
            scene->release();
            state.SetLabel(gpu.describe());
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_BatchedRendererVsCopyExPerSpriteOnAWindow(benchmark::State& state) {
    RunOnAWindow(state, Scenery::Play);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteOnAWindow)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_BatchedRendererVsCopyExPerSpriteOnAWindowMoving(benchmark::State& state) {
    RunOnAWindow(state, Scenery::Moving);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteOnAWindowMoving)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_BatchedRendererVsCopyExPerSpriteOnAWindowLevelSelection(benchmark::State& state) {
    RunOnAWindow(state, Scenery::LevelSelection);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteOnAWindowLevelSelection)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_BatchedRendererVsCopyExPerSpriteOnAWindowStress(benchmark::State& state) {
    RunOnAWindow(state, Scenery::Stress);
}
BENCHMARK(BM_BatchedRendererVsCopyExPerSpriteOnAWindowStress)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
