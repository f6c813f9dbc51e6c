#pragma once

#include "common/units.h"

// The part of the progress record that results and progression read and change. The game
// manager owns the record; this points into it, so the rules can run (and be tested) on any
// record of the same shape.
struct ProgressRecordRef {
    bool* allWorldsCompleted = nullptr;
    bool* worldUnlocked = nullptr;                    // [world]
    int* worldTokens = nullptr;                       // [world]
    int (*levelState)[kLevelsPerWorld] = nullptr;     // [world][level index]
    int (*levelBestScore)[kLevelsPerWorld] = nullptr; // [world][level index]
    bool (*levelInFirstTryDone)[kLevelsPerWorld] = nullptr;
    bool (*levelAllStarsDone)[kLevelsPerWorld] = nullptr;
};
