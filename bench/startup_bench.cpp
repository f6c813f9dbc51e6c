// Start-up to the first drawn menu frame, headless: the engine set up on the Harness (null
// backend), the application started as the front end starts it, the loading scene, the game
// manager's initialisation (progress record, sheets, scenes) and the menu's first frame.
#include "bench/bench_game.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto game = std::make_unique<BenchGame>();
        game->StartToMenu();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        game.reset();
    }
}
BENCHMARK(BM_StartToFirstMenuFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
