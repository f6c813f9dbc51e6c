/*
 * Checks the generated sheets and resource files on disk against ResourceTable and against
 * themselves. The SheetOutput tests run once for each entry of kSheets: SetUp parses that sheet's
 * plist into m_sheet, and the test body then compares it with the texture's real size, with the
 * table's frames or with its own rectangles. Two plain tests stand beside them, one for the
 * presence of the files and one for the trim offsets in the game sheet. The files must have been
 * generated before these tests run.
 */
#include "app/resource_table.h"
#include "tests/assets/asset_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// A sheet missing from this list is not covered by the SheetOutput tests.
const ESheet kSheets[] = {ESheet_Game, ESheet_Misc};

TEST(GeneratedFiles, EveryFileOfTheTableExistsAndIsNotEmpty) {
    for (const ResourceFile& f : ResourceTable::Files()) {
        // Without mp3 support in the build the mp3 files are not demanded, although the table
        // still lists them.
        if (f.m_eKind == EResourceKind_MusicMp3 && !ZORBLET_HAVE_MP3)
            continue;
        // With an error code file_size does not throw. On failure it returns the largest value of
        // its type, so a missing file fails the first check below and passes the second.
        std::error_code ec;
        auto size = std::filesystem::file_size(assets::PathOf(f.m_pName), ec);
        EXPECT_FALSE(ec) << f.m_pName << " is missing";
        EXPECT_GT(size, 0u) << f.m_pName;
    }
}

class SheetOutput : public ::testing::TestWithParam<ESheet> {
protected:
    void SetUp() override {
        std::string error =
            assets::ReadSheet(assets::PathOf(ResourceTable::SheetPlist(GetParam())), m_sheet);
        // ReadSheet answers an error text, empty on success. A fatal failure in SetUp makes the
        // framework skip the test body, so no test works on a sheet that was not read.
        ASSERT_EQ(error, "");
    }
    assets::Sheet m_sheet;
};

TEST_P(SheetOutput, MetadataNamesItsTextureWithTheTexturesRealSize) {
    EXPECT_EQ(m_sheet.m_iFormat, 2);
    EXPECT_EQ(m_sheet.m_textureFileName, ResourceTable::SheetTexture(GetParam()));
    EXPECT_EQ(m_sheet.m_realTextureFileName, ResourceTable::SheetTexture(GetParam()));
    assets::PngSize png;
    ASSERT_TRUE(assets::ReadPngSize(assets::PathOf(m_sheet.m_textureFileName), png));
    EXPECT_EQ(png.m_iWidth, m_sheet.m_iWidth);
    EXPECT_EQ(png.m_iHeight, m_sheet.m_iHeight);
    // Keeps the sheets loadable on phones.
    EXPECT_LE(png.m_iWidth, 4096);
    EXPECT_LE(png.m_iHeight, 4096);
    // No empty rows kept below the lowest frame (its border and a few rows of rounding).
    int lowest = 0;
    // Finds the first row below all frames, with one row of border. A rotated frame takes up its
    // width in rows: at y 100 with width 30 and height 50 it ends at 131, not at 151.
    for (const auto& [name, f] : m_sheet.m_frames)
        lowest = std::max(lowest, f.m_iY + (f.m_bRotated ? f.m_iWidth : f.m_iHeight) + 1);
    EXPECT_LE(png.m_iHeight - lowest, 8) << "the lowest frame ends at row " << lowest;
}

// Finding each table frame in the sheet and then comparing the counts proves both directions:
// nothing is missing, and the sheet holds no frame the table does not know.
TEST_P(SheetOutput, HoldsExactlyTheTablesFramesAtTheContentSize) {
    size_t expected = 0;
    for (const SpriteFrameSpec& spec : ResourceTable::Frames()) {
        if (spec.m_eSheet != GetParam())
            continue;
        ++expected;
        auto it = m_sheet.m_frames.find(spec.m_pName);
        ASSERT_NE(it, m_sheet.m_frames.end()) << spec.m_pName;
        const assets::SheetFrame& f = it->second;
        // The source size is that of the whole frame before trimming, in texels.
        EXPECT_EQ(f.m_iSourceW, static_cast<int>(spec.m_fWidth * ResourceTable::kContentScale))
            << spec.m_pName;
        EXPECT_EQ(f.m_iSourceH, static_cast<int>(spec.m_fHeight * ResourceTable::kContentScale))
            << spec.m_pName;
    }
    EXPECT_EQ(m_sheet.m_frames.size(), expected);
}

