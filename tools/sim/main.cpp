// zorblet-sim: plays a level headless and deterministically.
//   zorblet-sim play --world W --level L [--inputs "F:small,F:big,..."] [--trace FILE]
//                    [--max-frames N]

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
} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Fail("missing command (play)");
    if (std::strcmp(argv[1], "play") != 0)
        return Fail(std::string(argv[1]) + ": unknown command (play)");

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
