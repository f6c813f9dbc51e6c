/*
 * Checks how a played or skipped level changes score, level state, tokens and position, against a
 * plain in-memory record. Each test builds its own Record and gives LevelProgress a Ref into it,
 * so what Finish writes can be read straight back from the arrays. The largest test is table
 * driven: a row seeds the old values, Evaluate previews the result of a run that isn't a skip,
 * then Finish applies it and moves world and level on. The other tests cover the parts of the
 * score, world completion, world sums and positions out of range.
 */
#include "game/play/level_progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// A progress record as it stands after the first start: every world unlocked with one token,
// world 1 level 1 open, everything else locked.
struct Record {
    bool allWorldsCompleted = false;
    bool worldUnlocked[kWorldCount] = {true, true, true};
    int worldTokens[kWorldCount] = {1, 1, 1};
    // Has no initializer of its own, so the constructor must fill every entry before a test reads
    // it.
    int levelState[kWorldCount][kLevelsPerWorld];
    int levelBestScore[kWorldCount][kLevelsPerWorld] = {};
    bool levelInFirstTryDone[kWorldCount][kLevelsPerWorld] = {};
    bool levelAllStarsDone[kWorldCount][kLevelsPerWorld] = {};

    Record() {
        for (auto& world : levelState)
            for (int& state : world)
                state = ELevelState_Locked;
        levelState[0][0] = ELevelState_Open;
    }
    // The result points into this Record, which therefore has to outlive any LevelProgress built
    // from it. The members are filled by position: levelInFirstTryDone and levelAllStarsDone have
    // the same type, so swapping them would still compile and silently exchange the two flags.
    ProgressRecordRef Ref() {
        return {&allWorldsCompleted, worldUnlocked,       worldTokens,      levelState,
                levelBestScore,      levelInFirstTryDone, levelAllStarsDone};
    }
};

// One row of kCases. Rows are filled by position, so a member added or moved here needs the same
// change in every row.
struct FinishCase {
    const char* name;
    int world, level; // index, number
    // A skip costs one token of the level's world (2 becomes 1 in the row for level 7) and is
    // refused when there are none, leaving the record and the position as they were.
    bool skip;
    int attempts, picked, total, runScore;
    int oldState;
    bool oldFirstTry, oldAllStars;
    int oldBest, oldTokens;
    // nextLocked decides whether a token is earned: finishing level 5 gives one when level 6 was
    // still locked (1 becomes 2), but none when it was already open. In the level 15 row the skip
    // spends the only token and reaching level 16 earns one, so the count ends at 1 again.
    bool nextLocked, nextWorldUnlocked;
    // expected
    bool accepted;
    // An accepted skip scores 0 and sets state 4. Otherwise the state follows the two flags:
    // gaining both in one run gives 3, while having them from separate runs gives 2. A 3 is kept
    // after a worse run. A level in state 4 that is completed with one flag returns to 0.
    int score, state;
    // Flags earned in earlier runs survive a worse one, but an accepted skip clears both.
    bool firstTry, allStars;
    // The larger of the old best and the new score, except that an accepted skip resets it to 0.
    int best;
    // After the last level of the last world newWorld is -1, and the token and state columns hold
    // -1 because the test doesn't read them. In the refused skip the position stays put, so
    // nextState is the state of level 7 itself, still 3.
    int newWorld, newLevel, newWorldTokens, nextState;
};

