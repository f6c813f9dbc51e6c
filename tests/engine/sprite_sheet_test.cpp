/*
 * Checks sprite sheet reading at two levels: SpriteSheetReader::parse on plist text built in
 * memory, then SpriteFrameCache on sheets in a temporary folder. The sample sheets kFormat2 and
 * kFormat3 feed both levels, so changing one moves the expectations of several tests. The parser
 * tests need no set-up; the cache tests share a fixture that writes the picture and its plist,
 * points the file search at them and destroys the singletons afterwards. Bad input is judged by a
 * false result together with a piece of the error text or log line.
 */
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/sprite_sheet_reader.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Both arguments are pasted between dict tags without escaping, so each has to be a run of key and
// value elements.
std::string plist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n";
}

// A 32x16 sheet: a trimmed frame and one stored turned on its side.
const std::string kFormat2 = plist("<key>trimmed.psd</key><dict>"
                                   "<key>frame</key><string>{{2,4},{10,6}}</string>"
                                   "<key>offset</key><string>{1,-2}</string>"
                                   "<key>rotated</key><false/>"
                                   "<key>sourceColorRect</key><string>{{4,5},{10,6}}</string>"
                                   "<key>sourceSize</key><string>{16,12}</string></dict>"
                                   "<key>turned.psd</key><dict>"
                                   "<key>frame</key><string>{{20,0},{8,4}}</string>"
                                   "<key>offset</key><string>{0,0}</string>"
                                   "<key>rotated</key><true/>"
                                   "<key>sourceSize</key><string>{8,4}</string></dict>",
                                   "<key>format</key><integer>2</integer>"
                                   "<key>textureFileName</key><string>sheet.png</string>"
                                   "<key>size</key><string>{32,16}</string>");

// The metadata names two different pictures so that a test can see which one wins: the reader
// answers real.png, not other.png.
const std::string kFormat3 =
    plist("<key>star.psd</key><dict>"
          "<key>aliases</key><array><string>star_alias.psd</string><string>twinkle</string></array>"
          "<key>spriteOffset</key><string>{-1.5,0.5}</string>"
          "<key>spriteSize</key><string>{6,5}</string>"
          "<key>spriteSourceSize</key><string>{9,8}</string>"
          "<key>textureRect</key><string>{{1,2},{6,5}}</string>"
          "<key>textureRotated</key><true/></dict>",
          "<key>format</key><integer>3</integer>"
          "<key>realTextureFileName</key><string>real.png</string>"
          "<key>textureFileName</key><string>other.png</string>");

// Uses EXPECT because gtest's fatal ASSERT macros need a function returning void. After a failed
// parse the test therefore goes on with whatever the parser left in the sheet.
SpriteSheetReader::Sheet parseOk(const std::string& text) {
    SpriteSheetReader::Sheet sheet;
    std::string error;
    EXPECT_TRUE(SpriteSheetReader::parse(bytes(text), text.size(), sheet, error)) << error;
    return sheet;
}

} // namespace

// The trimmed offset follows from the other numbers: a 10x6 piece at (4,5) in a 16x12 picture has
// its centre at (9,8) from the top left, while the picture's centre is (8,6). That is 1 to the
// right and 2 down, written {1,-2} because offsets count y upwards.
TEST(SpriteSheet, ReadsTrimmedRotatedAndAliasedFramesOfFormatsTwoAndThree) {
    struct Expect {
        std::string name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    SpriteSheetReader::Sheet two = parseOk(kFormat2);
    EXPECT_EQ(two.format, 2);
    EXPECT_EQ(two.textureFileName, "sheet.png");
    SpriteSheetReader::Sheet three = parseOk(kFormat3);
    EXPECT_EQ(three.textureFileName, "real.png");

    // Rects hold the size of the upright picture. turned.psd stays 8x4 here although it covers 4x8
    // texels in the sheet; the rotated flag is what tells users of the frame to swap the sides.
    const std::vector<std::pair<const SpriteSheetReader::Sheet*, Expect>> table = {
        {&two, {"trimmed.psd", Rect(2, 4, 10, 6), false, Vec2(1, -2), Size(16, 12)}},
        {&two, {"turned.psd", Rect(20, 0, 8, 4), true, Vec2(0, 0), Size(8, 4)}},
        {&three, {"star.psd", Rect(1, 2, 6, 5), true, Vec2(-1.5f, 0.5f), Size(9, 8)}},
    };
    for (const auto& [sheet, e] : table) {
        const SpriteSheetFrame* found = nullptr;
        // Frames are looked up by name, so the test does not depend on the order in which the
        // reader lists them.
        for (const SpriteSheetFrame& f : sheet->frames)
            if (f.name == e.name)
                found = &f;
        // Has to be fatal, as the checks below dereference the pointer.
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->rect, e.rect) << e.name;
        EXPECT_EQ(found->rotated, e.rotated) << e.name;
        EXPECT_EQ(found->offset, e.offset) << e.name;
        EXPECT_EQ(found->originalSize, e.original) << e.name;
    }
    // Index 0 is enough because the format 3 sample holds a single frame, which the loop above has
    // already found.
    EXPECT_EQ(three.frames[0].aliases, (std::vector<std::string>{"star_alias.psd", "twinkle"}));
}

