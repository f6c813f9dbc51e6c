/*
 * Checks where Label puts its glyphs, using a four-glyph font small enough to work out by hand.
 * The fixture parses the font from memory and gives it a blank page texture; label() then builds a
 * label whose line count, content size and glyph rectangles are compared. Later tests follow the
 * same layout through a scaled page, changed settings, the renderer's quads and loading from
 * files. Font offsets run down from the top of a line, while label space runs up from the
 * bottom-left.
 */
#include "engine/render/renderer.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/label.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Advances: A 6, V 6, B 5, space 3; "AV" kerns by -2. Lines are 10 high.
const std::string kFont = "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n"
                          "page id=0 file=\"font.png\"\n"
                          "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6\n"
                          "char id=86 x=6 y=0 width=5 height=7 xoffset=-1 yoffset=1 xadvance=6\n"
                          "char id=66 x=12 y=0 width=4 height=7 xoffset=1 yoffset=1 xadvance=5\n"
                          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3\n"
                          "kerning first=65 second=86 amount=-2\n";

class LabelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Autoreleased and not retained, so it lives until TearDown clears the pool.
        m_font = BitmapFont::create();
        std::string error;
        ASSERT_TRUE(BitmapFont::parse(bytes(kFont), kFont.size(), *m_font, error)) << error;
        // Parsing yields just the page's file name, so the texture is set by hand, in the 64x32
        // that the font declares.
        m_font->setPageTexture(0, Texture2D::createWithImage(solidImage(64, 32, Color4B::WHITE)));
    }
    void TearDown() override {
        // The caches and FileUtils are shared by the whole process; dropping them keeps fonts,
        // textures and search paths from one test out of the next.
        BitmapFont::purgeCachedFonts();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
    // A width of 0 means no wrapping, and the content is then as wide as the longest line.
    Label* label(const std::string& text, float width = 0,
                 TextHAlignment align = TextHAlignment::LEFT) {
        Label* l = Label::create();
        l->setBitmapFont(m_font);
        l->setWidth(width);
        l->setAlignment(align);
        l->setString(text);
        return l;
    }
    BitmapFont* m_font = nullptr;
};

} // namespace

TEST_F(LabelLayoutTest, PlacesGlyphsWithKerningWrappingAndAlignment) {
    const struct {
        const char* what;
        std::string text;
        float width;
        TextHAlignment align;
        int lines;
        Size content;
        // Spaces advance the pen but are not listed. y is block height - line top - yoffset -
        // glyph height, so 10 - 0 - 1 - 7 = 2. In "AV" the V's x is 6 - 2 - 1 = 3: advance,
        // kerning, then its own offset.
        std::vector<Vec2> glyphs; // bottom-left of each drawn glyph, label space
    } cases[] = {
        {"kerned pair", "AV", 0, TextHAlignment::LEFT, 1, Size(10, 10), {{0, 2}, {3, 2}}},
        {"no kerning the other way",
         "VA",
         0,
         TextHAlignment::LEFT,
         1,
         Size(12, 10),
         {{-1, 2}, {6, 2}}},
        {"wrap at spaces",
         "AB AB AB",
         14,
         TextHAlignment::LEFT,
         3,
         Size(14, 30),
         {{0, 22}, {7, 22}, {0, 12}, {7, 12}, {0, 2}, {7, 2}}},
        {"centred in the width",
         "AB",
         20,
         TextHAlignment::CENTER,
         1,
         Size(20, 10),
         {{4.5f, 2}, {11.5f, 2}}},
        {"right-aligned", "AB", 20, TextHAlignment::RIGHT, 1, Size(20, 10), {{9, 2}, {16, 2}}},
        {"centred lines of a block",
         "AB\nA",
         0,
         TextHAlignment::CENTER,
         2,
         Size(11, 20),
         {{0, 12}, {7, 12}, {2.5f, 2}}},
        {"a word longer than the line",
         "AAAA",
         10,
         TextHAlignment::LEFT,
         4,
         Size(10, 40),
         {{0, 32}, {0, 22}, {0, 12}, {0, 2}}},
        {"newline", "A\nB", 0, TextHAlignment::LEFT, 2, Size(6, 20), {{0, 12}, {1, 2}}},
        {"unknown characters skipped",
         "A?\xC3\xA9"
         "A",
         0,
         TextHAlignment::LEFT,
         1,
         Size(12, 10),
         {{0, 2}, {6, 2}}},
        {"malformed UTF-8", "A\xFF\xC3", 0, TextHAlignment::LEFT, 1, Size(6, 10), {{0, 2}}},
        {"empty", "", 0, TextHAlignment::LEFT, 0, Size(0, 0), {}},
    };
    // "AB" is 6 + 5 = 11 wide. Two of them with a space need 25, so a width of 14 wraps, and the
    // content keeps the 14 that was set. Centred in 20 the line starts at (20 - 11) / 2 = 4.5,
    // right-aligned at 9. The literal with "\xA9" is split because the hex escape would otherwise
    // swallow the A after it.
    for (const auto& c : cases) {
        Label* l = label(c.text, c.width, c.align);
        EXPECT_EQ(l->getStringNumLines(), c.lines) << c.what;
        EXPECT_EQ(l->getContentSize(), c.content) << c.what;
        // Fatal on a mismatch, because the loop below indexes the label's glyphs by the expected
        // count.
        ASSERT_EQ(l->getGlyphQuadCount(), c.glyphs.size()) << c.what;
        for (size_t i = 0; i < c.glyphs.size(); ++i)
            EXPECT_EQ(l->getGlyphRect(i).origin, c.glyphs[i]) << c.what << " glyph " << i;
    }
}

