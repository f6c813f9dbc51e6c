// Start-up to the first drawn menu frame, headless: the engine set up on the Harness, the
// application started as the front end starts it, the loading scene, the game manager's
// initialisation (progress record, sheets, scenes) and the menu's first frame. The budget row
// uses the null backend; the software row draws real pixels into a 1024 x 768 frame as
// `zorblet --headless` does, so it also pays for the full-screen pictures that are drawn.
#include "bench/bench_game.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

void StartToFirstMenuFrame(benchmark::State& state, const BenchGame::Options& options) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto game = std::make_unique<BenchGame>(options);
        game->StartToMenu();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        game.reset();
    }
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    StartToFirstMenuFrame(state, BenchGame::Options{});
}
BENCHMARK(BM_StartToFirstMenuFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StartToFirstMenuFrameSoftware(benchmark::State& state) {
    BenchGame::Options options;
    options.software = true;
    StartToFirstMenuFrame(state, options);
}
BENCHMARK(BM_StartToFirstMenuFrameSoftware)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
