/*
 * Builds the levels through LevelMaker into a RecordingBuilder and checks what was recorded
 * against the rules and the expected values here. Build takes a world number from 1 to 3 and
 * passes on the index, one lower. The table kLevels gives the expected length, holes and counts
 * for each level, and it also supplies the list of levels that the rule tests walk through. Each
 * build fills a fresh recorder, so the tests share no changing state and can run in any order.
 */
#include "game/play/level_builder.h"
#include "game/play/level_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lists a level as it is built: the length, the holes and every placement in order, in the
// notation the level designers use ("O b,x,w,h,y", "S b^h", "U+ b", "F b,x,w,y" …).
class RecordingBuilder : public LevelBuilder {
public:
    // One recorded call. The arguments keep the order of the builder method, so args[0] is the
    // block for every kind, while the meaning of later positions depends on the kind.
    struct Placement {
        std::string kind;
        std::vector<int> args;
    };

    void SetGroundLength(int blocks) override {
        // Counting the writes lets a test tell a length set once from one that was set again with
        // the same value.
        ++lengthWrites;
        length = blocks;
    }
    void AddGroundHole(int block) override { holes.push_back(block); }
    void CreateObstacle(int b, int x, int w, int h, int y) override { Add("O", {b, x, w, h, y}); }
    void CreateStar(int b, int h) override { Add("S", {b, h}); }
    void CreateSpeedChangeOfType(int b, int type) override {
        static const char* kNames[] = {"U+", "U-", "D+", "D-"};
        // Types 0 to 3 become the four names in order. Any other number becomes "U?", which
        // matches none of the counted kinds, and a bad type therefore cannot index past the array.
        Add(type >= 0 && type < 4 ? kNames[type] : "U?", {b});
    }
    void CreateForceField(int b, int x, int w, int y) override { Add("F", {b, x, w, y}); }
    void CreateExitableForceField(int b, int x, int w, int y) override { Add("X", {b, x, w, y}); }
    void CreateBouncePadUp(int b, int x, int y) override { Add("P", {b, x, y}); }
    void CreateBouncePadDown(int b, int x, int y) override { Add("P-", {b, x, y}); }

    // Compares the whole kind, so "P" does not include "P-". The comparison adds 1 for a match and
    // 0 otherwise.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Placement& p : placements)
            n += p.kind == kind;
        return n;
    }
    // Joins runs of neighbouring blocks: holes 10, 11, 13 give "10-11,13". The first pass moves j
    // from 10 to 11 and writes the range, then i jumps past it to 13, which stands alone. The
    // holes are taken in the order they were recorded, without sorting, so a run is found just
    // where each hole directly follows the one before it.
    std::string HolesText() const {
        std::ostringstream out;
        for (size_t i = 0; i < holes.size();) {
            size_t j = i;
            while (j + 1 < holes.size() && holes[j + 1] == holes[j] + 1)
                ++j;
            out << (i ? "," : "") << holes[i];
            if (j > i)
                out << "-" << holes[j];
            i = j + 1;
        }
        return out.str();
    }
    // Writes the placements in build order, separated by "; ". A star leaves out a height of zero,
    // so block 12 at height 0 is "S 12" and block 11 at height 4 is "S 11^4". The other kinds list
    // all their arguments.
    std::string PlacementsText() const {
        std::ostringstream out;
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            out << (i ? "; " : "") << p.kind << " ";
            if (p.kind == "S") {
                out << p.args[0];
                if (p.args[1])
                    out << "^" << p.args[1];
                continue;
            }
            for (size_t a = 0; a < p.args.size(); ++a)
                out << (a ? "," : "") << p.args[a];
        }
        return out.str();
    }

    int length = -1;
    int lengthWrites = 0;
    // Starts true and is cleared for good by the first placement that arrives before a length.
    bool lengthBeforePlacements = true;
    std::vector<int> holes;
    std::vector<Placement> placements;

private:
    void Add(const char* kind, std::vector<int> args) {
        // Holes do not pass through here, so the flag speaks of placements and not of holes.
        if (lengthWrites == 0)
            lengthBeforePlacements = false;
        placements.push_back({kind, std::move(args)});
    }
};

