// A schedule means the same run on every screen: each level's proven schedule, played in
// frames of the common window shapes, traces the same run frame for frame as at 1024 x 768,
// and ends with the same frames, score and stars.

#include "common/units.h"
#include "tools/sim/play_simulation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Reports through found whether the schedule file could be opened, because an empty return value
// alone is ambiguous: a file holding only blank and '#' lines also gives "". Only the first other
// line is used.
std::string ScheduleInputs(int world, int level, bool& found) {
    const char* source = std::getenv("ZORBLET_SOURCE_DIR");
    char name[32];
    std::snprintf(name, sizeof name, "w%d_l%02d.txt", world, level);
    std::ifstream in(std::string(source ? source : ".") + "/game/play/schedules/" + name);
    found = in.is_open();
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            return line;
    return "";
}

struct Played {
    PlaySimulation::Result result;
    std::string trace;
};

// Plays one schedule in a fresh simulation, so nothing carries over between window sizes. It
// returns a value, so it can't use ASSERT macros: a failed setup is recorded with ADD_FAILURE and
// an empty run goes back.
Played Play(int world, int level, const std::string& inputs, float width, float height) {
    Played run;
    SimOptions options;
    options.world = world;
    options.level = level;
    options.frameWidth = width;
    options.frameHeight = height;
    std::string error;
    EXPECT_TRUE(SimOptions::ParseInputs(inputs, options.inputs, error)) << error;
    PlaySimulation sim;
    if (!sim.Setup(options, error)) {
        ADD_FAILURE() << error;
        return run;
    }
    char* buffer = nullptr;
    size_t size = 0;
    // open_memstream sets buffer and size dependably only once the stream is flushed or closed, so
    // the text is copied after fclose. The buffer then belongs to the caller and needs free.
    std::FILE* trace = open_memstream(&buffer, &size);
    run.result = sim.Run(trace);
    std::fclose(trace);
    run.trace.assign(buffer, size);
    std::free(buffer);
    return run;
}

TEST(ScreenSizes, EveryScheduleIsTheSameRunOnEveryScreen) {
    const float sizes[][2] = {{800, 600}, {1280, 800}, {1920, 1080}, {2400, 1080}};
    for (int w = 1; w <= kWorldCount; ++w) {
        for (int l = 1; l <= kLevelsPerWorld; ++l) {
            SCOPED_TRACE("world " + std::to_string(w) + " level " + std::to_string(l));
            bool found = false;
            const std::string inputs = ScheduleInputs(w, l, found);
            ASSERT_TRUE(found);
            const Played reference = Play(w, l, inputs, 1024, 768);
            // Without a completed reference, two runs that fail alike would compare as equal.
            ASSERT_EQ(reference.result.kind, PlaySimulation::Result::Complete);
            for (const auto& size : sizes) {
                SCOPED_TRACE(std::to_string(static_cast<int>(size[0])) + "x" +
                             std::to_string(static_cast<int>(size[1])));
                const Played run = Play(w, l, inputs, size[0], size[1]);
                EXPECT_EQ(PlaySimulation::SummaryLine(run.result),
                          PlaySimulation::SummaryLine(reference.result));
                // Compared inside EXPECT_TRUE so that a mismatch doesn't print two whole traces.
                EXPECT_TRUE(run.trace == reference.trace) << "the traces part";
            }
        }
    }
}

} // namespace
