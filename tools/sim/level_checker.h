#pragma once

// `zorblet-sim check`: solves every level, then measures how forgiving the found schedule is.
// Each level runs in its own process (the game's singletons make one level per process the
// only clean way), several at a time.
//
// For a level that cannot give all its stars, `starsLeft` names the stars the best run leaves
// and `starsExcluding` says what each of them costs, one object per left star:
//   "star"          the star's name ("block 16", "block 13 height 5");
//   "missedWithIt"  the fewest stars a completing run that picks it misses in all (-1: no
//                   completing run picks it at all);
//   "leavesWithIt"  the stars one such run leaves (others may leave as many, different ones);
//   "excludes"      those of them that no completing run picks together with it: each pair
//                   excludes each other, whatever the run does. A star that no completing
//                   run picks at all has its own entry and is not named here; any other star
//                   of "leavesWithIt" can be picked with it, only not all of them at once;
//   "proven"        no search behind the figures was cut short (without it they are a bound).
// In the table the same comes as one sentence per left star.
class LevelChecker {
public:
    // argv[first..argc): [--world W [--level L]] [--json] [--jobs N] [--write-schedules DIR].
    // Exit code 0 when every level checked is completable and every designed one reaches all
    // its stars, 1 otherwise, 2 on bad arguments.
    static int Main(int argc, char** argv, int first);

    // The levels given with the game's rules; the others are designed here and must reach all
    // their stars.
    static bool IsGivenLevel(int world, int level);
};
