#pragma once

#include "tools/sim/sim_options.h"

#include <string>
#include <vector>

class PlaySimulation;
class Star;

// Finds the most stars one completing run of a level can pick, over every input schedule
// (none, small or big on every frame where a tap can change the run), on the real game.
//
// A depth-first search in one process: at every such frame the run saves a snapshot of the
// game, tries each tap from it, comes back to it and goes on without tapping. Every decision
// state remembers the most stars still to gain from it, so a run that meets a known state
// (equal key: the whole play state that can still matter, PlayStateKey) stops there: the
// search plays each state once. It ends early only when a run picks every star; otherwise,
// unless the state budget ran out, the answer is proven.
class LevelSolver {
public:
    struct Solution {
        bool complete = false;
        int starsPicked = 0;
        int starsTotal = 0;
        int frames = 0;
        long nodes = 0;         // decision points visited
        bool exhausted = false; // the node budget ran out before the search ended
        bool proven = false;    // the search covered every schedule
        int furthestBlock = 0;  // the block under the player when the longest run ended
        std::vector<SimOptions::Input> inputs;
    };

    // `sim` must be freshly set up and not yet stepped; it is left at its start again.
    // With `required`, only runs that pick every one of those stars count (to tell what they
    // cost), and the search looks only at runs missing `fewest` to `most` stars: without a
    // run there it ends with `complete` false. `fewest` must be no more than any such run
    // misses (0, or what an earlier search proved), or the run found may not be the best.
    static Solution Solve(PlaySimulation& sim, int maxFrames, long nodeBudget = kNodeBudget,
                          const std::vector<const Star*>& required = {}, int fewest = 0,
                          int most = 1 << 14);

    // Decision states one level may visit: it only bounds the time and memory of a search
    // that would never end; every level's search ends well within it.
    static constexpr long kNodeBudget = 20000000;

    static std::string InputsText(const std::vector<SimOptions::Input>& inputs);
};