// Expected totals for one level. The holes use the notation of HolesText, and speed follows the
// order of type numbers 0 to 3.
struct LevelCase {
    int world; // world number 1..3
    int level;
    int length;
    const char* holes;
    int stars;
    int obstacles;
    int speed[4]; // up start, up end, down start, down end
    int forceFields;
    int exitableForceFields;
    int bouncePads;
};

// Rows run in world and level order, 21 for each of three worlds. In row 1-18 the text "40,55-57"
// stands for four holes: 40, 55, 56 and 57. In row 2-13 the speeds {2, 1, 0, 0} mean two "U+"
// markers and one "U-". A deliberate change to a level's length, holes or object counts has to be
// made here as well.
const LevelCase kLevels[] = {
    {1, 1, 30, "", 5, 2, {0, 0, 0, 0}, 0, 0, 0},
    {1, 2, 35, "", 7, 2, {0, 0, 0, 0}, 0, 0, 0},
    {1, 3, 40, "", 7, 3, {0, 0, 0, 0}, 0, 0, 0},
    {1, 4, 40, "", 7, 6, {0, 0, 0, 0}, 0, 0, 0},
    {1, 5, 40, "", 6, 3, {0, 0, 0, 0}, 0, 0, 0},
    {1, 6, 40, "", 8, 3, {0, 0, 0, 0}, 0, 0, 0},
    {1, 7, 40, "", 8, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 8, 45, "", 7, 6, {0, 0, 0, 0}, 0, 0, 0},
    {1, 9, 45, "", 8, 4, {0, 0, 0, 0}, 0, 0, 0},
    {1, 10, 45, "", 8, 6, {0, 0, 0, 0}, 0, 0, 0},
    {1, 11, 45, "", 10, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 12, 45, "", 10, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 13, 55, "", 11, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 14, 60, "", 15, 8, {0, 0, 0, 0}, 0, 0, 0},
    {1, 15, 60, "", 12, 7, {0, 0, 0, 0}, 0, 0, 0},
    {1, 16, 65, "42", 13, 9, {0, 0, 0, 0}, 0, 0, 0},
    {1, 17, 65, "", 11, 9, {0, 0, 0, 0}, 0, 0, 0},
    {1, 18, 65, "40,55-57", 19, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 19, 65, "10,13,47,50,55", 8, 5, {0, 0, 0, 0}, 0, 0, 0},
    {1, 20, 65, "9-12,15-16", 9, 6, {0, 0, 0, 0}, 0, 0, 0},
    {1, 21, 75, "10-11,19-21,24,36,45,53-54,60,63", 13, 10, {0, 0, 0, 0}, 0, 0, 0},
    {2, 1, 55, "", 11, 7, {0, 0, 0, 0}, 0, 0, 0},
    {2, 2, 55, "12-14,18,20-21", 8, 4, {0, 0, 0, 0}, 0, 0, 0},
    {2, 3, 70, "", 12, 8, {1, 0, 0, 0}, 0, 0, 0},
    {2, 4, 70, "10-11,13,31,34,37,46-47", 19, 5, {0, 0, 0, 0}, 0, 0, 0},
    {2, 5, 70, "17-18,31-32,52-54", 16, 5, {0, 0, 0, 0}, 0, 0, 0},
    {2, 6, 75, "20-23,64", 21, 10, {1, 0, 0, 0}, 0, 0, 0},
    {2, 7, 75, "20-21", 16, 13, {1, 0, 0, 0}, 0, 0, 0},
    {2, 8, 80, "17-18,36-39,42-45,73", 14, 11, {0, 0, 0, 0}, 1, 0, 0},
    {2, 9, 85, "11-13,24-27,53-54", 18, 11, {0, 0, 0, 0}, 1, 0, 0},
    {2, 10, 80, "28", 12, 10, {1, 0, 0, 0}, 0, 0, 0},
    {2, 11, 85, "", 11, 19, {0, 0, 0, 0}, 0, 0, 0},
    {2, 12, 90, "20-21,35-38", 14, 15, {0, 0, 0, 0}, 1, 0, 0},
    {2, 13, 95, "", 19, 23, {2, 1, 0, 0}, 0, 0, 0},
    {2, 14, 95, "22-24,74-76,84,87-88", 24, 17, {0, 0, 0, 0}, 3, 0, 0},
    {2, 15, 95, "24-26,40,45,51", 23, 9, {1, 1, 0, 0}, 2, 0, 0},
    {2, 16, 100, "32,34-35,66-67", 26, 20, {0, 0, 0, 0}, 2, 0, 0},
    {2, 17, 100, "10-11,14,20,32-37,70-71,74,82-83", 16, 11, {0, 0, 0, 0}, 3, 0, 0},
    {2, 18, 100, "14-17,19-20,38-39,50-51,55,57,65-67,70", 20, 18, {1, 1, 0, 0}, 2, 0, 0},
    {2, 19, 105, "56,58,61,65-67,85-89", 14, 22, {0, 0, 0, 0}, 2, 0, 0},
    {2, 20, 110, "26,28,59,62", 18, 21, {2, 2, 0, 0}, 1, 0, 0},
    {2, 21, 110, "23,40-44,79-80,84-86", 22, 21, {0, 0, 0, 0}, 2, 0, 0},
    {3, 1, 65, "", 17, 14, {0, 0, 0, 0}, 0, 0, 0},
    {3, 2, 75, "66-67", 13, 12, {0, 0, 0, 0}, 0, 1, 0},
    {3, 3, 80, "18-24,30-32", 14, 18, {0, 0, 0, 0}, 0, 1, 0},
    {3, 4, 80, "34-36,45-47", 15, 12, {1, 1, 0, 0}, 1, 0, 0},
    {3, 5, 80, "10-11,15,31-33,40,42-43,48,58,60,75", 14, 8, {0, 0, 0, 0}, 0, 2, 0},
    {3, 6, 85, "", 15, 13, {0, 0, 0, 0}, 0, 0, 2},
    {3, 7, 85, "", 15, 12, {0, 0, 0, 0}, 0, 0, 3},
    {3, 8, 85, "10,13,35,38", 15, 11, {0, 0, 0, 0}, 0, 0, 3},
    {3, 9, 85, "45-46,54", 14, 15, {0, 0, 0, 0}, 1, 2, 0},
    {3, 10, 90, "19,22,70,72", 20, 13, {1, 1, 0, 0}, 0, 1, 1},
    {3, 11, 90, "33,60-62", 18, 20, {1, 1, 0, 0}, 1, 0, 0},
    {3, 12, 95, "10,13,60,62,84", 22, 18, {0, 0, 0, 0}, 1, 1, 1},
    {3, 13, 95, "", 29, 15, {0, 0, 0, 0}, 1, 0, 2},
    {3, 14, 95, "42,76,88", 18, 14, {1, 1, 0, 0}, 2, 1, 1},
    {3, 15, 95, "", 20, 20, {0, 0, 0, 0}, 1, 1, 0},
    {3, 16, 100, "27,41-42,45-46,54,56", 21, 14, {1, 1, 0, 0}, 1, 0, 4},
    {3, 17, 105, "77,80-82", 25, 18, {1, 1, 0, 0}, 1, 0, 2},
    {3, 18, 105, "31,65,68,72-73,75", 30, 13, {0, 0, 0, 0}, 0, 1, 1},
    {3, 19, 110, "10", 27, 16, {1, 1, 2, 1}, 0, 1, 3},
    {3, 20, 120, "22,24,28,48,50-51,81-82,111,114", 32, 22, {1, 0, 1, 1}, 0, 1, 2},
    {3, 21, 140, "10-11,118,120,124", 35, 22, {2, 1, 1, 1}, 1, 0, 3},
};

