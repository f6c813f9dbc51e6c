/*
 * Checks every bitmap font of the resource table by parsing its .fnt file with the tests' own
 * reader. SetUp reads the font under test into m_fnt, and each test then looks at one side of it:
 * the characters it covers, where glyphs lie on the page and in the line, and its kerning pairs.
 * The suite is instantiated once per table entry, so a failure names the font concerned.
 */
#include "app/resource_table.h"
#include "tests/assets/asset_files.h"
#include "tools/assetgen/charsets.h"

#include <gtest/gtest.h>

#include <set>

// Test names and failure messages show the font by its file name.
void PrintTo(const FontSpec& f, std::ostream* os) {
    *os << f.m_pName;
}

namespace {

class FontOutput : public ::testing::TestWithParam<FontSpec> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-read
    // font.
    void SetUp() override {
        ASSERT_EQ(assets::ReadFnt(assets::PathOf(GetParam().m_pName), m_fnt), "");
    }
    // Characters are named by code point; report them readably.
    static std::string Hex(char32_t c) {
        char b[16];
        // At least four digits, more when needed: 'A' gives U+0041 and 0x1F600 gives U+1F600. The
        // longest result, with eight digits, still fits the buffer.
        std::snprintf(b, sizeof b, "U+%04X", static_cast<unsigned>(c));
        return b;
    }
    assets::Fnt m_fnt;
};

TEST_P(FontOutput, HasEveryGlyphOfTheGamesTexts) {
    for (const char* text : ResourceTable::GameTexts())
        for (char32_t c : assets::Utf8ToCodePoints(text))
            EXPECT_TRUE(m_fnt.m_chars.count(c))
                << GetParam().m_pName << " lacks " << Hex(c) << " of \"" << text << "\"";
    // Printable ASCII, from space to '~', is required whatever the game's texts use.
    for (char32_t c = 32; c < 127; ++c)
        EXPECT_TRUE(m_fnt.m_chars.count(c)) << GetParam().m_pName << " lacks " << Hex(c);
}

TEST_P(FontOutput, HasTheCommonLettersOfItsScript) {
    // Held as a std::string so that the == below compares the text and not the pointers.
    std::string language = GetParam().m_pLanguage;
    std::string letters = language == "ru"   ? charsets::kCyrillic
                          : language == "kr" ? charsets::kHangul
                          : language == "jp" ? std::string(charsets::kKana) + charsets::kKanji
                          : language == "cn" ? charsets::kHanzi
                                             : charsets::kLatinExtra;
    for (char32_t c : assets::Utf8ToCodePoints(letters))
        EXPECT_TRUE(m_fnt.m_chars.count(c)) << GetParam().m_pName << " lacks " << Hex(c);
}

TEST_P(FontOutput, GlyphsLieOnItsOnePageAndTheLineHoldsThem) {
    ASSERT_EQ(m_fnt.m_iPages, 1);
    ASSERT_EQ(m_fnt.m_pageFiles.size(), 1u);
    EXPECT_EQ(m_fnt.m_pageFiles[0], GetParam().m_pPage);
    assets::PngSize page;
    ASSERT_TRUE(assets::ReadPngSize(assets::PathOf(GetParam().m_pPage), page));
    // The .fnt states the page size itself; if it differed from the picture, texture coordinates
    // worked out from it would be off.
    EXPECT_EQ(page.m_iWidth, m_fnt.m_iScaleW);
    EXPECT_EQ(page.m_iHeight, m_fnt.m_iScaleH);
    EXPECT_GT(m_fnt.m_iBase, 0);
    EXPECT_GE(m_fnt.m_iLineHeight, m_fnt.m_iBase);
    for (const auto& [id, c] : m_fnt.m_chars) {
        EXPECT_EQ(c.m_iPage, 0) << Hex(id);
        EXPECT_GE(c.m_iX, 0) << Hex(id);
        EXPECT_GE(c.m_iY, 0) << Hex(id);
        EXPECT_LE(c.m_iX + c.m_iWidth, page.m_iWidth) << Hex(id);
        EXPECT_LE(c.m_iY + c.m_iHeight, page.m_iHeight) << Hex(id);
        // Holds for the space too, which may have no pixels but must still move the pen.
        EXPECT_GT(c.m_iXAdvance, 0) << Hex(id);
        // A glyph may hang below the baseline but not out of the line's box by much.
        EXPECT_GE(c.m_iYOffset, -m_fnt.m_iLineHeight / 4) << Hex(id);
        // With a line height of 90, integer division lets a glyph reach from -22 to 112.
        EXPECT_LE(c.m_iYOffset + c.m_iHeight, m_fnt.m_iLineHeight * 5 / 4) << Hex(id);
    }
    // The labels of the HUD are spaced 50 points apart at scale 1.
    EXPECT_LE(m_fnt.m_iLineHeight, 50 * ResourceTable::kContentScale);
}

TEST_P(FontOutput, KerningComesFromTheFontForItsOwnGlyphs) {
    // The declared count starts at -1, so a count that was never read does not match even an empty
    // list.
    EXPECT_EQ(m_fnt.m_iKerningsDeclared, static_cast<int>(m_fnt.m_kernings.size()));
    std::set<std::pair<uint32_t, uint32_t>> seen;
    for (const auto& [pair, amount] : m_fnt.m_kernings) {
        EXPECT_TRUE(m_fnt.m_chars.count(pair.first) && m_fnt.m_chars.count(pair.second));
        EXPECT_NE(amount, 0);
        EXPECT_TRUE(seen.insert(pair).second) << "pair listed twice";
    }
    // "AV" and "To" are kerned in any decent Latin font.
    auto amount = [&](char a, char b) {
        // A pair that is not listed yields 0, which fails the "less than 0" checks below just as a
        // positive amount would.
        for (const auto& [pair, k] : m_fnt.m_kernings)
            if (pair.first == uint32_t(a) && pair.second == uint32_t(b))
                return k;
        return 0;
    };
    EXPECT_LT(amount('A', 'V'), 0);
    EXPECT_LT(amount('T', 'o'), 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontOutput,
                         ::testing::ValuesIn(ResourceTable::Fonts().begin(),
                                             ResourceTable::Fonts().end()),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension goes: "font.fnt" becomes "font".
                             std::string n = info.param.m_pName;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
