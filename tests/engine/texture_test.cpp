#include "engine/platform/file_utils.h"
#include "engine/render/image.h"
#include "engine/render/pvr_reader.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

using namespace fixtures;

namespace {

struct PvrFields {
    uint32_t version = 0x03525650;
    uint64_t format = 0x0808080861626772ull; // 'r','g','b','a' with 8 bits each
    uint32_t channelType = 0;
    uint32_t width = 2;
    uint32_t height = 2;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    uint32_t metaSize = 0;
    bool bigEndian = false;
};

void put32(std::vector<uint8_t>& out, uint32_t v, bool big) {
    if (big)
        v = __builtin_bswap32(v);
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

// A PVR v3 file with a 2x2-style test pattern: texel i has bytes (i, 10+i, 20+i, 255).
std::vector<uint8_t> makePvr(const PvrFields& f, size_t pixelCount) {
    std::vector<uint8_t> out;
    put32(out, f.bigEndian ? __builtin_bswap32(f.version) : f.version, false);
    put32(out, 0, f.bigEndian);
    uint64_t fmt = f.bigEndian ? __builtin_bswap64(f.format) : f.format;
    uint8_t b[8];
    std::memcpy(b, &fmt, 8);
    out.insert(out.end(), b, b + 8);
    for (uint32_t v :
         {0u, f.channelType, f.height, f.width, f.depth, f.surfaces, f.faces, 1u, f.metaSize})
        put32(out, v, f.bigEndian);
    // A lying metadata size is written as stated, its bytes not.
    out.insert(out.end(), std::min<uint32_t>(f.metaSize, 64), 0xEE);
    for (size_t i = 0; i < pixelCount; ++i)
        out.insert(out.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(10 + i),
                               static_cast<uint8_t>(20 + i), 255});
    return out;
}

} // namespace

TEST(TexturePvr, ReadsRgba8888PixelsInEitherByteOrderSkippingMetadata) {
    for (bool big : {false, true}) {
        PvrFields f;
        f.width = 3;
        f.height = 2;
        f.metaSize = 12;
        f.bigEndian = big;
        std::vector<uint8_t> file = makePvr(f, 6);
        Image image;
        std::string error;
        ASSERT_TRUE(PvrReader::read(file.data(), file.size(), image, error)) << error;
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 2);
        ASSERT_EQ(image.pixels.size(), 24u);
        EXPECT_EQ(image.pixels[4 * 5 + 0], 5); // last texel, red
        EXPECT_EQ(image.pixels[4 * 5 + 2], 25);
    }
}

TEST(TexturePvr, RejectsBadHeadersWithANamedReason) {
    struct Case {
        const char* what;
        PvrFields fields;
        size_t pixels;
        long cut; // bytes removed from the end (-1: keep only 20 bytes)
        const char* error;
    };
    PvrFields base;
    auto with = [&](auto change) {
        PvrFields f = base;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"bad identifier", with([](PvrFields& f) { f.version = 0x12345678; }), 4, 0, "identifier"},
        {"PVRTC", with([](PvrFields& f) { f.format = 2; }), 4, 0, "pixel format"},
        {"RGB888", with([](PvrFields& f) { f.format = 0x0008080800626772ull; }), 4, 0,
         "pixel format"},
        {"float channels", with([](PvrFields& f) { f.channelType = 12; }), 4, 0, "channel type"},
        {"zero width", with([](PvrFields& f) { f.width = 0; }), 0, 0, "bad size"},
        {"huge height", with([](PvrFields& f) { f.height = 0x40000000; }), 4, 0, "bad size"},
        {"3D texture", with([](PvrFields& f) { f.depth = 4; }), 4, 0, "2D"},
        {"pixels cut short", base, 4, 1, "truncated"},
        {"metadata past the end", with([](PvrFields& f) { f.metaSize = 0xFFFFFFF0u; }), 0, 0,
         "truncated"},
        {"header cut short", base, 4, -1, "too short"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = makePvr(c.fields, c.pixels);
        if (c.cut < 0)
            file.resize(20);
        else
            file.resize(file.size() - static_cast<size_t>(c.cut));
        Image image;
        std::string error;
        EXPECT_FALSE(PvrReader::read(file.data(), file.size(), image, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
}

TEST(TexturePvr, EveryTruncationOfAValidFileFailsCleanly) {
    std::vector<uint8_t> file = makePvr(PvrFields{}, 4);
    for (size_t n = 0; n < file.size(); ++n) {
        // A copy of exactly n bytes, so a read past the end is caught by the sanitizers.
        std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(n));
        Image image;
        std::string error;
        EXPECT_FALSE(PvrReader::read(cut.data(), cut.size(), image, error)) << n;
    }
}

TEST(Texture2D, DecodesPngAndPvrFromMemoryAndRefusesGarbage) {
    TempDir dir;
    Image png = makeImage(4, 3, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 100), 7, 200);
    });
    ASSERT_TRUE(writePng(dir / "a.png", png));
    std::vector<uint8_t> data = readFile(dir / "a.png");
    Texture2D* t = Texture2D::createWithData(data.data(), data.size(), "a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 4);
    EXPECT_EQ(t->getPixelsHigh(), 3);
    EXPECT_EQ(t->getContentSize(), Size(4, 3));
    EXPECT_EQ(t->getPixel(3, 2), Color4B(180, 200, 7, 200));
    EXPECT_EQ(t->getPixel(4, 0), Color4B(0, 0, 0, 0));

    std::vector<uint8_t> pvr = makePvr(PvrFields{}, 4);
    Texture2D* p = Texture2D::createWithData(pvr.data(), pvr.size(), "b.pvr");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPixel(1, 1), Color4B(3, 13, 23, 255));
    EXPECT_NE(p->getId(), t->getId());

    LogCapture log;
    const std::string garbage = "definitely not an image";
    EXPECT_EQ(Texture2D::createWithData(bytes(garbage), garbage.size(), "junk.png"), nullptr);
    data.resize(data.size() / 2);
    EXPECT_EQ(Texture2D::createWithData(data.data(), data.size(), "half.png"), nullptr);
    EXPECT_TRUE(log.contains("junk.png"));
    EXPECT_TRUE(log.contains("half.png"));
    AutoreleasePool::getInstance()->clear();
}

