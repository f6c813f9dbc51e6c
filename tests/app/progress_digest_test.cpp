#include "app/progress_keys.h"
#include "app/sha1_hex.h"

#include <gtest/gtest.h>

TEST(Sha1Hex, KnownDigests) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(ProgressKeys, LevelIndexAlwaysTakesTwoDigits) {
    struct Case {
        const char* prefix;
        int world;
        int level;
        const char* key;
    };
    const Case cases[] = {
        {"LevelState", 0, 0, "LevelState0000"},
        {"LevelState", 0, 9, "LevelState0009"},
        {"LevelState", 0, 10, "LevelState0010"},
        {"LevelState", 2, 20, "LevelState0220"},
        {"LevelBestScore", 1, 5, "LevelBestScore0105"},
        {"LevelInFirstTryDone", 1, 15, "LevelInFirstTryDone0115"},
        {"LevelAllStarsDone", 2, 9, "LevelAllStarsDone0209"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(progress_keys::LevelKey(c.prefix, c.world, c.level), c.key);
    }
    EXPECT_EQ(progress_keys::WorldKey("WorldTokens", 2), "WorldTokens2");
}
