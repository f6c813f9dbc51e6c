#pragma once

class LevelBuilder;

// Reads levels written in the placement notation of the level catalogue (the header of
// game/play/level_catalogue.txt describes it) and builds them through a LevelBuilder. The text
// is read in place: building a level allocates nothing.
class LevelNotation {
public:
    struct Error {
        int line = 0; // line of the text, counted from 1; 0 when the fault has no line
        char what[192] = {};
    };

    // Builds level `level` (1..21) of world number `world` (1..3) from `text`. The level is
    // checked whole before anything is built: a missing or malformed level builds nothing
    // and answers false, with the reason in `error` when one is given.
    static bool BuildLevel(const char* text, int world, int level, LevelBuilder* builder,
                           Error* error = nullptr);

    // Checks a whole catalogue: only comments before the first level, every level of every
    // world present exactly once and well formed.
    static bool CheckCatalogue(const char* text, Error* error);
};
