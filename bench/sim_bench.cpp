// Simulator speed: frames per second of `zorblet-sim play` without a trace, run in-process on
// the simulator's own code, over every level with a steady jump rhythm.
#include "tools/sim/play_simulation.h"
#include "tools/sim/sim_options.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Sums the time of 63 runs into each iteration's manual time. The reported rate divides all frames
// by all seconds, so long levels weigh more than short ones.
void BM_SimulatorPlayFramesPerSecond(benchmark::State& state) {
    long frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        double iteration = 0.0;
        // Worlds count from 1 here, while BenchGame counts them from 0.
        for (int world = 1; world <= 3; ++world)
            for (int level = 1; level <= 21; ++level) {
                SimOptions options;
                options.world = world;
                options.level = level;
                // Inputs at frames 20, 61, 102 and so on to 3997: 98 for each level, the same on
                // every one.
                for (int k = 20; k < 4000; k += 41)
                    options.inputs.push_back(SimOptions::Input{k, false});
                PlaySimulation sim;
                std::string error;
                if (!sim.Setup(options, error)) {
                    // One failed setup ends the whole benchmark, before the counters are set.
                    state.SkipWithError(error.c_str());
                    return;
                }
                // The clock starts after Setup, so preparing a level stays out of the figure.
                const auto start = Clock::now();
                const PlaySimulation::Result result = sim.Run(nullptr);
                iteration += std::chrono::duration<double>(Clock::now() - start).count();
                frames += result.frames;
            }
        state.SetIterationTime(iteration);
        seconds += iteration;
    }
    state.counters["frames_per_second"] = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_SimulatorPlayFramesPerSecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
