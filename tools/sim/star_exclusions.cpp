/*
 * Finds what it costs to pick each star the best run leaves, by asking LevelSolver for completing
 * runs that must pick given stars. Of first tests each left star alone, then looks for its
 * cheapest run, then tests it in pairs with the stars that run leaves. PickedStars replays a
 * schedule to see which stars it takes. All of this shares one simulation, and stars are matched
 * by pointer, so the results refer to stars of that simulation's level.
 */
#include "tools/sim/star_exclusions.h"

#include "tools/sim/level_solver.h"
#include "tools/sim/play_simulation.h"

#include "game/play/play_layer.h"
#include "game/world/star.h"

#include <algorithm>
#include <cstdio>

namespace {

bool Contains(const std::vector<const Star*>& stars, const Star* star) {
    return std::find(stars.begin(), stars.end(), star) != stars.end();
}

} // namespace

std::vector<const Star*> StarExclusions::AllStars(const PlaySimulation& sim) {
    std::vector<const Star*> all;
    for (auto it = sim.GetPlayLayer()->GetStars().Head(); it; it = it->next)
        all.push_back(it->value);
    return all;
}

// Plays the schedule from the state `sim` is in until the run ends or reaches maxFrames, then puts
// that state back, so Of can replay one schedule after another from the same start.
std::vector<const Star*> StarExclusions::PickedStars(PlaySimulation& sim, const Inputs& inputs,
                                                     int maxFrames) {
    PlaySimulation::Snapshot start;
    sim.Save(start);
    const std::vector<const Star*> all = AllStars(sim);
    std::vector<bool> used(all.size(), false);
    size_t next = 0;
    while (sim.IsPlaying() && sim.GetFrame() < maxFrames) {
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
        // Once seen as used, a star stays marked, whatever it reports on later frames.
        for (size_t i = 0; i < all.size(); ++i)
            used[i] = used[i] || all[i]->IsUsed();
    }
    // The answer is built from `used`, so it doesn't depend on what the stars report after the
    // restore.
    sim.Restore(start);
    std::vector<const Star*> picked;
    for (size_t i = 0; i < all.size(); ++i)
        if (used[i])
            picked.push_back(all[i]);
    return picked;
}

// The height is named only when above 0.
std::string StarExclusions::StarName(const Star* star) {
    char name[48];
    if (star->GetHeightInBlocks() > 0)
        std::snprintf(name, sizeof name, "block %d height %d", star->GetBlock(),
                      star->GetHeightInBlocks());
    else
        std::snprintf(name, sizeof name, "block %d", star->GetBlock());
    return name;
}

std::vector<StarExclusions::Cost> StarExclusions::Of(PlaySimulation& sim, int maxFrames,
                                                     const Inputs& best, int missed) {
    const std::vector<const Star*> all = AllStars(sim);
    const int total = static_cast<int>(all.size());
    const std::vector<const Star*> picked = PickedStars(sim, best, maxFrames);
    // First whether any completing run picks each left star at all: one pass that allows any
    // number missed ends at the first run found, and covers everything when there is none.
    std::vector<Cost> costs;
    // Filled completely before the second loop starts, because that loop looks up other stars in
    // it as well as its own.
    std::vector<const Star*> never;
    for (const Star* star : all) {
        if (Contains(picked, star))
            continue;
        Cost cost;
        cost.star = star;
        const LevelSolver::Solution any =
            LevelSolver::Solve(sim, maxFrames, LevelSolver::kNodeBudget, {star}, total, total);
        cost.proven = any.proven;
        if (!any.complete)
            never.push_back(star);
        costs.push_back(std::move(cost));
    }
    // A star in `never` keeps missedWithIt at -1 and has no further searches.
    for (Cost& cost : costs) {
        if (Contains(never, cost.star))
            continue;
        // The passes from the best's count up, since no run misses fewer.
        const LevelSolver::Solution with = LevelSolver::Solve(
            sim, maxFrames, LevelSolver::kNodeBudget, {cost.star}, missed, total);
        cost.proven = cost.proven && with.proven;
        if (!with.complete)
            continue; // only when the search was cut short
        // With 20 stars in the level and 17 picked, this is 3.
        cost.missedWithIt = with.starsTotal - with.starsPicked;
        cost.bestWithIt = with.inputs;
        const std::vector<const Star*> pickedWith = PickedStars(sim, with.inputs, maxFrames);
        for (const Star* other : all)
            if (!Contains(pickedWith, other))
                cost.leavesWithIt.push_back({other, !Contains(never, other), false, {}});
        // Each star that run leaves: is there any completing run with both? One such run
        // may pick several of them, which then need no search of their own.
        std::vector<bool> known(cost.leavesWithIt.size(), false);
        // If the run leaves A, B and C, and the run found for A also picks C, only B still needs a
        // search.
        for (size_t i = 0; i < cost.leavesWithIt.size(); ++i) {
            Other& other = cost.leavesWithIt[i];
            if (known[i] || !other.pickable)
                continue;
            const LevelSolver::Solution both = LevelSolver::Solve(
                sim, maxFrames, LevelSolver::kNodeBudget, {cost.star, other.star}, total, total);
            cost.proven = cost.proven && both.proven;
            if (!both.complete) {
                // No run found means exclusion only as far as the search was finished, which
                // `cost.proven` has just taken in.
                other.excluded = true;
                continue;
            }
            const std::vector<const Star*> pickedBoth = PickedStars(sim, both.inputs, maxFrames);
            // Starts at `i`, not after it, so that the star just searched for gets its own
            // schedule too.
            for (size_t j = i; j < cost.leavesWithIt.size(); ++j) {
                if (!known[j] && Contains(pickedBoth, cost.leavesWithIt[j].star)) {
                    known[j] = true;
                    cost.leavesWithIt[j].together = both.inputs;
                }
            }
        }
    }
    return costs;
}