TEST_P(SheetOutput, TrimmedFramesLieInsideTheTextureAndTheirSourceWithoutOverlapping) {
    // Copied into a vector so that the pairs further down can be reached by index.
    std::vector<std::pair<std::string, assets::SheetFrame>> all(m_sheet.m_frames.begin(),
                                                                m_sheet.m_frames.end());
    for (const auto& [name, f] : all) {
        // Width and height are stored unrotated, so they change places to give the area covered on
        // the texture.
        int w = f.m_bRotated ? f.m_iHeight : f.m_iWidth;
        int h = f.m_bRotated ? f.m_iWidth : f.m_iHeight;
        EXPECT_GE(f.m_iX, 0) << name;
        EXPECT_GE(f.m_iY, 0) << name;
        EXPECT_LE(f.m_iX + w, m_sheet.m_iWidth) << name;
        EXPECT_LE(f.m_iY + h, m_sheet.m_iHeight) << name;
        // The colour rectangle is the part of the source that was kept, so it has the trimmed size
        // and must lie within the source.
        EXPECT_EQ(f.m_iColorW, f.m_iWidth) << name;
        EXPECT_EQ(f.m_iColorH, f.m_iHeight) << name;
        EXPECT_GE(f.m_iColorX, 0) << name;
        EXPECT_GE(f.m_iColorY, 0) << name;
        EXPECT_LE(f.m_iColorX + f.m_iColorW, f.m_iSourceW) << name;
        EXPECT_LE(f.m_iColorY + f.m_iColorH, f.m_iSourceH) << name;
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const auto& a = all[i].second;
            const auto& b = all[j].second;
            bool apart = a.m_iX + a.m_iWidth <= b.m_iX || b.m_iX + b.m_iWidth <= a.m_iX ||
                         a.m_iY + a.m_iHeight <= b.m_iY || b.m_iY + b.m_iHeight <= a.m_iY;
            EXPECT_TRUE(apart) << all[i].first << " overlaps " << all[j].first;
        }
}

// The lambda supplies the suffix of the test names. These must be unique, so a third sheet would
// need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetOutput, ::testing::ValuesIn(kSheets), [](const auto& info) {
    return std::string(info.param == ESheet_Game ? "Game" : "Misc");
});

// Offsets are measured with y up: art drawn in the lower part of its frame has a negative
// y offset, art in the upper part a positive one.
TEST(GeneratedSheets, OffsetsPointToWhereTheArtSitsInItsFrame) {
    assets::Sheet game;
    ASSERT_EQ(assets::ReadSheet(assets::PathOf("game_sprites.plist"), game), "");
    for (const char* legs : {"player_idle_legs.psd", "player_jump_legs.psd",
                             "player_move_legs1.psd", "player_legs_inforcefield.psd"}) {
        // at() throws for an unknown name, which fails the test.
        const assets::SheetFrame& f = game.m_frames.at(legs);
        EXPECT_LT(f.m_iOffsetY, 0) << legs;
        // The offset is the trimmed centre less the source centre.
        EXPECT_EQ(f.m_iOffsetY * 2, f.m_iSourceH - (2 * f.m_iColorY + f.m_iColorH)) << legs;
        // Both sides are doubled to avoid halves. With a source width of 128 and 40 columns kept
        // from column 30, 60 + 40 - 128 = -28, an offset of -14. The y line above subtracts the
        // other way round because rows count downwards while offsets count up.
        EXPECT_EQ(f.m_iOffsetX * 2, 2 * f.m_iColorX + f.m_iColorW - f.m_iSourceW) << legs;
    }
    // Ground blocks fill their whole square: nothing to trim, no offset.
    for (int world = 1; world <= 3; ++world) {
        const assets::SheetFrame& f = game.m_frames.at(ResourceTable::BlockFrameName(world));
        EXPECT_EQ(f.m_iWidth, f.m_iSourceW);
        EXPECT_EQ(f.m_iHeight, f.m_iSourceH);
        EXPECT_EQ(f.m_iOffsetX, 0);
        EXPECT_EQ(f.m_iOffsetY, 0);
    }
}

} // namespace
