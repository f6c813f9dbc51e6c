// zorblet-sim: plays, solves and checks levels headless and deterministically.
//   zorblet-sim play  --world W --level L [--inputs "F:small,F:big,..."] [--trace FILE]
//                     [--max-frames N]
//   zorblet-sim solve --world W --level L [--max-frames N]
//   zorblet-sim check [--world W [--level L]] [--json] [--jobs N] [--write-schedules DIR]

#include "tools/sim/level_checker.h"
#include "tools/sim/level_solver.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/sim_options.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "zorblet-sim: %s\n", message.c_str());
    return 2;
}

int Play(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!options.Parse(argc, argv, 2, error))
        return Fail(error);

    std::FILE* trace = nullptr;
    if (!options.traceFile.empty()) {
        trace = std::fopen(options.traceFile.c_str(), "w");
        if (!trace)
            return Fail("--trace: cannot write \"" + options.traceFile + "\"");
    }

    int status = 0;
    {
        PlaySimulation sim;
        if (!sim.Setup(options, error)) {
            status = Fail(error);
        } else {
            PlaySimulation::Result result = sim.Run(trace);
            std::printf("%s\n", PlaySimulation::SummaryLine(result).c_str());
        }
    }
    if (trace && std::fclose(trace) != 0 && status == 0)
        status = Fail("--trace: cannot write \"" + options.traceFile + "\"");
    return status;
}

// Prints the schedule on stdout (ready for play --inputs) and what it achieves on stderr.
int Solve(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!options.Parse(argc, argv, 2, error))
        return Fail(error);
    if (!options.inputs.empty() || !options.traceFile.empty())
        return Fail("solve: --inputs and --trace belong to play");
    PlaySimulation sim;
    if (!sim.Setup(options, error))
        return Fail(error);
    const LevelSolver::Solution s = LevelSolver::Solve(sim, options.maxFrames);
    std::fprintf(stderr,
                 "{\"complete\":%s,\"starsPicked\":%d,\"starsTotal\":%d,\"frames\":%d,"
                 "\"nodes\":%ld,\"searchCut\":%s,\"proven\":%s,\"furthestBlock\":%d}\n",
                 s.complete ? "true" : "false", s.starsPicked, s.starsTotal, s.frames, s.nodes,
                 s.exhausted ? "true" : "false", s.proven ? "true" : "false", s.furthestBlock);
    if (!s.complete) {
        std::fprintf(stderr, "zorblet-sim: no completing schedule found\n");
        return 1;
    }
    std::printf("%s\n", LevelSolver::InputsText(s.inputs).c_str());
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Fail("missing command (play, solve, check)");
    const std::string command = argv[1];
    if (command == "play")
        return Play(argc, argv);
    if (command == "solve")
        return Solve(argc, argv);
    if (command == "check")
        return LevelChecker::Main(argc, argv, 2);
    return Fail(command + ": unknown command (play, solve, check)");
}
