#include "engine/system/user_default.h"
#include "tests/support/fork_and_kill.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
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

// As many keys as the game's progress record, so a flush takes long enough to be hit.
constexpr int kKeys = 260;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string keyName(int i) {
    return "LevelBestScore" + std::to_string(i);
}

// Child: saves ever larger counters until killed, reporting each one that flush() confirmed.
[[noreturn]] void saveForever(int reportFd) {
    UserDefault::resetInstance();
    auto* ud = UserDefault::getInstance();
    int counter = ud->getIntegerForKey("Counter");
    for (;;) {
        ++counter;
        ud->setIntegerForKey("Counter", counter);
        for (int k = 0; k < kKeys; ++k)
            ud->setIntegerForKey(keyName(k), counter);
        ud->setStringForKey("Digest", "check-" + std::to_string(counter));
        if (!ud->flush())
            ::_exit(3);
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter)
            ::_exit(4);
    }
}

// Kills a saving child at random moments; after each kill the file must load, be whole
// (every key agrees with the counter) and hold either the last confirmed save or the one
// that was under way.
TEST(UserDefaultKillTest, KilledSaverLeavesTheOldOrTheNewFile) {
    const int kills = envInt("ZORBLET_KILLS", 50);
    const unsigned seed =
        static_cast<unsigned>(envInt("ZORBLET_KILL_SEED", 0)) ?: std::random_device{}();
    SCOPED_TRACE("ZORBLET_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);

    fs::path dir = MakeTempDir("kill");
    ASSERT_FALSE(dir.empty());
    UserDefault::setFilePath((dir / "UserDefault.xml").string());

    int confirmed = 0; // the last counter a child reported as saved
    int newerThanConfirmed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ASSERT_EQ(
            ForkAndKill(saveForever, std::chrono::microseconds(delayUs(rng)), false, confirmed),
            "");

        UserDefault::resetInstance();
        auto* ud = UserDefault::getInstance();
        ASSERT_TRUE(ud->getMovedAsidePath().empty()) << "kill " << kill << " tore the file";
        // Before the first save ever finished there is no file and so no counter.
        int onDisk = ud->getIntegerForKey("Counter", 0);
        ASSERT_EQ(ud->hasKey("Counter"), fs::exists(dir / "UserDefault.xml"));
        ASSERT_TRUE(onDisk == confirmed || onDisk == confirmed + 1)
            << "kill " << kill << ": file holds " << onDisk << ", last confirmed " << confirmed;
        if (onDisk == 0)
            continue;
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(ud->getIntegerForKey(keyName(k), -1), onDisk) << keyName(k);
        ASSERT_EQ(ud->getStringForKey("Digest"), "check-" + std::to_string(onDisk));
        newerThanConfirmed += onDisk == confirmed + 1;
        confirmed = onDisk;
    }
    std::printf("%d kills, last save %d, %d kills between rename and report\n", kills, confirmed,
                newerThanConfirmed);
    UserDefault::setFilePath("");
    fs::remove_all(dir);
}

} // namespace
