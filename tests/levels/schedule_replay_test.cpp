// Replays the solver's schedule of every level through `zorblet-sim play`: each must still
// complete the level with the same stars, so a change to the rules that breaks a level fails
// the build.

#include "common/units.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <utility>

namespace {

struct Schedule {
    bool found = false;
    std::string inputs;
    int stars = -1;
    int starsTotal = -1;
};

std::string SchedulePath(int world, int level) {
    const char* source = std::getenv("ZORBLET_SOURCE_DIR");
    char name[32];
    std::snprintf(name, sizeof name, "w%d_l%02d.txt", world, level);
    return std::string(source ? source : ".") + "/game/play/schedules/" + name;
}

// "# stars N/T", other '#' lines, then the inputs "F:small,F:big,…" (none for a level that
// needs no tap): the desktop game's autoplay reads the same files.
Schedule ReadSchedule(int world, int level) {
    Schedule s;
    std::ifstream in(SchedulePath(world, level));
    s.found = in.is_open();
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# stars ", 0) == 0)
            std::sscanf(line.c_str() + 8, "%d/%d", &s.stars, &s.starsTotal);
        else if (!line.empty() && line[0] != '#' && s.inputs.empty())
            s.inputs = line;
    }
    return s;
}

std::string Play(int world, int level, const std::string& inputs, int& exitCode) {
    std::string command = std::string(ZORBLET_SIM) + " play --world " + std::to_string(world) +
                          " --level " + std::to_string(level);
    if (!inputs.empty())
        command += " --inputs " + inputs;
    std::string out;
    exitCode = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace

TEST(LevelSchedules, EveryScheduleStillCompletesWithItsStars) {
    for (int w = 1; w <= kWorldCount; ++w) {
        for (int l = 1; l <= kLevelsPerWorld; ++l) {
            SCOPED_TRACE("world " + std::to_string(w) + " level " + std::to_string(l));
            const Schedule s = ReadSchedule(w, l);
            ASSERT_TRUE(s.found) << SchedulePath(w, l);
            int exitCode = 0;
            const std::string out = Play(w, l, s.inputs, exitCode);
            EXPECT_EQ(exitCode, 0) << out;
            EXPECT_EQ(out.rfind("{\"result\":\"complete\",", 0), 0u) << out;
            const std::string stars = "\"starsPicked\":" + std::to_string(s.stars) +
                                      ",\"starsTotal\":" + std::to_string(s.starsTotal) + ",";
            EXPECT_NE(out.find(stars), std::string::npos) << out;
        }
    }
}
