#pragma once

#include "tools/sim/sim_options.h"

#include <string>
#include <vector>

class PlaySimulation;
class Star;

// Why a level cannot give all its stars: for each star its best run leaves, what picking that
// star costs. Every figure comes from a search over every schedule (LevelSolver), so where
// `proven` holds the statements are facts about the level, not about one run:
// - `missedWithIt`: the fewest stars a completing run that picks the star misses;
// - `leavesWithIt`: the stars one such run leaves (another run may leave others as many);
// - `excluded` on one of those: no completing run at all picks both stars, so the two
//   exclude each other. A star no completing run picks at all is not `pickable` (it has its
//   own entry) and says nothing about the pair. Any other star of `leavesWithIt` comes with a
//   completing run that picks both (`together`): the cost is then not that star in particular
//   but a number of stars (three or more stars that exclude each other as a group).
class StarExclusions {
public:
    using Inputs = std::vector<SimOptions::Input>;

    struct Other {
        const Star* star = nullptr;
        bool pickable = true; // some completing run picks it
        bool excluded = false;
        Inputs together; // when not excluded: a completing run that picks both
    };

    struct Cost {
        const Star* star = nullptr;
        int missedWithIt = -1; // -1: no completing run picks it
        Inputs bestWithIt;
        std::vector<Other> leavesWithIt; // in the order of the level's star list
        bool proven = true;              // no search behind the figures was cut short
    };

    // `sim` freshly set up and not stepped (left at its start again); `best` a completing run
    // that misses `missed` stars, proven the fewest.
    static std::vector<Cost> Of(PlaySimulation& sim, int maxFrames, const Inputs& best, int missed);

    // The stars a schedule picks, in the order of the level's star list.
    static std::vector<const Star*> PickedStars(PlaySimulation& sim, const Inputs& inputs,
                                                int maxFrames);
    // All the level's stars, in the order of its star list.
    static std::vector<const Star*> AllStars(const PlaySimulation& sim);
    // "block 16" or "block 13 height 5".
    static std::string StarName(const Star* star);
};
