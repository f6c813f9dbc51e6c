/*
 * Works out what a finished or skipped level changes in the player's record. Evaluate computes
 * scores and the new state without writing, and RecordCompleted stores its result. Finish is the
 * full sequence: record the level, judge the world, step to the next level and open it. The
 * methods are const but write through m_record, so const does not mean the record stays unchanged.
 */
#include "game/play/level_progress.h"

namespace {
constexpr int kFirstTryBonus = 500;
constexpr int kAllStarsBonus = 500;
constexpr int kPerfectBonus = 1000;
} // namespace

LevelProgress::Result LevelProgress::Evaluate(int world, int level, const Run& run) const {
    Result r;
    r.runScore = run.score;
    r.finalScore = run.score;
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return r;
    const int l = level - 1;
    // Starting from the record lets achievements of separate runs add up: a first try with missing
    // stars and a later run with all stars together give two stars.
    int state = m_record.levelState[world][l];
    bool firstTry = m_record.levelInFirstTryDone[world][l];
    bool allStars = m_record.levelAllStarsDone[world][l];
    int score = run.score;

    if (run.attempts == 1) {
        r.firstTryBonus = kFirstTryBonus;
        firstTry = true;
    } else if (120 - 10 * run.attempts > 0) {
        // Attempt 2 earns 100, attempt 11 earns 10, and from attempt 12 on there is nothing.
        r.attemptBonus = 120 - 10 * run.attempts;
    }
    score += r.firstTryBonus + r.attemptBonus;

    // A level without stars counts as all stars picked (0 of 0).
    const bool allStarsThisRun = run.starsPicked == run.starsTotal;
    const int beforeStars = score;
    if (allStarsThisRun) {
        score += kAllStarsBonus;
        allStars = true;
    } else {
        // Float sum, truncated toward zero, as the scores have always been computed.
        float share = static_cast<float>(run.starsPicked) / static_cast<float>(run.starsTotal);
        // A run score of 1000 on attempt 2 stands at 1100 here. With 2 of 3 stars the sum is about
        // 1166.67, cut to 1166, so starsBonus becomes 66.
        score = static_cast<int>(static_cast<float>(score) + share * 100.0f);
    }
    r.starsBonus = score - beforeStars;

    // Three stars need both feats in one run; flags from earlier runs do not count here.
    if (run.attempts == 1 && allStarsThisRun) {
        r.threeStarBonus = kPerfectBonus;
        score += kPerfectBonus;
        state = ELevelState_ThreeStars;
    } else if (firstTry && allStars && state != ELevelState_ThreeStars) {
        state = ELevelState_TwoStars;
    } else if ((firstTry || allStars) && state == ELevelState_Open) {
        state = ELevelState_OneStar;
    } else if (state == ELevelState_Skipped) {
        state = ELevelState_Open;
    }

    r.finalScore = score;
    r.state = state;
    r.firstTry = firstTry;
    r.allStars = allStars;
    // Equalling the old best is not a new best.
    r.newBest = score > m_record.levelBestScore[world][l];
    return r;
}

int LevelProgress::RecordCompleted(int world, int level, const Run& run) const {
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return run.score;
    const Result r = Evaluate(world, level, run);
    const int l = level - 1;
    // State and flags are stored even when the score is no new best.
    m_record.levelState[world][l] = r.state;
    m_record.levelInFirstTryDone[world][l] = r.firstTry;
    m_record.levelAllStarsDone[world][l] = r.allStars;
    if (r.newBest)
        m_record.levelBestScore[world][l] = r.finalScore;
    return r.finalScore;
}

bool LevelProgress::RecordSkipped(int world, int level) const {
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return false;
    int& tokens = m_record.worldTokens[world];
    // Checked before any write, so a refused skip changes nothing.
    if (tokens < 1)
        return false;
    --tokens;
    const int l = level - 1;
    m_record.levelState[world][l] = ELevelState_Skipped;
    m_record.levelBestScore[world][l] = 0;
    m_record.levelInFirstTryDone[world][l] = false;
    m_record.levelAllStarsDone[world][l] = false;
    return true;
}

LevelProgress::Outcome LevelProgress::Finish(int& world, int& level, bool skip,
                                             const Run& run) const {
    Outcome out;
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return out;
    if (skip) {
        if (!RecordSkipped(world, level))
            return out;
    } else {
        out.score = RecordCompleted(world, level, run);
    }
    out.accepted = true;
    // Both checks must precede the next two calls: Advance may change world, and OpenLevel takes
    // the next level out of Locked, which IsWorldCompleted counts as unfinished.
    out.worldCompleted = IsWorldCompleted(world);
    out.worldPerfect = IsWorldPerfect(world);
    out.enteredNewWorld = Advance(world, level);
    OpenLevel(world, level);
    return out;
}

bool LevelProgress::IsWorldCompleted(int world) const {
    if (!IsValidWorldIndex(world))
        return false;
    for (int l = 0; l < kLevelsPerWorld; ++l) {
        int state = m_record.levelState[world][l];
        if (state == ELevelState_Locked || state == ELevelState_Skipped)
            return false;
    }
    return true;
}

bool LevelProgress::IsWorldPerfect(int world) const {
    if (!IsWorldCompleted(world))
        return false;
    for (int l = 0; l < kLevelsPerWorld; ++l)
        if (m_record.levelState[world][l] != ELevelState_ThreeStars)
            return false;
    return true;
}

bool LevelProgress::Advance(int& world, int& level) const {
    if (!IsValidWorldIndex(world))
        return false;
    ++level;
    if (level <= kLevelsPerWorld)
        return false;
    level = 1;
    ++world;
    if (world >= kWorldCount) {
        // After the last world the caller gets world -1 and level 1, and OpenLevel ignores that
        // pair.
        world = -1;
        *m_record.allWorldsCompleted = true;
        return false;
    }
    if (!m_record.worldUnlocked[world]) {
        // Done only on the first entry, so replaying the previous world's last level does not
        // reset the tokens.
        m_record.worldUnlocked[world] = true;
        m_record.worldTokens[world] = 1;
    }
    return true;
}

void LevelProgress::OpenLevel(int world, int level) const {
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return;
    int& state = m_record.levelState[world][level - 1];
    // Leaving here for a level already opened also means the token below is granted once, not on
    // every replay.
    if (state != ELevelState_Locked)
        return;
    state = ELevelState_Open;
    if (level == 6 || level == 11 || level == 16)
        ++m_record.worldTokens[world];
}

int LevelProgress::WorldScore(int world, int count) const {
    if (!IsValidWorldIndex(world))
        return 0;
    // Any count outside 1..21 means the whole world: 5 sums levels 1 to 5, 0 sums all of them.
    if (count < 1 || count > kLevelsPerWorld)
        count = kLevelsPerWorld;
    int sum = 0;
    for (int l = 0; l < count; ++l)
        sum += m_record.levelBestScore[world][l];
    return sum;
}
