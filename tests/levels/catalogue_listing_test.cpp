// Every level must build exactly the objects of the committed listing, in the same order and
// with the same arguments. The listing was taken from the catalogue when it was written as
// code; any change to a level shows up here as a diff of the listing.

#include "common/units.h"
#include "game/play/level_builder.h"
#include "game/play/level_maker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Writes every builder call as one line: "CreateObstacle 10 0 5 4 0".
class ListingBuilder : public LevelBuilder {
public:
    std::ostringstream out;

    void SetGroundLength(int blocks) override { Line("SetGroundLength", {blocks}); }
    void AddGroundHole(int block) override { Line("AddGroundHole", {block}); }
    void CreateObstacle(int b, int x, int w, int h, int y) override {
        Line("CreateObstacle", {b, x, w, h, y});
    }
    void CreateStar(int b, int h) override { Line("CreateStar", {b, h}); }
    void CreateSpeedChangeOfType(int b, int type) override {
        Line("CreateSpeedChangeOfType", {b, type});
    }
    void CreateForceField(int b, int x, int w, int y) override {
        Line("CreateForceField", {b, x, w, y});
    }
    void CreateExitableForceField(int b, int x, int w, int y) override {
        Line("CreateExitableForceField", {b, x, w, y});
    }
    void CreateBouncePadUp(int b, int x, int y) override { Line("CreateBouncePadUp", {b, x, y}); }
    void CreateBouncePadDown(int b, int x, int y) override {
        Line("CreateBouncePadDown", {b, x, y});
    }

private:
    void Line(const char* call, std::initializer_list<int> args) {
        out << call;
        for (int a : args)
            out << ' ' << a;
        out << '\n';
    }
};

std::string ListingPath() {
    const char* source = std::getenv("ZORBLET_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/levels/catalogue_listing.txt";
}

std::string BuiltListing() {
    ListingBuilder builder;
    for (int w = 0; w < kWorldCount; ++w) {
        for (int l = 1; l <= kLevelsPerWorld; ++l) {
            builder.out << "# world " << w + 1 << " level " << l << '\n';
            EXPECT_TRUE(LevelMaker::CreateLevel(l, w, &builder)) << w + 1 << "-" << l;
        }
    }
    return builder.out.str();
}

} // namespace

TEST(LevelCatalogue, EveryLevelBuildsTheObjectsOfTheCommittedListing) {
    std::ifstream in(ListingPath());
    ASSERT_TRUE(in.is_open()) << ListingPath();
    std::stringstream expected;
    expected << in.rdbuf();
    const std::string built = BuiltListing();
    if (built == expected.str())
        return;
    // Show the first line that differs, and leave the whole new listing next to the test so
    // that a deliberate change to a level can be reviewed and accepted.
    std::istringstream a(expected.str()), b(built);
    std::string la, lb, level;
    int line = 0;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ha && !hb)
            break;
        if (la.rfind("# ", 0) == 0 && la == lb)
            level = la;
        if (!ha || !hb || la != lb) {
            ADD_FAILURE() << "line " << line << " (" << level << "): listing has \""
                          << (ha ? la : "<end>") << "\", the catalogue builds \""
                          << (hb ? lb : "<end>") << "\"";
            break;
        }
    }
    std::ofstream("catalogue_listing.actual.txt") << built;
    ADD_FAILURE() << "the whole built listing is in catalogue_listing.actual.txt of the test's "
                     "working directory";
}
