// What `zorblet-sim check` prints must hold when played: each level's schedule completes with
// the stars and in the frames reported, and its tightest tap still does so moved to either end
// of the margin reported for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Runs the simulator through the shell and returns what it wrote to stdout. The exit status is
// dropped, so a failed start or run shows only in the text, as missing fields or an empty string.
std::string Sim(const std::string& args) {
    std::string out;
    FILE* pipe = popen((std::string(ZORBLET_SIM) + " " + args).c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The number after "name": in a JSON line; -9999 when it is missing or null.
int Field(const std::string& line, const std::string& name) {
    // The quotes and colon belong to the key, so "margin" does not match "marginEarly". atoi then
    // stops at the comma or brace after the number.
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key);
    if (at == std::string::npos || line.compare(at + key.size(), 4, "null") == 0)
        return -9999;
    return std::atoi(line.c_str() + at + key.size());
}

// The text between the quotes of the "inputs" field, or an empty string without that field; Play()
// then leaves out --inputs.
std::string Inputs(const std::string& line) {
    const std::string key = "\"inputs\":\"";
    const size_t at = line.find(key);
    if (at == std::string::npos)
        return "";
    const size_t from = at + key.size();
    return line.substr(from, line.find('"', from) - from);
}

std::string Play(int world, int level, const std::string& inputs) {
    return Sim("play --world " + std::to_string(world) + " --level " + std::to_string(level) +
               (inputs.empty() ? "" : " --inputs " + inputs));
}

// The inputs with the one at `frame` moved by `by` frames.
std::string Moved(const std::string& inputs, int frame, int by) {
    // Only the frame number of a matching item changes; the rest, from the colon on, is copied as
    // it stands. With frame 75 and by -4, "30:small,75:big" becomes "30:small,71:big". The items
    // keep their order, even if the moved frame passes a neighbour's.
    std::string out;
    size_t start = 0;
    while (start < inputs.size()) {
        size_t end = inputs.find(',', start);
        if (end == std::string::npos)
            end = inputs.size();
        std::string item = inputs.substr(start, end - start);
        const size_t colon = item.find(':');
        int f = std::stoi(item.substr(0, colon));
        if (f == frame)
            f += by;
        out += (out.empty() ? "" : ",") + std::to_string(f) + item.substr(colon);
        start = end + 1;
    }
    return out;
}

TEST(CheckSchedules, EveryScheduleAndMarginOfWorldOnePlaysAsReported) {
    const std::string report = Sim("check --world 1 --json --jobs 2");
    std::vector<std::string> levels;
    size_t at = 0;
    // Cuts the report into one object per level, each ending at the first closing brace, so this
    // holds only while the objects nest no others.
    while ((at = report.find("{\"world\":", at)) != std::string::npos) {
        const size_t end = report.find('}', at);
        levels.push_back(report.substr(at, end - at + 1));
        at = end;
    }
    // Stops here on a wrong count, as the loop below would pass without checking anything on an
    // empty report.
    ASSERT_EQ(levels.size(), 21u);
    for (const std::string& r : levels) {
        const int level = Field(r, "level");
        SCOPED_TRACE("level 1-" + std::to_string(level));
        const std::string inputs = Inputs(r);
        const int stars = Field(r, "starsReachable");
        const std::string played = Play(1, level, inputs);
        EXPECT_NE(played.find("\"result\":\"complete\""), std::string::npos) << played;
        EXPECT_EQ(Field(played, "starsPicked"), stars);
        EXPECT_EQ(Field(played, "frames"), Field(r, "frames"));
        // A missing or null margin reads as -9999 and lands here too: such a level is played only
        // as scheduled.
        if (Field(r, "margin") < 0)
            continue;
        const int tightest = Field(r, "tightestInputFrame");
        // Both ends of the margin as signed shifts: 3 early and 5 late give -3 and +5. Each replay
        // starts from the reported inputs, so the shifts do not add up.
        for (int by : {-Field(r, "marginEarly"), Field(r, "marginLate")}) {
            const std::string moved = Play(1, level, Moved(inputs, tightest, by));
            EXPECT_NE(moved.find("\"result\":\"complete\""), std::string::npos)
                << "tap at " << tightest << " moved by " << by << ": " << moved;
            EXPECT_EQ(Field(moved, "starsPicked"), stars) << "moved by " << by;
        }
    }
}

} // namespace
