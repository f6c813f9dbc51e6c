// What `zorblet-sim check` proves about the catalogue must keep the catalogue's rules: every
// designed level gives all its stars in one completing run, proven over every schedule.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct CheckedLevel {
    int world = 0;
    int level = 0;
    bool designed = false;
    bool completable = false;
    bool proven = false;
    int stars = 0;
    int starsTotal = 0;
    int margin = -1; // -1: no tap needed
};

// The value after "name": in one level's JSON object, as it stands.
std::string Value(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = object.find(key);
    if (at == std::string::npos)
        return "";
    const size_t from = at + key.size();
    return object.substr(from, object.find_first_of(",}", from) - from);
}

// One row per level of the check's JSON (the levels' objects come one a line); empty when the
// simulator could not be run.
std::vector<CheckedLevel> CheckAllLevels() {
    std::vector<CheckedLevel> levels;
    FILE* pipe = popen((std::string(ZORBLET_SIM) + " check --json --jobs 3").c_str(), "r");
    if (!pipe)
        return levels;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    size_t at = 0;
    while ((at = out.find("{\"world\":", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        const std::string object = out.substr(at, end - at);
        CheckedLevel c;
        c.world = std::atoi(Value(object, "world").c_str());
        c.level = std::atoi(Value(object, "level").c_str());
        c.designed = Value(object, "designed") == "true";
        c.completable = Value(object, "completable") == "true";
        c.proven = Value(object, "proven") == "true";
        c.stars = std::atoi(Value(object, "starsReachable").c_str());
        c.starsTotal = std::atoi(Value(object, "starsTotal").c_str());
        c.margin = std::atoi(Value(object, "margin").c_str());
        levels.push_back(c);
        at = end;
    }
    return levels;
}

std::string Name(const CheckedLevel& c) {
    char name[16];
    std::snprintf(name, sizeof name, "%d-%02d", c.world, c.level);
    return name;
}

TEST(CheckedLevels, EveryDesignedLevelGivesAllItsStarsProven) {
    const std::vector<CheckedLevel> levels = CheckAllLevels();
    ASSERT_EQ(levels.size(), 63u);
    std::string short_;
    for (const CheckedLevel& c : levels) {
        if (!c.designed || (c.completable && c.proven && c.stars == c.starsTotal))
            continue;
        char line[64];
        std::snprintf(line, sizeof line, " %s (%d/%d%s)", Name(c).c_str(), c.stars, c.starsTotal,
                      c.proven ? "" : ", not proven");
        short_ += line;
    }
    EXPECT_EQ(short_, "") << "designed levels short of stars:" << short_;
}

} // namespace
