/*
 * Feeds font descriptions from memory to BitmapFont::parse and checks the metrics it reads, the
 * errors it gives for broken text and its behaviour on input cut at any byte. No font file or
 * texture is loaded; a page is just a file name here. The fonts are autoreleased, so each test
 * clears the pool once it has finished with them.
 */
#include "engine/scene/bitmap_font.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Holds the awkward but valid forms: a quoted file name with a space, a line ending in \r\n,
// several spaces between keys, a negative offset, a char line without page or chnl, and a last
// line without a newline.
const std::string kFont = "info face=\"Test Font\" size=10 bold=0 padding=0,0,0,0\n"
                          "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1 packed=0\n"
                          "page id=0 file=\"font page.png\"\n"
                          "chars count=2\n"
                          "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 "
                          "page=0 chnl=15\r\n"
                          "char id=86   x=6 y=0 width=5 height=7 xoffset=-1 yoffset=1 xadvance=6\n"
                          "kernings count=1\n"
                          "kerning first=65 second=86 amount=-2";

const std::string kCommon = "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n"
                            "page id=0 file=\"f.png\"\n";
// Leaves out both offsets and the page; cases that expect a later error rely on this line being
// accepted.
const std::string kChar = "char id=65 x=0 y=0 width=5 height=7 xadvance=6\n";

} // namespace

TEST(LabelFont, ReadsMetricsGlyphsPagesAndKerning) {
    BitmapFont* font = BitmapFont::create();
    std::string error;
    ASSERT_TRUE(BitmapFont::parse(bytes(kFont), kFont.size(), *font, error)) << error;
    EXPECT_EQ(font->getLineHeight(), 10);
    EXPECT_EQ(font->getBase(), 8);
    EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"font page.png"});
    EXPECT_EQ(font->getGlyphCount(), 2u);
    const BitmapFontGlyph* v = font->getGlyph('V');
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->rect, Rect(6, 0, 5, 7));
    EXPECT_EQ(v->xOffset, -1);
    EXPECT_EQ(v->yOffset, 1);
    EXPECT_EQ(v->xAdvance, 6);
    EXPECT_EQ(font->getGlyph('Z'), nullptr);
    EXPECT_EQ(font->getKerning('A', 'V'), -2);
    // Kerning belongs to the ordered pair, so the reverse pair has none.
    EXPECT_EQ(font->getKerning('V', 'A'), 0);
    // Frees the font, and with it the glyph v points to.
    AutoreleasePool::getInstance()->clear();
}

TEST(LabelFont, RejectsBrokenFontsNamingLineAndKey) {
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "empty"},
        {"no common line", kChar, "before the common line"},
        {"word for a number", "common lineHeight=ten scaleW=64 scaleH=32\n",
         "line 1 (common): lineHeight"},
        {"missing scaleW", "common lineHeight=10 scaleH=32\n", "scaleW is missing"},
        {"glyph outside its page", kCommon + "char id=65 x=60 y=0 width=5 height=7 xadvance=6\n",
         "outside the page"},
        {"page beyond the count", kCommon + "page id=3 file=\"g.png\"\n", "line 3 (page): id"},
        {"glyph on a missing page",
         kCommon + "char id=65 x=0 y=0 width=5 height=7 xadvance=6 page=1\n",
         "page is out of range"},
        {"unterminated quote", "common lineHeight=10 scaleW=64 scaleH=32\npage id=0 file=\"f.png\n",
         "line 2: unterminated"},
        {"binary", std::string("common lineHeight=10\0\x01", 22), "binary"},
        {"no chars", kCommon, "no char lines"},
        {"page without a file",
         "common lineHeight=10 scaleW=64 scaleH=32 pages=2\n"
         "page id=0 file=\"f.png\"\n" +
             kChar,
         "page 1 has no file"},
        {"kerning amount", kCommon + kChar + "kerning first=65 second=66 amount=lots\n", "amount"},
        {"number overflow",
         kCommon + "char id=99999999999999999999 x=0 y=0 width=1 height=1 xadvance=1\n",
         "id is not a whole number"},
    };
    // Some rows sit just past a limit: x=60 plus width 5 is 65 on a page 64 wide, and the
    // twenty-digit id is too big for 64 bits. The binary row gives its length, 22, because a plain
    // literal would end at the zero byte.
    for (const auto& c : cases) {
        BitmapFont* font = BitmapFont::create();
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(bytes(c.text), c.text.size(), *font, error)) << c.what;
        // Looks for a fragment, so the rest of the message may change freely.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    AutoreleasePool::getInstance()->clear();
}

TEST(LabelFont, EveryTruncationParsesOrFailsWithinItsBuffer) {
    for (size_t n = 0; n <= kFont.size(); ++n) {
        // Copied into a buffer of exactly n bytes, so that a memory checker can see a read past
        // the end; inside kFont that read would land on valid text.
        std::vector<uint8_t> cut(kFont.begin(), kFont.begin() + static_cast<long>(n));
        BitmapFont* font = BitmapFont::create();
        std::string error;
        // Either outcome is accepted, since some cuts leave a complete font; a failure must give a
        // reason.
        if (!BitmapFont::parse(cut.data(), cut.size(), *font, error)) {
            EXPECT_FALSE(error.empty()) << n;
        }
    }
    AutoreleasePool::getInstance()->clear();
}
