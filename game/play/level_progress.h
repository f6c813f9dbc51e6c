#pragma once

#include "app/progress_record_ref.h"
#include "common/units.h"

// The rules that turn a finished or skipped level into record changes: bonuses, rating, best
// score, tokens, unlocking and advancing. World is the index 0..2, level the number 1..21;
// every operation ignores a pair outside those ranges.
class LevelProgress {
public:
    struct Run {
        int attempts = 1;
        int starsPicked = 0;
        int starsTotal = 0;
        int score = 0;
    };

    // What a completed run earns, before anything is written: each part of the final score,
    // the rating the level will have and whether the score beats the stored best.
    struct Result {
        int runScore = 0;       // blocks passed and stars picked during the run
        int firstTryBonus = 0;  // 500 at the first attempt
        int attemptBonus = 0;   // 120 - 10 x attempts from the second attempt on, never below 0
        int starsBonus = 0;     // 500 for every star, else the picked share of 100
        int threeStarBonus = 0; // 1000 for the first try with every star
        int finalScore = 0;
        int state = ELevelState_Open; // the level's state once recorded
        bool firstTry = false;        // the two goal flags once recorded
        bool allStars = false;
        bool newBest = false;
    };

    struct Outcome {
        bool accepted = false;       // false: a skip without a token, nothing changed
        int score = 0;               // final score of the run (0 for a skip)
        bool worldCompleted = false; // the achievements due for the finished level's world
        bool worldPerfect = false;
        bool enteredNewWorld = false;
    };

    explicit LevelProgress(const ProgressRecordRef& record) : m_record(record) {}

    // The result RecordCompleted would record, leaving the record as it is (the level-complete
    // message shows it before the record changes). A pair outside the ranges earns nothing.
    Result Evaluate(int world, int level, const Run& run) const;
    // Adds the first-try and stars bonuses to the run's score, rates the level and keeps the
    // best score. Answers the final score.
    int RecordCompleted(int world, int level, const Run& run) const;
    // Spends a token on the level. With no token left the skip is refused: nothing changes
    // and the answer is false.
    bool RecordSkipped(int world, int level) const;

    // Records the level `world`/`level` (completed, or skipped with a token), then advances
    // both to the next level and opens it. The steps below, in this order.
    Outcome Finish(int& world, int& level, bool skip, const Run& run) const;

    // No level of the world locked or skipped; and, for the perfect one, all rated 3.
    bool IsWorldCompleted(int world) const;
    bool IsWorldPerfect(int world) const;

    // Moves to the next level, and past level 21 to the next world; past the last world the
    // world becomes -1 and the all-worlds flag is set. A newly reached world is unlocked with
    // one token. Answers true when a new world (not -1) was entered.
    bool Advance(int& world, int& level) const;
    // Opens the level if it is locked; reaching level 6, 11 or 16 that way earns a token.
    void OpenLevel(int world, int level) const;

    // Sum of the best scores of the first `count` levels; a count outside 1..21 means all.
    int WorldScore(int world, int count) const;

private:
    ProgressRecordRef m_record;
};
