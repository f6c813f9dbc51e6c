// Progress records from outside. The input is lines of "key=value" put into the settings
// store; when the first byte is odd the digest is recomputed over the stored values, as a
// player who knows the salt could do, so the checks behind the digest are reached too. After
// loading, the record must hold only values the game can show, and it must load back
// unchanged from what was saved.
#include "app/game_manager.h"
#include "app/progress_keys.h"
#include "engine/system/user_default.h"
#include "fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

using progress_keys::LevelKey;
using progress_keys::WorldKey;

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Reads the covered values as the loader does and stores the digest that matches them.
void ForgeDigest(UserDefault* store, GameManager* scratch) {
    for (int w = 0; w < kWorldCount; ++w) {
        scratch->m_bWorldUnlocked[w] = store->getBoolForKey(WorldKey("WorldUnlocked", w), false);
        scratch->m_iWorldTokens[w] = store->getIntegerForKey(WorldKey("WorldTokens", w), 1);
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            int state = store->getIntegerForKey(LevelKey("LevelState", w, l), 0);
            if (w == 0 && l == 0 && state == ELevelState_Locked)
                state = ELevelState_Open;
            scratch->m_iLevelState[w][l] = state;
            scratch->m_iLevelBestScore[w][l] =
                store->getIntegerForKey(LevelKey("LevelBestScore", w, l), 0);
            scratch->m_bLevelInFirstTryDone[w][l] =
                store->getBoolForKey(LevelKey("LevelInFirstTryDone", w, l), false);
            scratch->m_bLevelAllStarsDone[w][l] =
                store->getBoolForKey(LevelKey("LevelAllStarsDone", w, l), false);
        }
    }
    scratch->m_iTotalStarsCollected = store->getIntegerForKey("TotalStarsCollected", 0);
    int worlds = store->getIntegerForKey("ImpSCW", kWorldCount);
    store->setStringForKey("ImpSC", scratch->GetImportantDataHash(worlds));
}

std::string RecordText(const GameManager* m) {
    std::string text = m->GetImportantDataText(kWorldCount);
    text += "|" + std::to_string(m->m_bAllWorldsCompleted) + "|" +
            std::to_string(m->m_iInterstitialAdCounter) + "|" +
            std::to_string(m->m_iVideoAdCounter);
    return text;
}

GameManager* FreshManager() {
    delete GameManager::Instance();
    return GameManager::Instance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pathSet = [] {
        UserDefault::setFilePath(FuzzScratchSettingsPath());
        return true;
    }();
    (void)pathSet;
    if (size == 0)
        return 0;
    const bool forge = (data[0] & 1) != 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    ::unlink(FuzzScratchSettingsPath().c_str());
    UserDefault::resetInstance();
    UserDefault* store = UserDefault::getInstance();
    while (!input.empty()) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        store->setStringForKey(line.substr(0, eq), line.substr(eq + 1));
    }
    if (forge)
        ForgeDigest(store, FreshManager());

    GameManager* manager = FreshManager();
    manager->LoadImportantData();
    for (int w = 0; w < kWorldCount; ++w) {
        Check(manager->m_bWorldUnlocked[w]);
        Check(manager->m_iWorldTokens[w] >= 0);
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            Check(manager->m_iLevelState[w][l] >= ELevelState_Open &&
                  manager->m_iLevelState[w][l] <= ELevelState_Locked);
            Check(manager->m_iLevelBestScore[w][l] >= 0);
        }
    }
    Check(manager->m_iLevelState[0][0] != ELevelState_Locked);
    Check(manager->m_iTotalStarsCollected >= 0);
    Check(manager->m_iInterstitialAdCounter >= 0 && manager->m_iVideoAdCounter >= 0);
    Check(store->getStringForKey("ImpSC", "") == manager->GetImportantDataHash(kWorldCount));

    // What was saved is what the next start reads.
    const std::string loaded = RecordText(manager);
    UserDefault::resetInstance();
    manager = FreshManager();
    manager->LoadImportantData();
    Check(RecordText(manager) == loaded);
    return 0;
}
