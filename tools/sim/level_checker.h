#pragma once

// `zorblet-sim check`: solves every level, then measures how forgiving the found schedule is.
// Each level runs in its own process (the game's singletons make one level per process the
// only clean way), several at a time.
class LevelChecker {
public:
    // argv[first..argc): [--world W] [--json] [--jobs N] [--write-schedules DIR]. Exit code 0 when
    // every level is completable and every designed level reaches all its stars, 1 otherwise, 2 on
    // bad arguments.
    static int Main(int argc, char** argv, int first);

    // The levels given with the game's rules; the others are designed here and must reach all
    // their stars.
    static bool IsGivenLevel(int world, int level);
};
