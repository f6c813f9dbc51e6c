#include "app/resource_table.h"
#include "tests/assets/asset_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Pvr {
    uint32_t m_uWidth = 0, m_uHeight = 0;
    std::vector<uint8_t> m_rgba;
};

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// PVR v3: 52-byte header, then the pixels of the one surface.
std::string ReadPvr(const std::string& name, Pvr& out) {
    std::vector<uint8_t> d;
    if (!assets::ReadFile(assets::PathOf(name), d) || d.size() < 52)
        return name + ": missing or shorter than its header";
    if (Le32(&d[0]) != 0x03525650u)
        return name + ": not PVR version 3";
    if (d[8] != 'r' || d[9] != 'g' || d[10] != 'b' || d[11] != 'a' || d[12] != 8 || d[13] != 8 ||
        d[14] != 8 || d[15] != 8)
        return name + ": not RGBA8888";
    if (Le32(&d[20]) != 0 || Le32(&d[32]) != 1 || Le32(&d[36]) != 1 || Le32(&d[40]) != 1 ||
        Le32(&d[44]) != 1)
        return name + ": not one unsigned-byte surface without mipmaps";
    out.m_uHeight = Le32(&d[24]);
    out.m_uWidth = Le32(&d[28]);
    uint32_t meta = Le32(&d[48]);
    size_t pixels = static_cast<size_t>(out.m_uWidth) * out.m_uHeight * 4;
    if (d.size() != 52 + meta + pixels)
        return name + ": size does not match width x height x 4";
    out.m_rgba.assign(d.begin() + 52 + meta, d.end());
    return "";
}

// Mean absolute difference between column xa of a and column xb of b (RGB).
double ColumnDifference(const Pvr& a, uint32_t xa, const Pvr& b, uint32_t xb) {
    double sum = 0;
    for (uint32_t y = 0; y < a.m_uHeight; ++y)
        for (int c = 0; c < 3; ++c)
            sum += std::fabs(double(a.m_rgba[(y * a.m_uWidth + xa) * 4 + c]) -
                             double(b.m_rgba[(y * b.m_uWidth + xb) * 4 + c]));
    return sum / (a.m_uHeight * 3.0);
}

TEST(GeneratedImages, EveryPvrIsAValidRgba8888Picture) {
    for (const ResourceFile& f : ResourceTable::Files()) {
        std::string name = f.m_pName;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".pvr")
            continue;
        Pvr pvr;
        EXPECT_EQ(ReadPvr(name, pvr), "");
        EXPECT_GT(pvr.m_uWidth, 0u) << name;
    }
}

TEST(GeneratedImages, FullScreenPicturesCoverTheScreenTheyAreMadeFor) {
    struct Case {
        const char* m_pName;
        float m_fMinWidth, m_fMinHeight; // design points
    };
    // The menu background and loading picture cover a 20:9 phone (768 x 20/9 wide); the
    // about picture the centred 4:3 area whose corners the page's touch areas refer to.
    const Case cases[] = {
        {"ui_background.pvr", 768.0f * 20 / 9, 768},
        {"loading.pvr", 768.0f * 20 / 9, 768},
        {"credits.pvr", 1024, 768},
    };
    for (const Case& c : cases) {
        Pvr pvr;
        ASSERT_EQ(ReadPvr(c.m_pName, pvr), "");
        EXPECT_GE(pvr.m_uWidth, c.m_fMinWidth * ResourceTable::kContentScale) << c.m_pName;
        EXPECT_GE(pvr.m_uHeight, c.m_fMinHeight * ResourceTable::kContentScale) << c.m_pName;
    }
}

TEST(GeneratedImages, BackgroundPiecesShareOneSizeAndRepeatWithoutASeam) {
    for (int world = 1; world <= 3; ++world) {
        Pvr piece[3];
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(ReadPvr(ResourceTable::BackgroundImageName(world, i + 1), piece[i]), "");
        for (const Pvr& p : piece) {
            EXPECT_EQ(p.m_uWidth,
                      ResourceTable::kBackgroundPieceWidth * ResourceTable::kContentScale);
            EXPECT_EQ(p.m_uHeight,
                      ResourceTable::kBackgroundPieceHeight * ResourceTable::kContentScale);
        }
        // Three pieces used twice must span the widest phone even when scrolled by one piece.
        EXPECT_GE(ResourceTable::kBackgroundPieceWidth * 5, 768.0f * 20 / 9);
        uint32_t last = piece[0].m_uWidth - 1;
        double inside = ColumnDifference(piece[0], last - 1, piece[0], last);
        double seam12 = ColumnDifference(piece[0], last, piece[1], 0);
        double seam31 = ColumnDifference(piece[2], last, piece[0], 0);
        EXPECT_LT(seam12, inside + 3) << "world " << world;
        EXPECT_LT(seam31, inside + 3) << "world " << world << ": the loop from piece 3 to 1";
    }
}

// Rows where column x of `mid` stands out from both its neighbours `step` texels away (which
// agree with each other): how a thin vertical line shows.
int LineRows(const Pvr& left, uint32_t xl, const Pvr& mid, uint32_t x, const Pvr& right,
             uint32_t xr) {
    auto texel = [](const Pvr& p, uint32_t px, uint32_t y, int c) {
        return int(p.m_rgba[(y * p.m_uWidth + px) * 4 + c]);
    };
    int rows = 0;
    for (uint32_t y = 0; y < mid.m_uHeight; ++y) {
        int toLeft = 0, toRight = 0, across = 0;
        for (int c = 0; c < 3; ++c) {
            toLeft += std::abs(texel(mid, x, y, c) - texel(left, xl, y, c));
            toRight += std::abs(texel(mid, x, y, c) - texel(right, xr, y, c));
            across += std::abs(texel(left, xl, y, c) - texel(right, xr, y, c));
        }
        rows += toLeft > 60 && toRight > 60 && across < 30;
    }
    return rows;
}

// An outline stroked around a closed shape would also run down the picture's left and right
// edges: a line where the panorama loops. The columns there must not stand out from their
// neighbours more than columns inside a piece do.
TEST(GeneratedImages, NoLineRunsDownTheLoopOfTheBackground) {
    constexpr uint32_t kStep = 5;
    for (int world = 1; world <= 3; ++world) {
        Pvr first, third;
        ASSERT_EQ(ReadPvr(ResourceTable::BackgroundImageName(world, 1), first), "");
        ASSERT_EQ(ReadPvr(ResourceTable::BackgroundImageName(world, 3), third), "");
        const uint32_t last = third.m_uWidth - 1;
        // Texel columns 0 of the first piece and `last` of the third meet at the loop.
        const int seam = std::max(LineRows(third, last + 1 - kStep, first, 0, first, kStep),
                                  LineRows(third, last - kStep, third, last, first, kStep - 1));
        int inside = 0;
        for (uint32_t x = 64; x + 64 < first.m_uWidth; x += 37)
            inside = std::max(inside, LineRows(first, x - kStep, first, x, first, x + kStep));
        EXPECT_LE(seam, inside + 8) << "world " << world << ": " << seam
                                    << " line rows at the loop, " << inside << " at most inside";
    }
}

// Sprites stretch its edge texels over any rectangle, so every texel must be opaque white.
TEST(GeneratedImages, EmptyTextureIsOpaqueWhite) {
    assets::Rgba png;
    ASSERT_EQ(assets::ReadPng(assets::PathOf("empty_texture.png"), png), "");
    ASSERT_GT(png.m_iWidth, 0);
    for (uint8_t v : png.m_pixels)
        ASSERT_EQ(v, 255);
}

} // namespace
