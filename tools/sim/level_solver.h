#pragma once

#include "tools/sim/sim_options.h"

#include <string>
#include <vector>

class PlaySimulation;

// Searches input schedules (frames x {none, small, big}) on the real game for one that
// completes the level and picks every star, else the completing one with the most stars.
//
// A depth-first search in one process: at every frame where a tap would matter the run saves
// a snapshot of the game, tries each tap from it, comes back to it and goes on without
// tapping. Every decision state remembers the most stars still to gain from it, so a run that
// meets a known state stops there: the search plays each (frame, state) once.
class LevelSolver {
public:
    struct Solution {
        bool complete = false;
        int starsPicked = 0;
        int starsTotal = 0;
        int frames = 0;
        long nodes = 0;         // decision points visited
        bool exhausted = false; // the node budget ran out before the search ended
        int furthestBlock = 0;  // the block under the player when the longest run ended
        std::vector<SimOptions::Input> inputs;
    };

    // `sim` must be freshly set up and not yet stepped; it is left at its start again.
    // Taps on the ground are tried every `stride` frames after touchdown.
    static Solution Solve(PlaySimulation& sim, int maxFrames, int stride = 2,
                          long nodeBudget = 400000);

    static std::string InputsText(const std::vector<SimOptions::Input>& inputs);
};
