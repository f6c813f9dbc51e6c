// What `zorblet-sim check` proves about the catalogue must keep the catalogue's rules: every
// designed level gives all its stars in one completing run, proven over every schedule, and
// the margins fall or hold through each stretch of designed levels (the runs of designed
// levels between given ones), each at or above the given level after it.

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

// A level that needs no tap has no window to miss: wider than any.
int Width(const CheckedLevel& c) {
    return c.margin < 0 ? 1 << 20 : c.margin;
}

std::string MarginText(const CheckedLevel& c) {
    return c.margin < 0 ? std::string("none needed") : std::to_string(c.margin);
}

// Every designed level that breaks the margin rule, one line each. `levels` in catalogue
// order; a stretch ends at the next given level or at the end of its world.
std::vector<std::string> MarginRuleBreaks(const std::vector<CheckedLevel>& levels) {
    std::vector<std::string> breaks;
    for (size_t i = 0; i < levels.size(); ++i) {
        const CheckedLevel& c = levels[i];
        if (!c.designed)
            continue;
        if (i > 0 && levels[i - 1].designed && levels[i - 1].world == c.world &&
            Width(c) > Width(levels[i - 1]))
            breaks.push_back(Name(c) + ": margin " + MarginText(c) + " rises above " +
                             Name(levels[i - 1]) + "'s " + MarginText(levels[i - 1]));
        size_t next = i + 1;
        while (next < levels.size() && levels[next].world == c.world && levels[next].designed)
            ++next;
        if (next < levels.size() && levels[next].world == c.world && Width(c) < Width(levels[next]))
            breaks.push_back(Name(c) + ": margin " + MarginText(c) + " below " +
                             Name(levels[next]) + "'s " + MarginText(levels[next]) +
                             ", the given level after it");
    }
    return breaks;
}

// The rule itself, on a made-up world: which levels it names.
TEST(CheckedLevels, TheMarginRuleNamesEveryLevelThatBreaksIt) {
    struct Row {
        int level;
        bool designed;
        int margin;
    };
    const Row rows[] = {
        {1, true, 9},   // a stretch may open the world
        {2, true, 9},   // holds
        {3, true, 10},  // rises
        {4, true, 2},   // falls, but below 1-05
        {5, false, 4},  // given
        {6, true, -1},  // needs no tap: at or above anything
        {7, true, 6},   // falls
        {8, false, 6},  // equal is enough
        {9, false, 0},  // given levels keep any margin
        {10, true, 3},  // the last stretch of the world has no given level after it
        {11, true, -1}, // rises (none needed)
    };
    std::vector<CheckedLevel> levels;
    for (const Row& r : rows) {
        CheckedLevel c;
        c.world = 1;
        c.level = r.level;
        c.designed = r.designed;
        c.margin = r.margin;
        levels.push_back(c);
    }
    // The next world starts a stretch of its own.
    CheckedLevel first;
    first.world = 2;
    first.level = 1;
    first.designed = true;
    first.margin = 12;
    levels.push_back(first);
    const std::vector<std::string> expected = {
        "1-03: margin 10 rises above 1-02's 9",
        "1-04: margin 2 below 1-05's 4, the given level after it",
        "1-11: margin none needed rises above 1-10's 3",
    };
    EXPECT_EQ(MarginRuleBreaks(levels), expected);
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
    EXPECT_TRUE(short_.empty()) << "designed levels short of stars:" << short_;
}

TEST(CheckedLevels, MarginsFallOrHoldThroughEachStretchAndStayAtTheGivenLevelAfter) {
    const std::vector<CheckedLevel> levels = CheckAllLevels();
    ASSERT_EQ(levels.size(), 63u);
    std::string breaks;
    for (const std::string& b : MarginRuleBreaks(levels))
        breaks += "\n  " + b;
    EXPECT_TRUE(breaks.empty()) << "levels breaking the margin rule:" << breaks;
}

} // namespace
