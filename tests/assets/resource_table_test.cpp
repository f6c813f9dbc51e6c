/*
 * Holds the lists of ResourceTable against names and sizes that are written out a second time
 * here. The name builders make file names from numbers or short names, and FindFrame and FindFile
 * turn a name into a table entry or null, so several tests chain a builder into a lookup. Other
 * tests walk the table's own lists to look for repeated names and for sizes that do not suit the
 * sheets. The tests share constants but no changing state, so they can run in any order.
 */
#include "app/resource_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Sizes the game logic depends on (points at a design width of 1024).
struct ContractSize {
    const char* m_pName;
    float m_fWidth, m_fHeight;
};
// The sizes are whole numbers that a float holds exactly, which is why the test below can compare
// them with EXPECT_EQ instead of a tolerance.
const ContractSize kContract[] = {
    {"player_standard.psd", 64, 64},
    {"player_happy.psd", 64, 64},
    {"player_beated.psd", 64, 64},
    {"player_tired.psd", 64, 64},
    {"player_tired_and_beated.psd", 64, 64},
    {"player_tired_and_beated2.psd", 64, 64},
    {"player_hispeed.psd", 64, 64},
    {"player_collided.psd", 64, 64},
    {"player_bounce.psd", 64, 64},
    {"player_move_legs1.psd", 64, 64},
    {"player_move_legs2.psd", 64, 64},
    {"player_move_legs3.psd", 64, 64},
    {"player_move_legs4.psd", 64, 64},
    {"player_idle_legs.psd", 64, 64},
    {"player_jump_legs.psd", 64, 64},
    {"player_legs_inforcefield.psd", 64, 64},
    {"block01.psd", 64, 64},
    {"block02.psd", 64, 64},
    {"block03.psd", 64, 64},
    {"star.psd", 64, 64},
    {"speed_up.psd", 64, 128},
    {"speed_down.psd", 64, 128},
    {"speed_normal.psd", 64, 128},
    {"bounce_pad.psd", 128, 32},
    {"forcefield.psd", 64, 32},
    {"forcefield_exitable.psd", 64, 32},
};

// Obstacle and column sizes (quarter blocks) that the level catalogue builds.
const std::pair<int, int> kCatalogueObstacles[] = {
    {5, 4}, {5, 6},   {5, 9},   {5, 12}, {6, 4},  {6, 5},  {6, 8},  {6, 13},
    {9, 9}, {11, 11}, {11, 13}, {12, 6}, {14, 8}, {20, 3}, {21, 2},
};
// Widths only, in the same quarter blocks: 4 stands for 64 points, the width of one ground block.
const int kCatalogueColumns[] = {4, 6, 8, 20};

TEST(ResourceTable, EveryFrameTheGameWorldUsesHasItsContractSizeInTheGameSheet) {
    for (const ContractSize& c : kContract) {
        const SpriteFrameSpec* f = ResourceTable::FindFrame(c.m_pName);
        // This has to be an ASSERT because the next lines read through f. A missing frame
        // therefore ends the test, and the rows after it are not checked in that run.
        ASSERT_NE(f, nullptr) << c.m_pName;
        EXPECT_EQ(f->m_eSheet, ESheet_Game) << c.m_pName;
        EXPECT_EQ(f->m_fWidth, c.m_fWidth) << c.m_pName;
        EXPECT_EQ(f->m_fHeight, c.m_fHeight) << c.m_pName;
    }
}

// One quarter block is 16 points, so the pair {5, 4} is looked up as "obstacle_5x4.psd" and must
// be 80 by 64 points. Columns vary in width alone: 20 gives a frame 320 points wide and, like the
// other columns, 512 high.
TEST(ResourceTable, EveryObstacleAndColumnOfTheCatalogueIsAFrameOfItsSize) {
    for (auto [w, h] : kCatalogueObstacles) {
        std::string name = ResourceTable::ObstacleFrameName(w, h);
        const SpriteFrameSpec* f = ResourceTable::FindFrame(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->m_eSheet, ESheet_Game) << name;
        EXPECT_EQ(f->m_fWidth, 16.0f * w) << name;
        EXPECT_EQ(f->m_fHeight, 16.0f * h) << name;
    }
    for (int w : kCatalogueColumns) {
        std::string name = ResourceTable::ColumnFrameName(w);
        const SpriteFrameSpec* f = ResourceTable::FindFrame(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->m_fWidth, 16.0f * w) << name;
        EXPECT_EQ(f->m_fHeight, 512.0f) << name;
    }
    // The size lists the generator draws from cover the catalogue and nothing is listed twice.
    EXPECT_EQ(ResourceTable::ObstacleSizes().size(), std::size(kCatalogueObstacles));
    // The counts must agree, so a new column width has to be entered both in the table and in
    // kCatalogueColumns. The same holds for obstacles.
    EXPECT_EQ(ResourceTable::ColumnWidths().size(), std::size(kCatalogueColumns));
}