// clang-format off
const FinishCase kCases[] = {
    // world index, level, skip, attempts, stars picked, stars total, run score, old state,
    // old first-try flag, old all-stars flag, old best, old tokens, next level locked, next
    // world unlocked -> accepted, final score, state, first-try, all-stars, best, new world,
    // new level, tokens of the new world, state of the new level
    {"first try with all stars",                               0, 1, false, 1, 5, 5, 60, 0, false, false, 0, 1, true, true, true, 2060, 3, true, true, 2060, 0, 2, 1, 0},
    {"first try with all stars from two stars",                0, 3, false, 1, 7, 7, 80, 2, true, true, 900, 1, false, true, true, 2080, 3, true, true, 2080, 0, 4, 1, 0},
    {"second attempt with all stars",                          0, 2, false, 2, 7, 7, 60, 0, false, false, 0, 1, false, true, true, 660, 1, false, true, 660, 0, 3, 1, 0},
    {"first try missing stars, all stars done before",         0, 2, false, 1, 3, 5, 60, 1, false, true, 700, 1, false, true, true, 620, 2, true, true, 700, 0, 3, 1, 0},
    {"first try missing stars stays at three",                 0, 2, false, 1, 3, 5, 60, 3, true, true, 2000, 1, false, true, true, 620, 3, true, true, 2000, 0, 3, 1, 0},
    {"eleventh attempt",                                       0, 2, false, 11, 0, 4, 40, 0, false, false, 0, 1, false, true, true, 50, 0, false, false, 50, 0, 3, 1, 0},
    {"twelfth attempt with half the stars",                    0, 2, false, 12, 2, 4, 100, 0, false, false, 0, 1, false, true, true, 150, 0, false, false, 150, 0, 3, 1, 0},
    {"a third of the stars truncates toward zero",             0, 2, false, 12, 1, 3, 0, 0, false, false, 0, 1, false, true, true, 33, 0, false, false, 33, 0, 3, 1, 0},
    {"no stars in the level count as all",                     0, 2, false, 3, 0, 0, 60, 0, false, false, 0, 1, false, true, true, 650, 1, false, true, 650, 0, 3, 1, 0},
    {"a worse run keeps the best score",                       0, 2, false, 5, 0, 5, 20, 1, true, false, 900, 1, false, true, true, 90, 1, true, false, 900, 0, 3, 1, 0},
    {"skipped level completed with one flag goes back to open",0, 4, false, 1, 1, 5, 60, 4, false, false, 0, 0, false, true, true, 580, 0, true, false, 580, 0, 5, 0, 0},
    {"skipped level completed with both flags gets two stars", 0, 4, false, 2, 5, 5, 60, 4, true, false, 0, 0, false, true, true, 660, 2, true, true, 660, 0, 5, 0, 0},
    {"skip of a finished level",                               0, 7, true, 1, 5, 5, 60, 3, true, true, 2000, 2, false, true, true, 0, 4, false, false, 0, 0, 8, 1, 0},
    {"skip without a token is refused",                        0, 7, true, 1, 5, 5, 60, 3, true, true, 2000, 0, true, true, false, 0, 3, true, true, 2000, 0, 7, 0, 3},
    {"reaching level 6 earns a token",                         0, 5, false, 2, 0, 5, 20, 0, false, false, 0, 1, true, true, true, 120, 0, false, false, 120, 0, 6, 2, 0},
    {"reaching level 11 earns a token",                        1, 10, false, 2, 0, 5, 20, 0, false, false, 0, 0, true, true, true, 120, 0, false, false, 120, 1, 11, 1, 0},
    {"reaching level 16 earns a token",                        2, 15, true, 1, 0, 5, 20, 0, false, false, 0, 1, true, true, true, 0, 4, false, false, 0, 2, 16, 1, 0},
    {"replaying level 5 earns nothing",                        0, 5, false, 2, 0, 5, 20, 0, false, false, 0, 1, false, true, true, 120, 0, false, false, 120, 0, 6, 1, 0},
    {"end of world 1 into an unlocked world",                  0, 21, false, 2, 0, 5, 100, 0, false, false, 0, 3, true, true, true, 200, 0, false, false, 200, 1, 1, 1, 0},
    {"end of world 2 into a locked world",                     1, 21, false, 2, 0, 5, 100, 0, false, false, 0, 3, true, false, true, 200, 0, false, false, 200, 2, 1, 1, 0},
    {"end of the game",                                        2, 21, false, 1, 5, 5, 100, 0, false, false, 0, 3, false, true, true, 2100, 3, true, true, 2100, -1, 1, -1, -1},
};
// clang-format on

} // namespace

