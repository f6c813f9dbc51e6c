/*
 * Checks SHA-1 output and the spelling of the storage keys against known answers. The hex form is
 * held to published digests, the raw form to OpenSSL over many input lengths, and the key builders
 * to literal strings, because saved records are found by those exact names.
 */
#include "app/progress_keys.h"
#include "app/sha1.h"
#include "app/sha1_hex.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <string>

TEST(Sha1Hex, KnownDigests) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// The web build digests the record with its own SHA-1; a record saved there must load here.
TEST(Sha1, SameDigestsAsOpenSsl) {
    std::string text;
    // Every length around the padding boundaries (55/56 and 63/64 bytes a block), then a
    // record-sized text.
    for (int length = 0; length <= 200; ++length)
        text.push_back(static_cast<char>('a' + length * 7 % 26));
    // The loop above pushed 201 characters, so this brings the text to 5201, the longest length
    // tried below. The byte 0xff is negative where char is signed, so a digest that sign-extends
    // its input would differ here.
    text += std::string(5000, '\xff');
    for (size_t length : {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 200, 5201}) {
        SCOPED_TRACE(length);
        unsigned char expected[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), length, expected);
        const auto digest = Sha1(text.data(), length);
        EXPECT_EQ(std::string(digest.begin(), digest.end()),
                  std::string(std::begin(expected), std::end(expected)));
    }
    const std::string vector448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const auto digest = Sha1(vector448.data(), vector448.size());
    // At 56 bytes the message leaves no room for its padding in the first block, so a second one
    // is hashed.
    EXPECT_EQ(digest[0], 0x84);
    EXPECT_EQ(digest[19], 0xf1); // 84983e441c3bd26ebaae4aa1f95129e5e54670f1
}

TEST(ProgressKeys, LevelIndexAlwaysTakesTwoDigits) {
    struct Case {
        const char* prefix;
        int world;
        int level;
        const char* key;
    };
    // Both indices count from zero: world 2 and level 20 give 0220, while level 9 needs the extra
    // zero and gives 0009.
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
