// The progress record: its settings keys, loading with the digest check, reset and saving.
#include "app/build_settings.h"
#include "app/game_manager.h"
#include "app/progress_keys.h"
#include "app/sha1_hex.h"
#include "engine/system/user_default.h"

#include <cstdio>

using progress_keys::LevelKey;
using progress_keys::WorldKey;

namespace {

constexpr int kRecordVersion = 100;
// The ad counters are not covered by the digest; a stored value outside this range is noise.
constexpr int kMaxAdCounter = 1000;
// Far above anything play reaches, and low enough that what play does with the values (a world
// score sums 21 best scores, the totals add up three worlds, tokens and stars count up) cannot
// overflow.
constexpr int kMaxBestScore = 10'000'000;
constexpr int kMaxWorldTokens = 1'000'000;
constexpr int kMaxTotalStars = 1'000'000'000;

void AppendNumber(std::string& text, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", value);
    text += buffer;
}

constexpr const char* kBestProgressKey = "LevelBestProgress";

int ReadAdCounter(UserDefault* store, const char* key) {
    const int value = store->getIntegerForKey(key, 0);
    return value >= 0 && value <= kMaxAdCounter ? value : 0;
}

} // namespace

std::string GameManager::GetImportantDataText(int worlds) const {
    if (worlds < 0) {
        worlds = 0;
    } else if (worlds > kWorldCount) {
        worlds = kWorldCount;
    }
    std::string text;
    text.reserve(static_cast<size_t>(worlds) * kLevelsPerWorld * 8 + 64);
    for (int w = 0; w < worlds; ++w) {
        AppendNumber(text, m_bWorldUnlocked[w] ? 1 : 0);
        AppendNumber(text, m_iWorldTokens[w]);
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            AppendNumber(text, m_iLevelState[w][l]);
            AppendNumber(text, m_iLevelBestScore[w][l]);
            AppendNumber(text, m_bLevelInFirstTryDone[w][l] ? 1 : 0);
            AppendNumber(text, m_bLevelAllStarsDone[w][l] ? 1 : 0);
        }
    }
    AppendNumber(text, m_iTotalStarsCollected);
    text += build_settings::kProgressSalt;
    return text;
}

std::string GameManager::GetImportantDataHash(int worlds) const {
    return Sha1Hex(GetImportantDataText(worlds));
}

void GameManager::ResetImportantData() {
    m_bAllWorldsCompleted = false;
    for (int w = 0; w < kWorldCount; ++w) {
        m_bWorldUnlocked[w] = false;
        m_iWorldTokens[w] = 1;
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            m_iLevelState[w][l] = ELevelState_Locked;
            m_iLevelBestScore[w][l] = 0;
            m_bLevelInFirstTryDone[w][l] = false;
            m_bLevelAllStarsDone[w][l] = false;
        }
    }
    m_iTotalStarsCollected = 0;
    m_bWorldUnlocked[0] = true;
    m_iLevelState[0][0] = ELevelState_Open;
    // A record set deliberately is as good as one read: it may be saved.
    m_bRecordLoaded = true;
}

bool GameManager::IsRecordInRange() const {
    if (m_iTotalStarsCollected < 0 || m_iTotalStarsCollected > kMaxTotalStars) {
        return false;
    }
    for (int w = 0; w < kWorldCount; ++w) {
        if (m_iWorldTokens[w] < 0 || m_iWorldTokens[w] > kMaxWorldTokens) {
            return false;
        }
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            const int state = m_iLevelState[w][l];
            if (state < ELevelState_Open || state > ELevelState_Locked ||
                m_iLevelBestScore[w][l] < 0 || m_iLevelBestScore[w][l] > kMaxBestScore) {
                return false;
            }
        }
    }
    return true;
}