TEST(ResourceTable, PatternsFormatLikeTheGame) {
    // The built name is kept as a std::string, so the comparison with the wanted text goes by
    // content and not by address.
    struct Case {
        std::string m_got;
        const char* m_pWant;
    };
    // The world number is padded to two digits in block and background names but not in the
    // "completed" message, and the piece number is never padded: world 3, piece 1 gives
    // "bg03_1.pvr". The flag of MusicFileName chooses between wav (false) and mp3 (true).
    const Case cases[] = {
        {ResourceTable::ObstacleFrameName(5, 4), "obstacle_5x4.psd"},
        {ResourceTable::ObstacleFrameName(11, 13), "obstacle_11x13.psd"},
        {ResourceTable::ColumnFrameName(20), "column_20.psd"},
        {ResourceTable::BlockFrameName(3), "block03.psd"},
        {ResourceTable::WorldCompletedFrameName(2), "msg_world2completed.psd"},
        {ResourceTable::BackgroundImageName(3, 1), "bg03_1.pvr"},
        {ResourceTable::RunLegsFrameName(4), "player_move_legs4.psd"},
        {ResourceTable::SoundFileName("jump_small"), "jump_small.wav"},
        {ResourceTable::MusicFileName("music_w1", false), "music_w1.wav"},
        {ResourceTable::MusicFileName("music_w1", true), "music_w1.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_got, c.m_pWant);
}

// Runs the builders over the number ranges and name lists below and expects an entry for each
// result. These are EXPECT checks without a dereference, so one run reports all the gaps.
TEST(ResourceTable, EveryPatternExpansionTheGameCanAskForIsListed) {
    for (int world = 1; world <= 3; ++world) {
        EXPECT_NE(ResourceTable::FindFrame(ResourceTable::BlockFrameName(world)), nullptr);
        EXPECT_NE(ResourceTable::FindFrame(ResourceTable::WorldCompletedFrameName(world)), nullptr);
        for (int piece = 1; piece <= 3; ++piece)
            EXPECT_NE(ResourceTable::FindFile(ResourceTable::BackgroundImageName(world, piece)),
                      nullptr)
                << world << "/" << piece;
    }
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(ResourceTable::FindFrame(ResourceTable::RunLegsFrameName(i)), nullptr) << i;
    for (const char* s : ResourceTable::SoundEffects())
        EXPECT_NE(ResourceTable::FindFile(ResourceTable::SoundFileName(s)), nullptr) << s;
    // Each track needs both its wav and its mp3 entry, whichever of the two a build goes on to
    // use.
    for (const char* m : ResourceTable::MusicTracks()) {
        EXPECT_NE(ResourceTable::FindFile(ResourceTable::MusicFileName(m, false)), nullptr) << m;
        EXPECT_NE(ResourceTable::FindFile(ResourceTable::MusicFileName(m, true)), nullptr) << m;
    }
    // A font is two files, the description and the page image it draws from, and both must be
    // listed.
    for (const FontSpec& f : ResourceTable::Fonts()) {
        EXPECT_NE(ResourceTable::FindFile(f.m_pName), nullptr) << f.m_pName;
        EXPECT_NE(ResourceTable::FindFile(f.m_pPage), nullptr) << f.m_pPage;
    }
}

// insert() answers false in its second member when the name is already in the set, so a repeated
// name fails and is printed.
TEST(ResourceTable, NamesAreUniqueAndLookupsAnswerNullForUnknownNames) {
    std::set<std::string> frames, files;
    for (const SpriteFrameSpec& f : ResourceTable::Frames())
        EXPECT_TRUE(frames.insert(f.m_pName).second) << f.m_pName;
    for (const ResourceFile& f : ResourceTable::Files())
        EXPECT_TRUE(files.insert(f.m_pName).second) << f.m_pName;
    // The name is well formed but 7x7 is not in the catalogue: a lookup must go by the listed
    // entries and not by the pattern. "bg04_1.pvr" below does the same for a world past the third.
    EXPECT_EQ(ResourceTable::FindFrame("obstacle_7x7.psd"), nullptr);
    EXPECT_EQ(ResourceTable::FindFrame(""), nullptr);
    EXPECT_EQ(ResourceTable::FindFile("bg04_1.pvr"), nullptr);
}

TEST(ResourceTable, EverySheetFrameHasWholeTexelsAtTheContentScale) {
    for (const SpriteFrameSpec& f : ResourceTable::Frames()) {
        // Table sizes are in points. Multiplied by the content scale they become the texel sizes
        // that the sheets are built with.
        float w = f.m_fWidth * ResourceTable::kContentScale;
        float h = f.m_fHeight * ResourceTable::kContentScale;
        EXPECT_GT(w, 0) << f.m_pName;
        // Even texel sizes keep the trimmed frame's centre offset a whole number.
        EXPECT_EQ(static_cast<int>(w) % 2, 0) << f.m_pName;
        EXPECT_EQ(static_cast<int>(h) % 2, 0) << f.m_pName;
    }
}

} // namespace