TEST(LevelProgress, FinishingALevel) {
    for (const FinishCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Record r;
        // Levels count from 1 but the arrays from 0, so level 21 is stored at index 20.
        const int l = c.level - 1;
        r.levelState[c.world][l] = c.oldState;
        r.levelInFirstTryDone[c.world][l] = c.oldFirstTry;
        r.levelAllStarsDone[c.world][l] = c.oldAllStars;
        r.levelBestScore[c.world][l] = c.oldBest;
        r.worldTokens[c.world] = c.oldTokens;
        // Works out the level that follows independently of Finish, so its lock can be seeded
        // first: world index 0, level 21 leads to world index 1, level 1.
        int nextWorld = c.level == kLevelsPerWorld ? c.world + 1 : c.world;
        int nextLevel = c.level == kLevelsPerWorld ? 1 : c.level + 1;
        // After the last world nextWorld equals kWorldCount, and seeding it would write past the
        // arrays.
        if (nextWorld < kWorldCount) {
            r.levelState[nextWorld][nextLevel - 1] = c.nextLocked ? ELevelState_Locked : 0;
            r.worldUnlocked[nextWorld] = c.nextWorldUnlocked;
        }

        // Finish changes these two in place, so they must be copies; the row keeps the starting
        // position for the checks below.
        int world = c.world, level = c.level;
        LevelProgress::Run run{c.attempts, c.picked, c.total, c.runScore};
        // Skips have no preview, since their score doesn't come from the run.
        if (!c.skip) {
            // The message shows what the record then gets, and showing it changes nothing.
            const LevelProgress::Result shown = LevelProgress(r.Ref()).Evaluate(world, level, run);
            EXPECT_EQ(shown.finalScore, c.score);
            EXPECT_EQ(shown.state, c.state);
            // Strictly greater: equalling the old best is not a new best.
            EXPECT_EQ(shown.newBest, c.score > c.oldBest);
            EXPECT_EQ(r.levelState[c.world][l], c.oldState);
            EXPECT_EQ(r.levelBestScore[c.world][l], c.oldBest);
            EXPECT_EQ(r.levelInFirstTryDone[c.world][l], c.oldFirstTry);
        }
        LevelProgress::Outcome out = LevelProgress(r.Ref()).Finish(world, level, c.skip, run);

        EXPECT_EQ(out.accepted, c.accepted);
        EXPECT_EQ(out.score, c.score);
        EXPECT_EQ(r.levelState[c.world][l], c.state);
        EXPECT_EQ(r.levelInFirstTryDone[c.world][l], c.firstTry);
        EXPECT_EQ(r.levelAllStarsDone[c.world][l], c.allStars);
        EXPECT_EQ(r.levelBestScore[c.world][l], c.best);
        EXPECT_EQ(world, c.newWorld);
        EXPECT_EQ(level, c.newLevel);
        // Guards the array accesses below from the -1 that marks the end of the game.
        if (c.newWorld >= 0) {
            EXPECT_EQ(r.worldTokens[c.newWorld], c.newWorldTokens);
            EXPECT_EQ(r.levelState[c.newWorld][c.newLevel - 1], c.nextState);
            EXPECT_TRUE(r.worldUnlocked[c.newWorld]);
        }
        EXPECT_EQ(r.allWorldsCompleted, c.newWorld == -1);
        // Reaching the end changes world to -1 as well, but that doesn't count as entering a
        // world.
        EXPECT_EQ(out.enteredNewWorld, c.newWorld != c.world && c.newWorld != -1);
        for (int tokens : r.worldTokens)
            EXPECT_GE(tokens, 0);
    }
}

