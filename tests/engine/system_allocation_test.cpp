// Settings reads and sound effects happen during play, where nothing may allocate. This
// program counts every operator new to hold them to that.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace {
// Grows by one for each call of the operator new below and is not reset; the tests compare two
// readings of it.
size_t g_allocations = 0;
}

// Replaces the program's global operator new. The standard array and nothrow forms call this one
// by default, so they are counted too.
void* operator new(size_t size) {
    ++g_allocations;
    // malloc may answer null for size 0, which would look like being out of memory, while operator
    // new has to return a real pointer.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory comes from malloc, so both forms of delete have to hand it to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace fs = std::filesystem;

namespace {

// The values are stored once before counting, so the loop only reads them and writes the same
// values again.
TEST(PlatformAllocationTest, SettingsReadsAndResavesDoNotAllocate) {
    fs::path dir = MakeTempDir("alloc");
    ASSERT_FALSE(dir.empty());
    UserDefault::setFilePath((dir / "UserDefault.xml").string());
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("LevelBestScore0020", 1234);
    ud->setBoolForKey("LevelAllStarsDone0020", true);
    ud->setDoubleForKey("Volume", 0.4);

    // From here on anything that allocates is counted, so test code that does so belongs above
    // this line.
    size_t before = g_allocations;
    // Without the replaced operator the count would stay 0 and the test would pass without proving
    // anything.
    ASSERT_GT(before, 0u) << "the counting operator new is not in use";
    int sum = 0;
    for (int i = 0; i < 100; ++i) {
        sum += ud->getIntegerForKey("LevelBestScore0020");
        sum += ud->getBoolForKey("LevelAllStarsDone0020") ? 1 : 0;
        sum += ud->getIntegerForKey("MissingKeyWithALongNameBeyondSmallStrings", 1);
        sum += static_cast<int>(ud->getDoubleForKey("Volume") * 10);
        ud->setIntegerForKey("LevelBestScore0020", 1234);
        ud->setBoolForKey("LevelAllStarsDone0020", true);
    }
    EXPECT_EQ(g_allocations - before, 0u);
    // Each round adds 1234 + 1 + 1 + 4 = 1240; the third term is the default for the missing key,
    // the last one 0.4 * 10. This shows that the reads gave real values.
    EXPECT_EQ(sum, 100 * (1234 + 1 + 1 + 4));
    UserDefault::setFilePath("");
    fs::remove_all(dir);
}

TEST(PlatformAllocationTest, ReplayingAKnownEffectDoesNotAllocate) {
    fs::path dir = MakeTempDir("alloc-fx");
    ASSERT_FALSE(dir.empty());
    std::ofstream(dir / "forcefield_enter.wav") << "RIFF";
    FileUtils::getInstance()->setSearchPaths({dir.string()});
    auto* audio = AudioEngine::getInstance();
    audio->setBackend(nullptr); // silent: only the engine's own work is counted
    // The first play of a name happens before counting, as the promise covers effects the engine
    // already knows.
    audio->playEffect("forcefield_enter.wav");

    size_t before = g_allocations;
    for (int i = 0; i < 100; ++i)
        audio->stopEffect(audio->playEffect("forcefield_enter.wav", false, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(g_allocations - before, 0u);
    AudioEngine::destroyInstance();
    FileUtils::destroyInstance();
    fs::remove_all(dir);
}

} // namespace