TEST(TextureCache, LoadsOnceByNameThroughSearchPathsAndAnswersNullForMissingFiles) {
    TempDir dir;
    ASSERT_TRUE(writePng(dir / "tile.png", solidImage(2, 2, Color4B(1, 2, 3, 4))));
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage("tile.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->addImage("tile.png"), a);
    EXPECT_EQ(cache->getTextureForKey("tile.png"), a);
    EXPECT_EQ(a->getPath(), "tile.png");

    LogCapture log;
    EXPECT_EQ(cache->addImage("nope.png"), nullptr);
    EXPECT_TRUE(log.contains("nope.png"));

    // A texture still held elsewhere survives the cache letting go.
    a->retain();
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureForKey("tile.png"), nullptr);
    EXPECT_EQ(a->getPixel(0, 0), Color4B(1, 2, 3, 4));
    a->release();
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}

namespace {
void writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}
} // namespace

// A PVR file's texture has its size at once and its pixels on first use, from the right
// offset past any metadata; a bad file still fails when it is added.
TEST(TextureCache, ReadsAPvrFilesPixelsOnFirstUseAndRefusesABadFileAtOnce) {
    TempDir dir;
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    TextureCache* cache = TextureCache::getInstance();
    for (bool big : {false, true}) {
        PvrFields f;
        f.width = 3;
        f.height = 2;
        f.metaSize = 12;
        f.bigEndian = big;
        const std::string name = big ? "big.pvr" : "little.pvr";
        writeFile(dir / name, makePvr(f, 6));
        Texture2D* t = cache->addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getPixelsWide(), 3) << name;
        EXPECT_EQ(t->getPixelsHigh(), 2) << name;
        EXPECT_FALSE(t->hasPixels()) << name;
        EXPECT_EQ(t->getPixel(2, 1), Color4B(5, 15, 25, 255)) << name;
        EXPECT_TRUE(t->hasPixels()) << name;
        EXPECT_EQ(t->getPixels().size(), 24u) << name;
    }

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* error;
    };
    std::vector<uint8_t> cut = makePvr(PvrFields{}, 4);
    cut.pop_back();
    PvrFields rgb;
    rgb.format = 0x0008080800626772ull;
    std::vector<uint8_t> header = makePvr(PvrFields{}, 4);
    header.resize(30);
    const Case cases[] = {
        {"cut.pvr", cut, "truncated"},
        {"rgb.pvr", makePvr(rgb, 4), "pixel format"},
        {"header.pvr", header, "too short"},
    };
    for (const Case& c : cases) {
        writeFile(dir / c.name, c.file);
        LogCapture log;
        EXPECT_EQ(cache->addImage(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.contains(c.name)) << c.name;
        EXPECT_TRUE(log.contains(c.error)) << c.name;
    }

    // Cut short between its header check and first use: transparent, and said so.
    writeFile(dir / "gone.pvr", makePvr(PvrFields{}, 4));
    Texture2D* gone = cache->addImage("gone.pvr");
    ASSERT_NE(gone, nullptr);
    writeFile(dir / "gone.pvr", std::vector<uint8_t>(20, 0));
    LogCapture log;
    EXPECT_EQ(gone->getPixel(0, 0), Color4B(0, 0, 0, 0));
    EXPECT_TRUE(log.contains("gone.pvr"));
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}