// Uses EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
// After a failed build the caller still gets the recorder, with whatever was recorded until then.
RecordingBuilder Build(int world, int level) {
    RecordingBuilder builder;
    EXPECT_TRUE(LevelMaker::CreateLevel(level, world - 1, &builder)) << world << "-" << level;
    return builder;
}

} // namespace

TEST(LevelCatalogue, EveryLevelHasItsLengthHolesAndObjectCounts) {
    // Guards the table itself: a row dropped by mistake would otherwise leave its level untested
    // without notice.
    ASSERT_EQ(std::size(kLevels), 63u);
    for (const LevelCase& c : kLevels) {
        // Names the level in each failure message of this round of the loop.
        SCOPED_TRACE("world " + std::to_string(c.world) + " level " + std::to_string(c.level));
        RecordingBuilder b = Build(c.world, c.level);
        EXPECT_EQ(b.lengthWrites, 1);
        EXPECT_TRUE(b.lengthBeforePlacements);
        EXPECT_EQ(b.length, c.length);
        EXPECT_EQ(b.HolesText(), c.holes);
        EXPECT_EQ(b.Count("S"), c.stars);
        EXPECT_EQ(b.Count("O"), c.obstacles);
        EXPECT_EQ(b.Count("U+"), c.speed[0]);
        EXPECT_EQ(b.Count("U-"), c.speed[1]);
        EXPECT_EQ(b.Count("D+"), c.speed[2]);
        EXPECT_EQ(b.Count("D-"), c.speed[3]);
        EXPECT_EQ(b.Count("F"), c.forceFields);
        EXPECT_EQ(b.Count("X"), c.exitableForceFields);
        EXPECT_EQ(b.Count("P"), c.bouncePads);
        // Has no column in the table, since no level is expected to hold a downward pad.
        EXPECT_EQ(b.Count("P-"), 0);
    }
}