void GameManager::LoadImportantData() {
    UserDefault* store = UserDefault::getInstance();
    m_iInterstitialAdCounter = ReadAdCounter(store, "InterstitialAdCounter");
    m_iVideoAdCounter = ReadAdCounter(store, "VideoAdCounter");
    for (int w = 0; w < kWorldCount; ++w) {
        m_bWorldUnlocked[w] = store->getBoolForKey(WorldKey("WorldUnlocked", w).c_str(), false);
        m_iWorldTokens[w] = store->getIntegerForKey(WorldKey("WorldTokens", w).c_str(), 1);
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            m_iLevelState[w][l] = store->getIntegerForKey(LevelKey("LevelState", w, l).c_str(), 0);
            m_iLevelBestScore[w][l] =
                store->getIntegerForKey(LevelKey("LevelBestScore", w, l).c_str(), 0);
            m_bLevelInFirstTryDone[w][l] =
                store->getBoolForKey(LevelKey("LevelInFirstTryDone", w, l).c_str(), false);
            m_bLevelAllStarsDone[w][l] =
                store->getBoolForKey(LevelKey("LevelAllStarsDone", w, l).c_str(), false);
            if (w == 0 && l == 0 && m_iLevelState[w][l] == ELevelState_Locked) {
                m_iLevelState[w][l] = ELevelState_Open;
            }
        }
    }
    m_iTotalStarsCollected = store->getIntegerForKey("TotalStarsCollected", 0);
    m_bAllWorldsCompleted = store->getBoolForKey("FutureWorldPack1Unlocked", false);
    // Not covered by the digest: a value outside 0..100 is noise and reads as no progress.
    for (int w = 0; w < kWorldCount; ++w) {
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            const int percent =
                store->getIntegerForKey(LevelKey(kBestProgressKey, w, l).c_str(), 0);
            m_iLevelBestProgress[w][l] = percent >= 0 && percent <= 100 ? percent : 0;
        }
    }

    // A world count the record cannot hold is a mismatch, never an index. A record whose digest
    // matches but whose values no game can produce was edited as well.
    const std::string stored = store->getStringForKey("ImpSC", "");
    const int worlds = store->getIntegerForKey("ImpSCW", kWorldCount);
    const bool digestMatches =
        worlds >= 1 && worlds <= kWorldCount && stored == GetImportantDataHash(worlds);
    if (!digestMatches || !IsRecordInRange()) {
        // One flipped bit or a build with another salt must not cost the only copy: the file
        // is kept aside before the start values are saved over it.
        store->keepFileAside("the progress record does not match its digest; it starts over");
        ResetImportantData();
    }

    for (bool& unlocked : m_bWorldUnlocked) {
        unlocked = true;
    }
    m_bRecordLoaded = true;
    SaveUserDefault(true);
}

void GameManager::SaveUserDefault(bool flush) {
    // Before the record is loaded the store holds the only copy of the player's progress.
    if (!m_bRecordLoaded) {
        return;
    }
    {
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("Version", kRecordVersion);
        store->setBoolForKey("ImportDone", true);
        store->setIntegerForKey("InterstitialAdCounter", m_iInterstitialAdCounter);
        store->setIntegerForKey("VideoAdCounter", m_iVideoAdCounter);
        for (int w = 0; w < kWorldCount; ++w) {
            store->setBoolForKey(WorldKey("WorldUnlocked", w).c_str(), m_bWorldUnlocked[w]);
            store->setIntegerForKey(WorldKey("WorldTokens", w).c_str(), m_iWorldTokens[w]);
            for (int l = 0; l < kLevelsPerWorld; ++l) {
                store->setIntegerForKey(LevelKey("LevelState", w, l).c_str(), m_iLevelState[w][l]);
                store->setIntegerForKey(LevelKey("LevelBestScore", w, l).c_str(),
                                        m_iLevelBestScore[w][l]);
                store->setBoolForKey(LevelKey("LevelInFirstTryDone", w, l).c_str(),
                                     m_bLevelInFirstTryDone[w][l]);
                store->setBoolForKey(LevelKey("LevelAllStarsDone", w, l).c_str(),
                                     m_bLevelAllStarsDone[w][l]);
            }
        }
        store->setIntegerForKey("TotalStarsCollected", m_iTotalStarsCollected);
        store->setBoolForKey("FutureWorldPack1Unlocked", m_bAllWorldsCompleted);
        for (int w = 0; w < kWorldCount; ++w) {
            for (int l = 0; l < kLevelsPerWorld; ++l) {
                store->setIntegerForKey(LevelKey(kBestProgressKey, w, l).c_str(),
                                        m_iLevelBestProgress[w][l]);
            }
        }
        store->setIntegerForKey("ImpSCW", kWorldCount);
        store->setStringForKey("ImpSC", GetImportantDataHash(kWorldCount));
    }
    GameManagerBase::SaveUserDefault(flush);
}

void GameManager::UnlockWorld(int world) {
    if (IsValidWorldIndex(world)) {
        m_bWorldUnlocked[world] = true;
    }
}

void GameManager::OpenLevel(int world, int level) {
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level)) {
        return;
    }
    UnlockWorld(world);
    int& state = m_iLevelState[world][level - 1];
    if (state == ELevelState_Locked) {
        state = ELevelState_Open;
    }
}

void GameManager::RecordLevelProgress(int world, int level, int percent) {
    if (!IsValidWorldIndex(world) || !IsValidLevelNumber(level) || percent < 0 || percent > 100) {
        return;
    }
    int& best = m_iLevelBestProgress[world][level - 1];
    if (percent > best) {
        best = percent;
    }
}
