// Peak resident memory of a headless run through every level of World 1: each level is played
// for a few attempts with different jump rhythms, through the game scene and the null backend.
#include "bench/bench_game.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_PeakResidentMemoryPlayingWorld1(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        BenchGame game;
        game.StartToMenu();
        for (int level = 1; level <= 21; ++level) {
            game.Play(0, level);
            for (int interval : {0, 37, 53}) {
                game.SetJumpInterval(interval);
                while (game.Step())
                    ++frames;
                game.Restart();
            }
        }
    }
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["play_frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_PeakResidentMemoryPlayingWorld1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