TEST(LevelCatalogue, HolesAndPlacementsLieOnTheGroundAndPlayStartsOnSolidGround) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " level " + std::to_string(c.level));
        RecordingBuilder b = Build(c.world, c.level);
        for (size_t i = 0; i < b.holes.size(); ++i) {
            // Blocks 0 to 4 stay free for the start. In a level of length 30 a hole or placement
            // may therefore use blocks 5 to 29.
            EXPECT_GE(b.holes[i], 5);
            EXPECT_LT(b.holes[i], b.length);
            if (i > 0) {
                // Strictly rising order also rules out the same hole twice, and HolesText needs it
                // to join neighbours into ranges. The first hole has nothing before it to compare
                // with.
                EXPECT_GT(b.holes[i], b.holes[i - 1]);
            }
        }
        for (const RecordingBuilder::Placement& p : b.placements) {
            // Checks the starting block alone; the offset and width of an object are not
            // considered.
            EXPECT_GE(p.args[0], 5) << p.kind;
            EXPECT_LT(p.args[0], b.length) << p.kind;
        }
        EXPECT_GE(b.Count("S"), 5);
    }
}

// Every obstacle must have its frame in the sprite sheet.
TEST(LevelCatalogue, ObstaclesUseSizesThatHaveArt) {
    // Pairs of width and height, in the units passed to CreateObstacle.
    const std::set<std::pair<int, int>> blocks = {{5, 4},   {5, 6},  {5, 9},  {5, 12}, {6, 4},
                                                  {6, 5},   {6, 8},  {6, 13}, {9, 9},  {11, 11},
                                                  {11, 13}, {12, 6}, {14, 8}, {20, 3}, {21, 2}};
    // Widths alone, because a column's height is fixed at 32.
    const std::set<int> columns = {4, 6, 8, 20};
    for (const LevelCase& c : kLevels) {
        RecordingBuilder b = Build(c.world, c.level);
        for (const RecordingBuilder::Placement& p : b.placements) {
            if (p.kind != "O")
                continue;
            int width = p.args[2], height = p.args[3], yOffset = p.args[4];
            // Both conditions are needed for a column. A 6x32 obstacle with offset 3 is looked up
            // by its width 6 and passes. With offset 0 it is looked up as the block {6, 32}, which
            // is not in the set, and fails.
            bool column = yOffset >= 1 && height == 32;
            EXPECT_TRUE(column ? columns.count(width) > 0 : blocks.count({width, height}) > 0)
                << c.world << "-" << c.level << " " << width << "x" << height;
        }
    }
}

TEST(LevelCatalogue, PlacementsKeepTheirListedOrder) {
    // The full text also pins offsets, sizes and heights, which the counts in the table can't
    // show.
    EXPECT_EQ(Build(1, 1).PlacementsText(),
              "O 10,0,5,4,0; S 12; S 14; S 16; O 20,0,5,4,0; S 22; S 24");
    EXPECT_EQ(Build(1, 4).PlacementsText(),
              "S 11^4; O 11,0,5,4,0; O 12,1,5,4,0; O 11,2,6,5,4; S 15; S 17; O 21,1,6,13,0; "
              "O 22,3,5,6,0; S 26; S 28; O 30,1,6,4,0; S 33; S 35");
    // Compares just the first six placements; 59 is the length of the expected text and has to
    // change along with it.
    EXPECT_EQ(Build(3, 6).PlacementsText().substr(0, 59),
              "S 6; S 8; O 10,3,5,12,0; S 16; O 19,0,5,12,0; O 20,1,5,12,0");
}