// Each case breaks one thing and expects words about that very thing, so a sheet refused for some
// other reason still fails the test.
TEST(SpriteSheet, RejectsMalformedSheetsNamingTheFault) {
    // Valid metadata for the cases whose mistake lies in a frame; without it they could be refused
    // for the format instead.
    const std::string okMeta = "<key>format</key><integer>2</integer>";
    // Wraps the keys under test in one frame named f.psd, leaving out or spoiling just the key a
    // case is about.
    auto frame = [](const std::string& body) {
        return "<key>f.psd</key><dict>" + body + "</dict>";
    };
    const std::string offset = "<key>offset</key><string>{0,0}</string>";
    const struct {
        const char* what;
        std::string text;
        // A fragment to be found in the error, not the whole message. For the 38-digit format it
        // is the start of the number as written, which shows that the value was not wrapped into
        // an int on the way.
        const char* error;
    } cases[] = {
        {"not XML", "{\"frames\": []}", "not XML"},
        {"empty", "", "empty"},
        {"no plist dict", "<plist><array/></plist>", "<plist><dict>"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "frames"},
        {"frame not a dict", plist("<key>f.psd</key><string>x</string>", okMeta),
         "not a dictionary"},
        {"missing frame rect", plist(frame(offset), okMeta), "frame is missing"},
        {"short rect",
         plist(frame("<key>frame</key><string>{{1,2},{3}}</string>" + offset), okMeta),
         "not a rectangle"},
        {"words in rect",
         plist(frame("<key>frame</key><string>{{1,2},{3,four}}</string>" + offset), okMeta),
         "not a rectangle"},
        {"negative size",
         plist(frame("<key>frame</key><string>{{1,2},{-3,4}}</string>" + offset), okMeta),
         "negative"},
        {"rotated not a flag",
         plist(frame("<key>frame</key><string>{{0,0},{1,1}}</string>" + offset +
                     "<key>rotated</key><string>yes</string>"),
               okMeta),
         "rotated"},
        {"unknown format", plist("", "<key>format</key><integer>7</integer>"), "format 7"},
        {"format beyond int",
         plist("", "<key>format</key><integer>66666666666666666666666666666666666663</integer>"),
         "unsupported format 6666"},
        {"format not a number", plist("", "<key>format</key><string>two</string>"), "format"},
        {"alias not a name",
         plist("<key>s</key><dict><key>aliases</key><array><integer>1</integer></array>"
               "<key>spriteOffset</key><string>{0,0}</string>"
               "<key>spriteSize</key><string>{1,1}</string>"
               "<key>spriteSourceSize</key><string>{1,1}</string>"
               "<key>textureRect</key><string>{{0,0},{1,1}}</string></dict>",
               "<key>format</key><integer>3</integer>"),
         "aliases"},
    };
    for (const auto& c : cases) {
        SpriteSheetReader::Sheet sheet;
        std::string error;
        EXPECT_FALSE(SpriteSheetReader::parse(bytes(c.text), c.text.size(), sheet, error))
            << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// Cuts the samples at lengths 0, 7, 14 and so on. The step keeps the test quick and still lands
// inside tags, keys and numbers.
TEST(SpriteSheet, TruncatedSheetsNeverReadPastTheirBuffer) {
    for (const std::string* text : {&kFormat2, &kFormat3}) {
        for (size_t n = 0; n < text->size(); n += 7) {
            // The prefix is copied into its own buffer because in the original string the rest of
            // the text follows directly, and reading too far there would go unnoticed.
            std::vector<uint8_t> cut(text->begin(), text->begin() + static_cast<long>(n));
            SpriteSheetReader::Sheet sheet;
            std::string error;
            // A prefix may even parse (the sanitizer build checks the reads); a failure
            // always says why.
            if (!SpriteSheetReader::parse(cut.data(), cut.size(), sheet, error)) {
                EXPECT_FALSE(error.empty()) << n;
            }
        }
    }
}

// Gives each test a folder with one loadable sheet. The folder is a member, so it outlives
// TearDown and is still there while the singletons are being destroyed.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture has the 32x16 texels that kFormat2 states; its frames are checked against
        // the real texture when they are loaded, so a smaller picture would make the sheet fail.
        ASSERT_TRUE(writePng(m_dir / "sheet.png", solidImage(32, 16, Color4B(9, 9, 9, 255))));
        writeFile(m_dir / "game.plist", kFormat2);
        // Lets the tests use bare names such as game.plist, and lets the sheet's own
        // textureFileName be found in the same folder.
        FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    }
    // The caches are shared by the whole program. Without this the next test would start with
    // these frames and textures, and its exact counts would be off.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
    TempDir m_dir;
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheSheetsTextureAndFindsAliases) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("game.plist"));
    SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.psd");
    SpriteFrame* turned = cache->getSpriteFrameByName("turned.psd");
    ASSERT_NE(trimmed, nullptr);
    ASSERT_NE(turned, nullptr);
    // Looked up by full path here, while another test finds the same texture as sheet.png: both
    // names lead to one entry.
    EXPECT_EQ(trimmed->getTexture(),
              TextureCache::getInstance()->getTextureForKey(m_dir / "sheet.png"));
    EXPECT_EQ(trimmed->getTexture(), turned->getTexture());
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 12));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(cache->getSpriteFrameByName("missing.psd"), nullptr);
    // A second load of the same sheet adds nothing.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("game.plist"));
    // Two frames after two loads: the repeated load reports success but does not add to the count.
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);

    // Format 3 held in memory, with its aliases; the texture is given.
    std::string three = kFormat3;
    // The texture is handed over, so the real.png named in this sheet need not exist. The last
    // argument is no file either, just the name under which the frames can be removed again.
    ASSERT_TRUE(cache->addSpriteFramesWithData(bytes(three), three.size(), trimmed->getTexture(),
                                               "stars.plist"));
    SpriteFrame* star = cache->getSpriteFrameByName("star.psd");
    ASSERT_NE(star, nullptr);
    // An alias gives the same frame object as the real name, not a copy of it.
    EXPECT_EQ(cache->getSpriteFrameByName("twinkle"), star);
    EXPECT_EQ(cache->getSpriteFrameByName("star_alias.psd"), star);

    // Removal goes by sheet: the frame disappears together with its aliases, and frames from
    // game.plist stay. The star pointer is not used after this line, since the cache may have held
    // the last reference.
    cache->removeSpriteFramesFromFile("stars.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("star.psd"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("twinkle"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("trimmed.psd"), nullptr);
}