// Pins down each bonus. A first try gives 500; later attempts give 120 minus 10 per attempt, so
// 100 for the second, 10 for the eleventh and 0 from the twelfth. All stars give 500, fewer give
// 100 * picked / total rounded down (2 of 3 is 66), and all stars on a first try add 1000. For the
// first case that is 76 + 500 + 500 + 1000 = 2076.
TEST(LevelProgress, ResultNamesEachPartOfTheScore) {
    struct Case {
        const char* name;
        int attempts, picked, total, runScore;
        int firstTry, attempt, stars, threeStar, final;
    };
    const Case cases[] = {
        {"first try with every star", 1, 5, 5, 76, 500, 0, 500, 1000, 2076},
        {"second attempt, four of five stars", 2, 4, 5, 76, 0, 100, 80, 0, 256},
        {"twelfth attempt, no bonus for it", 12, 0, 3, 40, 0, 0, 0, 0, 40},
        {"first try missing a star", 1, 2, 3, 50, 500, 0, 66, 0, 616},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        const LevelProgress::Result shown =
            LevelProgress(r.Ref()).Evaluate(0, 1, {c.attempts, c.picked, c.total, c.runScore});
        EXPECT_EQ(shown.runScore, c.runScore);
        EXPECT_EQ(shown.firstTryBonus, c.firstTry);
        EXPECT_EQ(shown.attemptBonus, c.attempt);
        EXPECT_EQ(shown.starsBonus, c.stars);
        EXPECT_EQ(shown.threeStarBonus, c.threeStar);
        EXPECT_EQ(shown.finalScore, c.final);
        // The parts must add up to the total, so a new bonus needs its own field in Result and a
        // place in this sum.
        EXPECT_EQ(shown.runScore + shown.firstTryBonus + shown.attemptBonus + shown.starsBonus +
                      shown.threeStarBonus,
                  shown.finalScore);
    }
}

TEST(LevelProgress, WorldAchievementsNeedEveryLevelDoneAndThreeStarsForPerfect) {
    Record r;
    // Built once, before the states are changed: the later checks rely on it reading the record
    // live through the reference.
    LevelProgress progress(r.Ref());
    for (int& state : r.levelState[1])
        state = ELevelState_ThreeStars;
    EXPECT_TRUE(progress.IsWorldCompleted(1));
    EXPECT_TRUE(progress.IsWorldPerfect(1));
    // A run that earns neither flag leaves its level Open, so Open has to count as completed,
    // though it rules out a perfect world.
    r.levelState[1][20] = ELevelState_Open;
    EXPECT_TRUE(progress.IsWorldCompleted(1));
    EXPECT_FALSE(progress.IsWorldPerfect(1));
    for (int bad : {ELevelState_Skipped, ELevelState_Locked}) {
        r.levelState[1][0] = bad;
        EXPECT_FALSE(progress.IsWorldCompleted(1));
        EXPECT_FALSE(progress.IsWorldPerfect(1));
    }
    EXPECT_FALSE(progress.IsWorldCompleted(-1));
}

TEST(LevelProgress, WorldScoreSumsTheFirstLevelsOrAll) {
    Record r;
    // Bests of 1, 2, 3 and so on make the sum of the first n levels n * (n + 1) / 2: 15 for 5
    // levels, 231 for all 21.
    for (int l = 0; l < kLevelsPerWorld; ++l)
        r.levelBestScore[2][l] = l + 1;
    LevelProgress progress(r.Ref());
    EXPECT_EQ(progress.WorldScore(2, 1), 1);
    EXPECT_EQ(progress.WorldScore(2, 5), 15);
    EXPECT_EQ(progress.WorldScore(2, 21), 231);
    // A count of -1 or one above the number of levels sums the whole world, while an invalid world
    // gives 0.
    EXPECT_EQ(progress.WorldScore(2, -1), 231);
    EXPECT_EQ(progress.WorldScore(2, 22), 231);
    EXPECT_EQ(progress.WorldScore(-1, 5), 0);
}

TEST(LevelProgress, PairsOutsideTheWorldsChangeNothing) {
    Record r;
    Record untouched;
    LevelProgress progress(r.Ref());
    // One step beyond each end of both ranges: world indices -1 and 3, levels 0 and 22.
    for (auto [world, level] : {std::pair{-1, 1}, {3, 1}, {0, 0}, {0, 22}}) {
        int w = world, l = level;
        EXPECT_FALSE(progress.Finish(w, l, false, {1, 5, 5, 60}).accepted);
        // The skip is tried too, because it must be refused before a token is spent; the
        // comparison of worldTokens below would show the loss.
        EXPECT_FALSE(progress.Finish(w, l, true, {}).accepted);
        EXPECT_EQ(w, world);
        EXPECT_EQ(l, level);
    }
    EXPECT_EQ(std::memcmp(r.levelState, untouched.levelState, sizeof r.levelState), 0);
    EXPECT_EQ(std::memcmp(r.worldTokens, untouched.worldTokens, sizeof r.worldTokens), 0);
}