// The player meets the speed markers in block order; an end marker that finds no zone of its
// kind open would take the run off the world's normal speed the wrong way.
TEST(LevelCatalogue, EveryEndMarkerEndsAZoneThatIsOpen) {
    for (const LevelCase& c : kLevels) {
        RecordingBuilder b = Build(c.world, c.level);
        std::vector<std::pair<int, std::string>> markers;
        // No other recorded kind starts with U or D, so the first letter is enough to pick out the
        // markers.
        for (const RecordingBuilder::Placement& p : b.placements)
            if (p.kind[0] == 'U' || p.kind[0] == 'D')
                markers.emplace_back(p.args[0], p.kind);
        // The sort has to be stable: markers on the same block keep their build order, and
        // swapping a start with an end there could change the result.
        std::stable_sort(markers.begin(), markers.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        // Two separate counts, so a "U-" can't close a zone opened by "D+".
        int up = 0, down = 0;
        for (const auto& [block, kind] : markers) {
            int& open = kind[0] == 'U' ? up : down;
            // Checked after every marker, because a correct total could hide an end that comes
            // before its start. A zone still open at the end of the level is accepted: 2-13 has
            // two "U+" and one "U-", which leaves the count at 1.
            open += kind[1] == '+' ? 1 : -1;
            EXPECT_GE(open, 0) << c.world << "-" << c.level << ": " << kind << " " << block
                               << " ends no open zone";
        }
    }
}

// A field laid on the ground takes the player back in on the frame after a tap leaves it, so
// every field hangs above the ground, as the given levels hang theirs: a jump enters it, and a
// tap out of an exitable one is a real choice.
TEST(LevelCatalogue, EveryForceFieldHangsAboveTheGround) {
    for (const LevelCase& c : kLevels) {
        RecordingBuilder b = Build(c.world, c.level);
        for (const RecordingBuilder::Placement& p : b.placements)
            if (p.kind == "F" || p.kind == "X") {
                // For both field kinds args[3] is the vertical offset. The same position in an
                // obstacle holds its height, so the filter on kind has to come first.
                EXPECT_GT(p.args[3], 0) << c.world << "-" << c.level << ": " << p.kind << " "
                                        << p.args[0] << " lies on the ground";
            }
    }
}

TEST(LevelCatalogue, LastLevelPlacesTwoStarsOnTheSameSpot) {
    RecordingBuilder b = Build(3, 21);
    int atSpot = 0;
    // Both stars are in the recorded list, as equal placements are not merged, and both count
    // towards the 35 stars of this level's row.
    for (const RecordingBuilder::Placement& p : b.placements)
        atSpot += p.kind == "S" && p.args[0] == 78 && p.args[1] == 4;
    EXPECT_EQ(atSpot, 2);
}

TEST(LevelCatalogue, DispatcherBuildsNothingOutsideTheCatalogue) {
    // The dispatcher takes the world index, not the world number: 3 is past the last world.
    const std::pair<int, int> outside[] = {{0, 0}, {22, 0}, {1, -1}, {1, 3}, {-1, 1}, {21, 3}};
    // The pairs are level first, then world index. They cover a level below 1 and above 21, a
    // world on either side of 0 to 2, and cases where one value is valid and the other is not.
    for (auto [level, world] : outside) {
        RecordingBuilder b;
        EXPECT_FALSE(LevelMaker::CreateLevel(level, world, &b)) << level << "," << world;
        // A refused call must also leave the builder untouched, so the return value alone is not
        // enough.
        EXPECT_EQ(b.lengthWrites, 0);
        EXPECT_TRUE(b.placements.empty());
    }
    // Level 1 of world index 0 exists, so the refusal here comes from the null builder.
    EXPECT_FALSE(LevelMaker::CreateLevel(1, 0, nullptr));
    EXPECT_EQ(Build(1, 21).length, 75); // world index 0, level 21
    EXPECT_EQ(Build(3, 1).length, 65);  // world index 2, level 1
}