// A batch node refuses sprites of another texture, so a sheet picture loaded twice, once by path
// and once by name, would leave the batch empty. One child and one cached texture show that this
// did not happen.
TEST_F(SpriteFrameCacheTest, TheSheetsTextureNamedByTheGameIsTheSameTexture) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist"));
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png");
    ASSERT_NE(batch, nullptr);
    batch->addChild(Sprite::createWithSpriteFrameName("trimmed.psd"));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("sheet.png"), batch->getTexture());
}

// Loading is all or nothing: outside.plist still contains the valid trimmed.psd, yet no frame may
// be left in the cache.
TEST_F(SpriteFrameCacheTest, ABadSheetAddsNothingAndSaysWhy) {
    // The turned frame covers 4x8 texels from (30, 0): past the 32-texel-wide texture.
    std::string outside = kFormat2;
    // 14 is the length of the rect text being replaced. Turned on its side, the 8x4 frame is 4
    // texels wide, so it now ends at x = 34.
    outside.replace(outside.find("{{20,0},{8,4}}"), 14, "{{30,0},{8,4}}");
    writeFile(m_dir / "outside.plist", outside);
    writeFile(m_dir / "lost.plist",
              plist("", "<key>textureFileName</key><string>lost.png</string>"));
    // The hex escape ends before the P, which is not a hex digit, so the file starts with the
    // single byte 0x89.
    writeFile(m_dir / "junk.plist", "\x89PNG not a plist");

    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    const struct {
        const char* file;
        // What the log has to mention: the frame, the picture or the kind of failure. absent.plist
        // is not written above, so it stands for a missing file.
        const char* log;
    } cases[] = {
        {"outside.plist", "turned.psd"},
        {"lost.plist", "lost.png"},
        {"junk.plist", "not XML"},
        {"absent.plist", "not found"},
    };
    for (const auto& c : cases) {
        // A new capture per case, so that a line logged for an earlier file cannot satisfy a later
        // one.
        LogCapture log;
        EXPECT_FALSE(cache->addSpriteFramesWithFile(c.file)) << c.file;
        EXPECT_TRUE(log.contains(c.log)) << c.file;
        EXPECT_EQ(cache->getSpriteFrameCount(), 0u) << c.file;
    }
}
