// One full play frame (input, scheduler, every level object, ground, player, play layer
// update, render walk) on the busiest level to draw, played whole with its proven schedule
// again and again: every frame of complete runs is timed, not just the opening.
#include "bench/bench_game.h"
#include "bench/frame_stats.h"
#include "bench/level_census.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Runs play frames of the densest level with its schedule, starting each run again untimed,
// and reports the median and 99th percentile of the frame time and the most draw batches and
// quads of a frame. The frames between runs are timed apart.
void RunPlayFrames(benchmark::State& state, const BenchGame::Options& options) {
    const LevelCensus::Figures densest = LevelCensus::Densest();
    BenchGame game(options);
    game.StartToMenu();
    if (!game.PlayScheduled(densest.world, densest.level)) {
        state.SkipWithError("the densest level has no schedule");
        return;
    }
    // One whole run untimed first: it fills the pools and every cache.
    while (game.Step()) {
    }
    game.Restart();
    const int completedBefore = game.GetCompletedAttempts();
    const int endedBefore = game.GetEndedAttempts();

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
    state.counters["run_frames"] = densest.frames;
    state.counters["mean_quads"] = densest.meanQuads;
    // Whole runs timed: those that ended while timing, and how many of them completed.
    state.counters["runs"] = game.GetEndedAttempts() - endedBefore;
    state.counters["runs_completed"] = game.GetCompletedAttempts() - completedBefore;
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
    ->Iterations(4000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
