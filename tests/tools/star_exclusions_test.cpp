// What the checker says the left stars of a short level cost: each run it names plays as
// claimed, and the given levels keep the exclusions their searches proved.

#include "tools/sim/level_solver.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/star_exclusions.h"

#include "game/world/star.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One frame limit for the solver, the cost search and the replays, so a run found by a search is
// not cut short when it is played again.
constexpr int kMaxFrames = 20000;
using Inputs = StarExclusions::Inputs;

// One expected cost. A missedWithIt of -1 means that no run takes the star. The names in excludes
// are compared as one joined string, so their order counts, as does the order of a level's rows in
// the table.
struct Expected {
    int level; // of world 1
    const char* star;
    int missedWithIt;
    const char* excludes; // names, ", " between them
};

// What the searches proved on the levels as the game gives them (they are kept as given).
const Expected kGiven[] = {
    {15, "block 16", -1, ""},
    {15, "block 49", 2, "block 30"},
    {16, "block 13 height 5", 1, "block 21"},
    {17, "block 48", 1, "block 55"},
    {18, "block 14 height 2", 3, "block 18 height 2, block 27 height 2, block 36 height 2"},
    {19, "block 44", -1, ""},
    {20, "block 57", 2, "block 20, block 32"},
};

struct Replay {
    bool complete = false;
    std::vector<const Star*> picked;
};

// Plays inputs twice from the same start: PickedStars gives the stars, then the loop here finds
// out whether the run completes. The state is saved before the loop and restored after it, so the
// caller can go on using sim for the next replay. At most one input is issued per frame, so inputs
// must be in strictly rising frame order; one whose frame has passed would block those behind it.
Replay Play(PlaySimulation& sim, const Inputs& inputs) {
    Replay r;
    r.picked = StarExclusions::PickedStars(sim, inputs, kMaxFrames);
    PlaySimulation::Snapshot start;
    sim.Save(start);
    size_t next = 0;
    while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
    }
    // Read before the restore, which takes the simulation back to the start of the run.
    r.complete = sim.Finish(false).kind == PlaySimulation::Result::Complete;
    sim.Restore(start);
    return r;
}

// Stars are matched by address, so star must come from the same simulation that the replay ran on.
bool Picks(const Replay& r, const Star* star) {
    return std::find(r.picked.begin(), r.picked.end(), star) != r.picked.end();
}

class StarExclusionsOfGivenLevel : public testing::TestWithParam<int> {};

