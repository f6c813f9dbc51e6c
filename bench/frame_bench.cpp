// One full play frame (input, scheduler, every level object, ground, player, play layer
// update, render walk) on the level with the most objects on screen.
#include "bench/bench_game.h"
#include "bench/frame_stats.h"
#include "bench/level_census.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Runs play frames of the densest level, restarting attempts untimed, and reports the median
// and 99th percentile of the frame time and the most draw batches and quads of a frame. The
// frames between attempts (the fade after a failure, the message) are timed apart.
void RunPlayFrames(benchmark::State& state, const BenchGame::Options& options) {
    const LevelCensus::Figures densest = LevelCensus::Densest();
    BenchGame game(options);
    game.StartToMenu();
    game.Play(densest.world, densest.level);
    game.SetJumpInterval(40);
    for (int k = 0; k < 300; ++k) // fills the pools and every cache
        if (!game.Step())
            game.Restart();

    FrameStats stats(static_cast<size_t>(state.max_iterations));
    FrameStats between(static_cast<size_t>(state.max_iterations) * 8);
    int mostBatches = 0;
    int mostQuads = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool playing = game.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        stats.Add(seconds);
        mostBatches = std::max(mostBatches, game.GetLastBatchCount());
        mostQuads = std::max(mostQuads, game.GetLastQuadCount());
        if (!playing)
            game.Restart(&between);
    }
    state.counters["median_us"] = stats.Quantile(0.5) * 1e6;
    state.counters["p99_us"] = stats.Quantile(0.99) * 1e6;
    state.counters["max_us"] = stats.Quantile(1.0) * 1e6;
    state.counters["between_attempts_p99_us"] = between.Quantile(0.99) * 1e6;
    state.counters["between_attempts_max_us"] = between.Quantile(1.0) * 1e6;
    state.counters["max_batches"] = mostBatches;
    state.counters["max_quads"] = mostQuads;
    state.counters["world"] = densest.world + 1;
    state.counters["level"] = densest.level;
    state.SetLabel(BenchGame::AssetsDir().empty() ? "no art" : "generated art");
}

void BM_PlayFrameDensestLevelNullBackend(benchmark::State& state) {
    RunPlayFrames(state, BenchGame::Options{});
}
BENCHMARK(BM_PlayFrameDensestLevelNullBackend)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

void BM_PlayFrame1080pSoftwareBackend(benchmark::State& state) {
    BenchGame::Options options;
    options.width = 1920;
    options.height = 1080;
    options.software = true;
    RunPlayFrames(state, options);
}
BENCHMARK(BM_PlayFrame1080pSoftwareBackend)
    ->UseManualTime()
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