TEST_F(LabelLayoutTest, MetricsOfAScaledPageAreHalvedIntoPoints) {
    // Set before the label is laid out. The pair's width 10 becomes 5, and V's rectangle (3, 2, 5,
    // 7) becomes (1.5, 1, 2.5, 3.5).
    m_font->getPageTexture(0)->setContentScale(2);
    Label* l = label("AV");
    EXPECT_EQ(l->getContentSize(), Size(5, 5));
    EXPECT_EQ(l->getGlyphRect(1), Rect(1.5f, 1, 2.5f, 3.5f));
}

TEST_F(LabelLayoutTest, ChangingTextWidthOrAlignmentLaysOutAgain) {
    Label* l = label("AB AB", 0);
    EXPECT_EQ(l->getContentSize(), Size(25, 10));
    // No layout call is made between a setter and a getter: the getters must already reflect the
    // change.
    l->setWidth(14);
    EXPECT_EQ(l->getStringNumLines(), 2);
    l->setAlignment(TextHAlignment::RIGHT);
    // The first line is "AB", 11 wide, so it starts at 14 - 11 = 3.
    EXPECT_EQ(l->getGlyphRect(0).origin.x, 3);
    l->setString("B");
    EXPECT_EQ(l->getString(), "B");
    EXPECT_EQ(l->getContentSize(), Size(14, 10));
    // B advances 5, so its line starts at 14 - 5 = 9, and its xoffset of 1 makes 10.
    EXPECT_EQ(l->getGlyphRect(0).origin.x, 10);
}

TEST_F(LabelLayoutTest, AnchorPlacesTheLaidOutBlock) {
    Label* l = label("AV");
    EXPECT_EQ(l->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    l->setAnchorPoint(Vec2(0, 1)); // top-left at the position, as the HUD places its labels
    // With a 10x10 block hanging from (10, 100), its bottom-left is (10, 90); A's glyph at (0, 2)
    // therefore lands at (10, 92).
    l->setPosition(10, 100);
    RecordingBackend backend;
    Renderer renderer(&backend);
    renderer.render(l);
    auto quads = backend.quads();
    ASSERT_EQ(quads.size(), 2u);
    // Corner 0 is bottom-left and 3 is top-right; in the texture, 2 is top-left and 1 is
    // bottom-right, with v growing downwards.
    EXPECT_EQ(quads[0].pos[0], Vec2(10, 92));
    EXPECT_EQ(quads[0].pos[3], Vec2(15, 99));
    EXPECT_EQ(quads[1].pos[0], Vec2(13, 92));
    // V's texels: x 6..11 of the 64x32 page, rows 0..7.
    EXPECT_EQ(quads[1].uv[2], Vec2(6 / 64.0f, 0));
    EXPECT_EQ(quads[1].uv[1], Vec2(11 / 64.0f, 7 / 32.0f));
    // Both glyphs come from one page texture, so they must share a batch.
    EXPECT_EQ(renderer.getLastBatchCount(), 1);
}

TEST_F(LabelLayoutTest, LoadsFontsFromFilesOnceAndAnswersNullWhenMissing) {
    TempDir dir;
    ASSERT_TRUE(writePng(dir / "font.png", solidImage(64, 32, Color4B::WHITE)));
    writeFile(dir / "font.fnt", kFont);
    writeFile(dir / "broken.fnt", "common lineHeight=10\n");
    // Both the .fnt name and the page name inside it are found through this path.
    FileUtils::getInstance()->setSearchPaths({dir.path()});

    Label* a = Label::createWithBMFont("font.fnt", "AV", TextHAlignment::CENTER, 0);
    Label* b = Label::createWithBMFont("font.fnt", "B AB", TextHAlignment::LEFT, 11);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The same object, not an equal one: the second label must reuse the font already loaded.
    EXPECT_EQ(a->getBitmapFont(), b->getBitmapFont());
    ASSERT_NE(a->getBitmapFont()->getPageTexture(0), nullptr);
    EXPECT_EQ(a->getContentSize(), Size(10, 10));
    // "B AB" needs 5 + 3 + 11 = 19, so it breaks at the space; "AB" then fills the width of 11
    // exactly and stays whole.
    EXPECT_EQ(b->getStringNumLines(), 2);

    // Starts after the good loads, so what it holds comes from the two failures: one file that is
    // absent and one that does not parse.
    LogCapture log;
    EXPECT_EQ(Label::createWithBMFont("absent.fnt", "x"), nullptr);
    EXPECT_EQ(Label::createWithBMFont("broken.fnt", "x"), nullptr);
    EXPECT_TRUE(log.contains("absent.fnt"));
    EXPECT_TRUE(log.contains("scaleW is missing"));
}