// Solves the level for its best run, asks what each star left by that run would cost, then checks
// the answer twice: against the table, and by replaying the runs that come with it.
TEST_P(StarExclusionsOfGivenLevel, CostsAreTheProvenOnesAndEveryRunNamedPlaysAsClaimed) {
    const int level = GetParam();
    SimOptions options;
    options.world = 1;
    options.level = level;
    options.maxFrames = kMaxFrames;
    PlaySimulation sim;
    std::string error;
    ASSERT_TRUE(sim.Setup(options, error)) << error;
    const LevelSolver::Solution best = LevelSolver::Solve(sim, kMaxFrames);
    // The costs are measured against this solution, so a best that is merely the best found so far
    // would make the later comparisons meaningless.
    ASSERT_TRUE(best.complete && best.proven);
    const int total = sim.GetStarsTotal();
    const std::vector<StarExclusions::Cost> costs =
        StarExclusions::Of(sim, kMaxFrames, best.inputs, best.starsTotal - best.starsPicked);

    std::vector<Expected> expected;
    for (const Expected& e : kGiven)
        if (e.level == level)
            expected.push_back(e);
    // Fatal on a mismatch, since the loop below indexes expected by the position in costs.
    ASSERT_EQ(costs.size(), expected.size());
    for (size_t i = 0; i < costs.size(); ++i) {
        const StarExclusions::Cost& c = costs[i];
        const std::string name = StarExclusions::StarName(c.star);
        SCOPED_TRACE(name);
        EXPECT_EQ(name, expected[i].star);
        EXPECT_TRUE(c.proven);
        EXPECT_EQ(c.missedWithIt, expected[i].missedWithIt);
        std::string excludes;
        for (const StarExclusions::Other& o : c.leavesWithIt)
            if (o.excluded)
                excludes += (excludes.empty() ? "" : ", ") + StarExclusions::StarName(o.star);
        EXPECT_EQ(excludes, expected[i].excludes);
        // No run takes this star, so there are no stars left in exchange and no run to replay.
        if (c.missedWithIt < 0) {
            EXPECT_TRUE(c.leavesWithIt.empty());
            continue;
        }
        // A cost never beats the level's best, and the run behind it is real.
        EXPECT_GE(c.missedWithIt, best.starsTotal - best.starsPicked);
        const Replay with = Play(sim, c.bestWithIt);
        EXPECT_TRUE(with.complete);
        EXPECT_TRUE(Picks(with, c.star));
        // Ties the claimed cost to the replay. For "block 49" of level 15 the cost is 2, so the
        // run must pick all but two stars and leavesWithIt must name two: "block 30", which it
        // excludes, and "block 16", which no run takes.
        EXPECT_EQ(total - static_cast<int>(with.picked.size()), c.missedWithIt);
        EXPECT_EQ(c.leavesWithIt.size(), static_cast<size_t>(c.missedWithIt));
        for (const StarExclusions::Other& o : c.leavesWithIt) {
            EXPECT_FALSE(Picks(with, o.star)) << StarExclusions::StarName(o.star);
            // A star no run picks is one of the costs that say so.
            const bool never = std::any_of(costs.begin(), costs.end(), [&](const auto& n) {
                return n.star == o.star && n.missedWithIt < 0;
            });
            EXPECT_EQ(o.pickable, !never) << StarExclusions::StarName(o.star);
            // An excluded star has no joint run to show, and neither has one that can't be picked
            // at all. Each remaining star must come with a run that takes both.
            if (o.excluded || !o.pickable)
                continue;
            const Replay both = Play(sim, o.together);
            EXPECT_TRUE(both.complete && Picks(both, c.star) && Picks(both, o.star))
                << "with " << StarExclusions::StarName(o.star);
        }
    }
}

// The upper bound of Range is exclusive, so levels 15 to 20 are run, the ones the table has rows
// for.
INSTANTIATE_TEST_SUITE_P(WorldOne, StarExclusionsOfGivenLevel, testing::Range(15, 21),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// A run that must pick a star the best run leaves and one that conflicts with it has none to
// offer; each alone does.
TEST(StarExclusions, TheSolverFindsNoRunWithTwoStarsThatExcludeEachOther) {
    SimOptions options;
    options.world = 1;
    options.level = 16;
    PlaySimulation sim;
    std::string error;
    ASSERT_TRUE(sim.Setup(options, error)) << error;
    const Star* high = nullptr;
    const Star* block21 = nullptr;
    // The solver takes required stars as pointers into this simulation, so the two names are
    // looked up here first.
    for (const Star* s : StarExclusions::AllStars(sim)) {
        if (StarExclusions::StarName(s) == "block 13 height 5")
            high = s;
        if (StarExclusions::StarName(s) == "block 21")
            block21 = s;
    }
    // A renamed star stops the test here, before a null pointer could be passed on as required.
    ASSERT_TRUE(high && block21);
    const int total = sim.GetStarsTotal();
    for (const std::vector<const Star*>& required :
         std::vector<std::vector<const Star*>>{{high}, {block21}, {high, block21}}) {
        const LevelSolver::Solution s =
            LevelSolver::Solve(sim, kMaxFrames, LevelSolver::kNodeBudget, required, 0, total);
        // Proven is checked for the pair too: only then does an incomplete answer mean that no
        // such run exists, and not that the search gave up.
        EXPECT_TRUE(s.proven);
        EXPECT_EQ(s.complete, required.size() == 1) << required.size() << " required";
        if (!s.complete)
            continue;
        const Replay r = Play(sim, s.inputs);
        EXPECT_TRUE(r.complete);
        for (const Star* star : required)
            EXPECT_TRUE(Picks(r, star));
    }
}

} // namespace
