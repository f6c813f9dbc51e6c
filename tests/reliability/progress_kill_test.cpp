// The player's progress survives the process being killed at any moment of a save: a child
// saves ever newer records through the game manager and the real settings store until it is
// killed with SIGKILL; after every kill the next start must find a whole record with a
// matching digest, the last confirmed one or the one under way, never a torn, empty or
// reset one. ZORBLET_KILLS sets the number of kills (40 by default; the soak run raises it).
#include "app/game_manager.h"
#include "engine/system/user_default.h"
#include "tests/support/fork_and_kill.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The record of save number n (n >= 1): every covered value moves with n, so a record that
// mixed two saves, or lost one, cannot pass for either.
void ApplySave(GameManager* m, int n) {
    for (int w = 0; w < kWorldCount; ++w) {
        m->m_iWorldTokens[w] = (n + w) % 5;
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            m->m_iLevelState[w][l] = (n + l) % 5; // Open .. Skipped
            m->m_iLevelBestScore[w][l] = n * 10 + w * 100 + l;
            m->m_bLevelInFirstTryDone[w][l] = (n + l) % 2 == 0;
            m->m_bLevelAllStarsDone[w][l] = (n + l) % 3 == 0;
        }
    }
    m->m_iTotalStarsCollected = n;
    m->m_iVideoAdCounter = n % 7;
}

// The record as one text, for comparing a loaded record with the one expected.
std::string RecordText(const GameManager* m) {
    return m->GetImportantDataText(kWorldCount) + "|" + std::to_string(m->m_iVideoAdCounter);
}

std::string ExpectedText(int n) {
    delete GameManager::Instance();
    GameManager* m = GameManager::Instance();
    m->ResetImportantData();
    for (bool& unlocked : m->m_bWorldUnlocked) {
        unlocked = true;
    }
    if (n > 0) {
        ApplySave(m, n);
    }
    std::string text = RecordText(m);
    delete GameManager::Instance();
    return text;
}

// Child: starts as the game does (load, check, save), then saves newer records until killed,
// reporting each save that returned.
[[noreturn]] void SaveForever(int reportFd) {
    UserDefault::resetInstance();
    delete GameManager::Instance();
    GameManager* manager = GameManager::Instance();
    manager->LoadImportantData();
    int n = manager->m_iTotalStarsCollected;
    for (;;) {
        ++n;
        ApplySave(manager, n);
        manager->SaveUserDefault(true);
        if (::write(reportFd, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

TEST(ProgressKillTest, KilledSaveLeavesThePreviousOrTheNewRecord) {
    const int kills = EnvInt("ZORBLET_KILLS", 40);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("ZORBLET_KILL_SEED", 0)) ?: std::random_device{}();
    SCOPED_TRACE("ZORBLET_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    // Up to a few saves' worth, so kills land before the first save, inside one and between.
    std::uniform_int_distribution<int> delayUs(0, 12000);

    const fs::path dir = MakeTempDir("progress-kill");
    ASSERT_FALSE(dir.empty());
    const fs::path file = dir / "UserDefault.xml";
    UserDefault::setFilePath(file.string());

    int confirmed = 0; // the last save a child reported as done
    int caughtInFlight = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The first child always finishes one save before its kill, so the run tests a
        // confirmed record even when a slow build (sanitizers, a busy machine) would let
        // every random kill land before the first save.
        ASSERT_EQ(
            ForkAndKill(SaveForever, std::chrono::microseconds(delayUs(rng)), kill == 0, confirmed),
            "");

        // The next start: the file must read as a store, and its digest must match.
        UserDefault::resetInstance();
        UserDefault* store = UserDefault::getInstance();
        ASSERT_EQ(store->getMovedAsidePath(), "") << "the kill left an unreadable file";
        if (!fs::exists(file)) {
            ASSERT_EQ(confirmed, 0) << "a confirmed save is gone";
            continue; // killed before the very first save finished
        }
        const std::string digest = store->getStringForKey("ImpSC", "");
        ASSERT_EQ(digest.size(), 40u) << "no digest on disk";
        delete GameManager::Instance();
        GameManager* manager = GameManager::Instance();
        manager->LoadImportantData();
        ASSERT_EQ(manager->GetImportantDataHash(kWorldCount), digest)
            << "the digest did not match: the record was reset";
        const int onDisk = manager->m_iTotalStarsCollected;
        ASSERT_TRUE(onDisk == confirmed || onDisk == confirmed + 1)
            << "the file holds save " << onDisk << ", the last confirmed was " << confirmed;
        const std::string loaded = RecordText(manager);
        ASSERT_EQ(loaded, ExpectedText(onDisk)) << "save " << onDisk << " came back changed";
        caughtInFlight += onDisk == confirmed + 1;
        confirmed = onDisk;
    }
    std::printf("%d kills, last save %d, %d kills after a save was written but not reported\n",
                kills, confirmed, caughtInFlight);
    EXPECT_GT(confirmed, 0) << "no save ever finished: the kills came too early to test much";
    delete GameManager::Instance();
    UserDefault::setFilePath("");
    fs::remove_all(dir);
}

} // namespace
