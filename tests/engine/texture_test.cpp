/*
 * Checks texture decoding and caching from raw bytes up to files on disk. PVR and PNG files are
 * generated here, by makePvr and encodePng, so that a test can set one header field or sample
 * layout and know the exact pixels to expect. The first tests call PvrReader directly, later ones
 * go through Texture2D and TextureCache, including pixels read late, dropped and read again. Tests
 * that use the shared cache and file search clean up at their end, because they have no fixture to
 * do it.
 */
#include "engine/render/image.h"
#include "engine/render/pvr_reader.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

using namespace fixtures;

namespace {

// The defaults describe a valid 2x2 file; a test changes the one field it is about.
struct PvrFields {
    uint32_t version = 0x03525650;
    uint64_t format = 0x0808080861626772ull; // 'r','g','b','a' with 8 bits each
    uint32_t channelType = 0;
    uint32_t width = 2;
    uint32_t height = 2;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    // The size the header claims. makePvr writes at most 64 bytes of metadata, so a larger value
    // makes the header lie.
    uint32_t metaSize = 0;
    bool bigEndian = false;
};

// memcpy writes the host's byte order, which is taken to be little-endian; swapping first gives
// the big-endian file.
void put32(std::vector<uint8_t>& out, uint32_t v, bool big) {
    if (big)
        v = __builtin_bswap32(v);
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

// A PVR v3 file with a 2x2-style test pattern: texel i has bytes (i, 10+i, 20+i, 255).
std::vector<uint8_t> makePvr(const PvrFields& f, size_t pixelCount) {
    // The header comes to 52 bytes: two 32-bit words, the 64-bit format and nine more words.
    // pixelCount is separate from width and height so that the header and the data can disagree.
    std::vector<uint8_t> out;
    put32(out, f.bigEndian ? __builtin_bswap32(f.version) : f.version, false);
    put32(out, 0, f.bigEndian);
    uint64_t fmt = f.bigEndian ? __builtin_bswap64(f.format) : f.format;
    uint8_t b[8];
    std::memcpy(b, &fmt, 8);
    out.insert(out.end(), b, b + 8);
    // Height comes before width in this header. The pictures of 3x2 texels would show a mix-up, a
    // square one would not.
    for (uint32_t v :
         {0u, f.channelType, f.height, f.width, f.depth, f.surfaces, f.faces, 1u, f.metaSize})
        put32(out, v, f.bigEndian);
    // A lying metadata size is written as stated, its bytes not.
    out.insert(out.end(), std::min<uint32_t>(f.metaSize, 64), 0xEE);
    // Texels are single bytes in the order r, g, b, a, so they are the same in both byte orders.
    // Texel 5 is (5, 15, 25, 255).
    for (size_t i = 0; i < pixelCount; ++i)
        out.insert(out.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(10 + i),
                               static_cast<uint8_t>(20 + i), 255});
    return out;
}

} // namespace

// With 12 bytes of metadata the pixels start at 52 + 12 = 64. A reader that did not skip them
// would find the 0xEE filler in the first texels.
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

// The large numbers aim at 32-bit overflow. Height 0x40000000 with width 2 and 4 bytes per texel
// is 2^33 bytes, which is 0 in 32 bits. A metadata size of 0xFFFFFFF0 plus the 52-byte header
// wraps to 36, which would seem to lie inside the file.
TEST(TexturePvr, RejectsBadHeadersWithANamedReason) {
    struct Case {
        const char* what;
        PvrFields fields;
        size_t pixels;
        long cut; // bytes removed from the end (-1: keep only 20 bytes)
        const char* error;
    };
    PvrFields base;
    // Works on a copy of base, so changes do not leak from one case into the next.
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
        // Case by case the file is either reduced to 20 bytes, less than a header, or shortened at
        // its end by cut bytes.
        if (c.cut < 0)
            file.resize(20);
        else
            file.resize(file.size() - static_cast<size_t>(c.cut));
        Image image;
        std::string error;
        EXPECT_FALSE(PvrReader::read(file.data(), file.size(), image, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        // A refused file must not leave half-filled pixels behind, even when the header could be
        // read.
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
}

// The file has 52 + 16 = 68 bytes, and all lengths from 0 to 67 are tried; with the exact size
// checked, even one missing byte is a failure.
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

// The format is recognised from the data; the name passed along is what the log lines mention.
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
    // Pixel (3, 2) gives 3 * 60 = 180 and 2 * 100 = 200. The colour is not multiplied by the alpha
    // of 200.
    EXPECT_EQ(t->getPixel(3, 2), Color4B(180, 200, 7, 200));
    // x = 4 is one past the last column: reading outside the picture answers transparent black.
    EXPECT_EQ(t->getPixel(4, 0), Color4B(0, 0, 0, 0));

    std::vector<uint8_t> pvr = makePvr(PvrFields{}, 4);
    Texture2D* p = Texture2D::createWithData(pvr.data(), pvr.size(), "b.pvr");
    ASSERT_NE(p, nullptr);
    // Pixel (1, 1) of a picture 2 wide is texel 3.
    EXPECT_EQ(p->getPixel(1, 1), Color4B(3, 13, 23, 255));
    EXPECT_NE(p->getId(), t->getId());

    LogCapture log;
    const std::string garbage = "definitely not an image";
    EXPECT_EQ(Texture2D::createWithData(bytes(garbage), garbage.size(), "junk.png"), nullptr);
    // Half of a real PNG still has the right signature and header, so this failure is found while
    // decoding, unlike the garbage above.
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
    // The path is the name as asked for, not the full path under which the file was found.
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
// Takes raw bytes and stands beside the fixtures' text version; overload resolution picks by
// argument type. Truncating matters because some tests overwrite a longer file with a shorter one.
void writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}
} // namespace

// A PVR file's texture has its size at once and its pixels on first use, from the right
// offset past any metadata; a bad file still fails when it is added.
TEST(TextureCache, ReadsAPvrFilesPixelsOnFirstUseAndRefusesABadFileAtOnce) {
    // The size comes from the header alone, so hasPixels has to be asked before getPixel, which is
    // what triggers the read. Pixel (2, 1) is texel 1 * 3 + 2 = 5, hence (5, 15, 25, 255).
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
        // The two byte orders use separate names, since a second load under one name would return
        // the cached texture.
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
    // One byte less is enough: the file's length is compared with the header when the file is
    // added, long before the pixels are read.
    cut.pop_back();
    PvrFields rgb;
    rgb.format = 0x0008080800626772ull;
    std::vector<uint8_t> header = makePvr(PvrFields{}, 4);
    // 30 bytes end inside the 52-byte header.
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
    // Overwrites the file after the header was accepted. The texture already exists at this point,
    // so the failure cannot be reported as a null pointer any more.
    writeFile(dir / "gone.pvr", std::vector<uint8_t>(20, 0));
    // Created after addImage, so the line can only stem from the late read.
    LogCapture log;
    EXPECT_EQ(gone->getPixel(0, 0), Color4B(0, 0, 0, 0));
    EXPECT_TRUE(log.contains("gone.pvr"));
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}

namespace {

// A PNG of any colour type and bit depth, written with libpng from per-pixel samples (as many
// as the colour type has channels, each within the bit depth).
struct PngSpec {
    // The defaults give a 3x2 RGBA picture with 8 bits per channel; samples has no default and
    // must be set.
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    int width = 3;
    int height = 2;
    std::vector<png_color> palette;
    // One alpha per palette entry from the first on; the list may be shorter than the palette.
    std::vector<uint8_t> paletteAlpha;
    // Not owned: the colour has to live until encodePng has run.
    const png_color_16* transparentColor = nullptr;
    // For a palette picture the single sample is the palette index.
    std::function<std::vector<int>(int x, int y)> samples;
};

// Returns an empty vector when libpng reports an error, so callers check for that before using the
// result.
std::vector<uint8_t> encodePng(const PngSpec& spec) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where setjmp then answers non-zero. It has to be
    // set before the calls that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t n) {
            // libpng hands back the pointer registered with the function, here the output vector,
            // so the file grows in memory.
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    // The header has to be set first: libpng checks the palette and transparency that follow
    // against its colour type and bit depth.
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    if (!spec.paletteAlpha.empty() || spec.transparentColor != nullptr)
        png_set_tRNS(png, info, spec.paletteAlpha.data(),
                     static_cast<int>(spec.paletteAlpha.size()), spec.transparentColor);
    // Writes the chunks that come before the image data, so palette and transparency have to be in
    // place by now.
    png_write_info(png, info);
    // Sized up front, so the row vectors stay put while pointers into them are collected. They
    // have to live until the image is written.
    std::vector<std::vector<uint8_t>> rows(spec.height);
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < spec.height; ++y) {
        std::vector<uint8_t>& row = rows[y];
        int bit = 0;
        for (int x = 0; x < spec.width; ++x)
            for (int v : spec.samples(x, y)) {
                if (spec.bitDepth == 16) {
                    // PNG stores 16-bit samples high byte first: 0x1234 becomes 0x12, 0x34.
                    row.push_back(static_cast<uint8_t>(v >> 8));
                    row.push_back(static_cast<uint8_t>(v));
                } else if (spec.bitDepth == 8) {
                    row.push_back(static_cast<uint8_t>(v));
                } else {
                    // Small samples are packed from the top bits down. At 4 bits the samples 0, 1,
                    // 2 become 0x01, 0x20: the first is shifted by 4, the second by 0, and the
                    // third opens a new byte. The bit counter restarts per row, as PNG rows begin
                    // on a byte.
                    if (bit % 8 == 0)
                        row.push_back(0);
                    row.back() |= static_cast<uint8_t>(v << (8 - spec.bitDepth - bit % 8));
                    bit += spec.bitDepth;
                }
            }
        // Taken after the row is complete, because growing the vector could still move its data.
        rowPointers.push_back(row.data());
    }
    // Takes the whole picture and runs through the interlacing passes itself, so the rows are
    // prepared the same way for both kinds.
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

// Every colour type and bit depth a PNG may use arrives as the RGBA8888 it stands for: no
// gamma change, 16-bit samples cut to their high byte, grey widened, transparency as alpha.
TEST(Texture2D, DecodesEveryKindOfPngToStraightRgba) {
    // The fields are palette index, red, green, blue, grey, so this is the RGB colour (0, 200, 0).
    const png_color_16 transparentGreen{0, 0, 200, 0, 0};
    struct Case {
        const char* what;
        PngSpec spec;
        // Gives the expected colour by its own formula, not by reusing the samples, so that the
        // conversion itself is tested.
        std::function<Color4B(int x, int y)> expected;
    };
    auto spec = [](int colorType, int bitDepth, auto samples) {
        PngSpec s;
        s.colorType = colorType;
        s.bitDepth = bitDepth;
        s.samples = samples;
        return s;
    };
    std::vector<Case> cases = {
        {"RGBA",
         spec(PNG_COLOR_TYPE_RGB_ALPHA, 8,
              [](int x, int y) {
                  return std::vector<int>{x * 80, y * 90, 5, 10 + x};
              }),
         [](int x, int y) { return Color4B(x * 80, y * 90, 5, 10 + x); }},
        {"RGB",
         spec(PNG_COLOR_TYPE_RGB, 8,
              [](int x, int y) {
                  return std::vector<int>{x, y, 77};
              }),
         [](int x, int y) { return Color4B(x, y, 77, 255); }},
        {"grey",
         spec(PNG_COLOR_TYPE_GRAY, 8, [](int x, int y) { return std::vector<int>{x + 3 * y}; }),
         [](int x, int y) { return Color4B(x + 3 * y, x + 3 * y, x + 3 * y, 255); }},
        {"grey, 4 bits",
         spec(PNG_COLOR_TYPE_GRAY, 4, [](int x, int y) { return std::vector<int>{x + 7 * y}; }),
         [](int x, int y) {
             // Widening 4 bits to 8 multiplies by 17, so that 15 becomes 255. The largest sample
             // here is 2 + 7 = 9, giving 153.
             const uint8_t v = static_cast<uint8_t>((x + 7 * y) * 17);
             return Color4B(v, v, v, 255);
         }},
        {"grey and alpha",
         spec(PNG_COLOR_TYPE_GRAY_ALPHA, 8,
              [](int x, int y) {
                  return std::vector<int>{40 * x, 100 * y};
              }),
         [](int x, int y) { return Color4B(40 * x, 40 * x, 40 * x, 100 * y); }},
        {"RGBA, 16 bits",
         spec(PNG_COLOR_TYPE_RGB_ALPHA, 16,
              [](int x, int y) {
                  // The third channel tells cutting from rounding: the high byte of 0x00FF is 0,
                  // while rounding to 8 bits would give 1. For x = 2 the first channel is 0x369C
                  // and becomes 0x36.
                  return std::vector<int>{0x1234 * (x + 1), 0xFF00 + y, 0x00FF, 0x8080};
              }),
         [](int x, int y) {
             return Color4B(static_cast<uint8_t>((0x1234 * (x + 1)) >> 8), 0xFF, 0, 0x80 + 0 * y);
         }},
    };
    {
        Case c{"palette, 2 bits, partly transparent",
               spec(PNG_COLOR_TYPE_PALETTE, 2,
                    [](int x, int y) { return std::vector<int>{(x + y) % 4}; }),
               [](int x, int y) {
                   // The first colour keeps its red although its alpha is 0, so colours must not
                   // be cleared or multiplied by alpha. In a 3x2 picture x + y runs from 0 to 3
                   // and uses all four entries.
                   const Color4B colours[] = {Color4B(255, 0, 0, 0), Color4B(0, 255, 0, 128),
                                              Color4B(0, 0, 255, 255), Color4B(9, 8, 7, 255)};
                   return colours[(x + y) % 4];
               }};
        c.spec.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 8, 7}};
        c.spec.paletteAlpha = {0, 128}; // entries past the list are opaque
        cases.push_back(c);
    }
    {
        Case c{"RGB with a transparent colour",
               spec(PNG_COLOR_TYPE_RGB, 8,
                    [](int x, int) {
                        // The neighbouring columns differ from the transparent colour by 1 in red,
                        // so an inexact comparison would make them transparent too.
                        return x == 1 ? std::vector<int>{0, 200, 0} : std::vector<int>{1, 200, 0};
                    }),
               [](int x, int) { return x == 1 ? Color4B(0, 200, 0, 0) : Color4B(1, 200, 0, 255); }};
        c.spec.transparentColor = &transparentGreen;
        cases.push_back(c);
    }
    {
        Case c{"interlaced RGBA",
               spec(PNG_COLOR_TYPE_RGB_ALPHA, 8,
                    [](int x, int y) {
                        return std::vector<int>{x * 20, y * 20, x * y, 255 - x};
                    }),
               [](int x, int y) { return Color4B(x * 20, y * 20, x * y, 255 - x); }};
        c.spec.interlaced = true;
        // Larger than the 8x8 interlacing pattern, so all seven passes contain pixels; a 3x2
        // picture would leave some of them empty.
        c.spec.width = 11;
        c.spec.height = 9;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        // Encoded inside the loop, after the cases have received their palette, transparency and
        // size.
        std::vector<uint8_t> file = encodePng(c.spec);
        ASSERT_FALSE(file.empty()) << c.what;
        Texture2D* t = Texture2D::createWithData(file.data(), file.size(), c.what);
        ASSERT_NE(t, nullptr) << c.what;
        ASSERT_EQ(t->getPixelsWide(), c.spec.width) << c.what;
        ASSERT_EQ(t->getPixelsHigh(), c.spec.height) << c.what;
        for (int y = 0; y < c.spec.height; ++y)
            for (int x = 0; x < c.spec.width; ++x)
                ASSERT_EQ(t->getPixel(x, y), c.expected(x, y)) << c.what << " at " << x << "," << y;
    }
    AutoreleasePool::getInstance()->clear();
}

// A damaged PNG file is refused with the file's name and what is wrong with it.
TEST(Texture2D, RefusesDamagedPngFilesNamingTheFileAndTheFault) {
    PngSpec spec;
    spec.width = 40;
    spec.height = 30;
    spec.samples = [](int x, int y) { return std::vector<int>{x * 6, y * 8, (x * y) % 256, 255}; };
    const std::vector<uint8_t> good = encodePng(spec);
    ASSERT_FALSE(good.empty());
    // The signature has 8 bytes. The IHDR chunk has 4 for its length, 4 for its type, 13 of data
    // and 4 of checksum, so the next chunk starts at 33.
    const size_t idat = 8 + 25; // the first chunk after the signature and IHDR

    std::vector<uint8_t> cut = good;
    // The closing IEND chunk has 12 bytes, so the other 28 are missing from the end of the image
    // data.
    cut.resize(cut.size() - 40);
    std::vector<uint8_t> flipped = good;
    // The first 8 bytes of the chunk are its length and type, so this alters a byte of the
    // compressed data and leaves the chunk's structure whole.
    flipped[idat + 20] ^= 0x55;
    // A file with just the signature and the header: the size is known, but no pixels follow.
    std::vector<uint8_t> noPixels(good.begin(), good.begin() + idat);
    // Reuses spec, which is fine now that good has been encoded. This file is well formed and is
    // refused for its width alone.
    spec.width = 20000;
    spec.height = 1;
    const std::vector<uint8_t> wide = encodePng(spec);

    struct Case {
        const char* name;
        // References to the vectors above, which have to outlive the cases.
        const std::vector<uint8_t>& file;
        const char* fault;
    };
    const Case cases[] = {
        {"cut.png", cut, "cut short"},
        {"flipped.png", flipped, "IDAT"},
        {"nopixels.png", noPixels, "cut short"},
        {"wide.png", wide, "width"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(Texture2D::createWithData(c.file.data(), c.file.size(), c.name), nullptr)
            << c.name;
        // One line has to carry both the name and the reason, so a second, vaguer message from
        // elsewhere fails the test as well.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.name), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.fault), std::string::npos) << log.lines()[0];
    }
    AutoreleasePool::getInstance()->clear();
}

// Loading a list of pictures side by side gives what loading them one by one gives: the same
// pixels, a PVR file still deferred, each fault logged once with its file, in list order, and
// textures made in list order whatever thread decoded them.
TEST(TextureCache, AddsAListOfImagesAsAddImageWouldOneByOne) {
    TempDir dir;
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    TextureCache* cache = TextureCache::getInstance();
    // Returns the pixel function of picture i. Its number is in the red channel and the position
    // in green and blue, so swapped pictures and misplaced rows both show up.
    auto shade = [](int i) {
        return [i](int x, int y) {
            return Color4B(static_cast<uint8_t>(i * 30), static_cast<uint8_t>(x),
                           static_cast<uint8_t>(y), 255);
        };
    };
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            writePng(dir / ("p" + std::to_string(i) + ".png"), makeImage(64 + i, 48, shade(i))));
    ASSERT_TRUE(writePng(dir / "cached.png", solidImage(2, 2, Color4B(9, 9, 9, 9))));
    writeFile(dir / "pic.pvr", makePvr(PvrFields{}, 4));
    // Made from a valid picture of the same list, so it passes for a PNG at first and fails in
    // decoding, while junk.png has no valid start at all.
    std::vector<uint8_t> broken = readFile(dir / "p1.png");
    broken.resize(broken.size() / 2);
    writeFile(dir / "broken.png", broken);
    writeFile(dir / "junk.png", std::vector<uint8_t>(300, 'x'));
    // A format only SDL2_image reads.
    SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(bmp, nullptr);
    SDL_FillRect(bmp, nullptr, SDL_MapRGB(bmp->format, 10, 20, 30));
    ASSERT_EQ(SDL_SaveBMP(bmp, (dir / "pic.bmp").c_str()), 0);
    SDL_FreeSurface(bmp);
    // Loaded before the list so that a name already in the cache occurs in it; the same pointer is
    // expected afterwards.
    Texture2D* cached = cache->addImage("cached.png");
    ASSERT_NE(cached, nullptr);

    LogCapture log;
    // Mixes the special cases between good pictures: a repeated name, a cached one, a full path, a
    // deferred PVR and three that fail.
    const std::vector<std::string> names = {
        "p0.png", "broken.png", "p1.png",   "pic.pvr", "missing.png",  "p2.png", "cached.png",
        "p0.png", "p3.png",     "junk.png", "p4.png",  dir / "p5.png", "pic.bmp"};
    // 13 names less the three failures. The repeated p0.png and the cached picture count as
    // loaded.
    EXPECT_EQ(cache->addImages(names), 10u);

    // The order is that of the list, broken, missing, junk, even if the decoding finished in
    // another order.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines()[0].find("broken.png"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("missing.png\": file not found"), std::string::npos)
        << log.lines()[1];
    EXPECT_NE(log.lines()[2].find("junk.png"), std::string::npos) << log.lines()[2];

    // Ids have to rise along the list, which shows that the textures were created in list order
    // and not as the decoding finished.
    uint64_t lastId = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string name = i == 5 ? dir / "p5.png" : "p" + std::to_string(i) + ".png";
        Texture2D* t = cache->getTextureForKey(name);
        ASSERT_NE(t, nullptr) << name;
        // Asking again finds the same texture, so the list loader stores pictures under the names
        // as given, p5.png under its full path.
        EXPECT_EQ(cache->addImage(name), t) << name;
        EXPECT_EQ(t->getPath(), name);
        EXPECT_GT(t->getId(), lastId) << name;
        lastId = t->getId();
        // Widths differ by picture, 64 to 69, so a swapped result is noticed before any pixel is
        // compared.
        ASSERT_EQ(t->getPixelsWide(), 64 + i) << name;
        for (int y = 0; y < 48; y += 7)
            for (int x = 0; x < 64 + i; x += 5)
                ASSERT_EQ(t->getPixel(x, y), shade(i)(x, y)) << name;
    }
    Texture2D* pvr = cache->getTextureForKey("pic.pvr");
    ASSERT_NE(pvr, nullptr);
    // Has to come before getPixel, which would load the pixels.
    EXPECT_FALSE(pvr->hasPixels());
    EXPECT_EQ(pvr->getPixel(1, 1), Color4B(3, 13, 23, 255));
    Texture2D* fromBmp = cache->getTextureForKey("pic.bmp");
    ASSERT_NE(fromBmp, nullptr);
    EXPECT_EQ(fromBmp->getPixel(2, 1), Color4B(10, 20, 30, 255));
    // pic.bmp is last in the list, so its id has to be above that of p5.png although it takes
    // another decoding path.
    EXPECT_GT(fromBmp->getId(), lastId);
    EXPECT_EQ(cache->getTextureForKey("cached.png"), cached);
    EXPECT_EQ(cache->getTextureForKey("broken.png"), nullptr);
    EXPECT_EQ(cache->addImages({}), 0u);
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}

// The web's resources hold the PVR pictures as PNGs: a name ending in .pvr finds the PNG when
// no PVR is there, and the PVR when both are.
TEST(TextureCache, AMissingPvrIsFoundAsThePngOfTheSameName) {
    TempDir dir;
    ASSERT_TRUE(writePng(dir / "bg.png", solidImage(2, 2, Color4B(9, 8, 7, 255))));
    // The PNG and the PVR of the same name hold different colours, so the pixel shows which file
    // was read.
    ASSERT_TRUE(writePng(dir / "both.png", solidImage(2, 2, Color4B(1, 1, 1, 255))));
    writeFile(dir / "both.pvr", makePvr(PvrFields{}, 4));
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* bg = cache->addImage("bg.pvr");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getPixel(0, 0), Color4B(9, 8, 7, 255));
    // The texture is kept under the name asked for, bg.pvr, so later requests do not search for
    // the PNG again.
    EXPECT_EQ(cache->getTextureForKey("bg.pvr"), bg);
    EXPECT_EQ(cache->addImages({"bg.pvr", "both.pvr"}), 2u);
    // (0, 10, 20, 255) is texel 0 of makePvr's pattern; the PNG would have given (1, 1, 1, 255).
    EXPECT_EQ(cache->addImage("both.pvr")->getPixel(0, 0), Color4B(0, 10, 20, 255));
    LogCapture log;
    EXPECT_EQ(cache->addImage("none.pvr"), nullptr);
    // When neither file exists, the log names the PVR that was requested.
    EXPECT_TRUE(log.contains("none.pvr"));

    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}

// A texture from a file can let go of its pixels and reads the same ones again when they are
// next asked for; one made in memory has nowhere to read them from and keeps them. A file
// that changed in the meantime gives transparent pixels and a log line naming it.
TEST(Texture2D, FileTexturesLetGoOfTheirPixelsAndReadTheSameOnesAgain) {
    TempDir dir;
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    TextureCache* cache = TextureCache::getInstance();
    // Alpha is x + y and thus low almost throughout, so a colour multiplied by alpha on one of the
    // reads would not match.
    auto pattern = [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 7), 200,
                       static_cast<uint8_t>(x + y));
    };
    ASSERT_TRUE(writePng(dir / "sheet.png", makeImage(20, 12, pattern)));
    PvrFields f;
    f.width = 3;
    f.height = 2;
    writeFile(dir / "picture.pvr", makePvr(f, 6));

    for (const char* name : {"sheet.png", "picture.pvr"}) {
        Texture2D* t = cache->addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->canReloadPixels()) << name;
        const std::span<const uint8_t> first = t->getPixels();
        // The span only views the texture's memory, which dropping the pixels takes away, so the
        // values are copied before.
        const std::vector<uint8_t> before(first.begin(), first.end());
        // First dropPixels, then unload: both have to leave the texture without pixels and able to
        // read them again.
        for (bool unload : {false, true}) {
            if (unload)
                t->unload();
            else
                t->dropPixels();
            EXPECT_FALSE(t->hasPixels()) << name;
            // This call brings the pixels back; the check after it shows that they are then kept.
            const std::span<const uint8_t> again = t->getPixels();
            EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), before) << name;
            EXPECT_TRUE(t->hasPixels()) << name;
        }
    }

    Texture2D* made = Texture2D::createWithImage(makeImage(4, 4, pattern));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->canReloadPixels());
    made->unload();
    made->dropPixels();
    // Both calls leave such a texture as it was, since its pixels could not be recovered.
    EXPECT_TRUE(made->hasPixels());
    EXPECT_EQ(made->getPixel(3, 2), pattern(3, 2));

    // Still cached, so this returns the 20x12 texture and does not look at the file.
    Texture2D* sheet = cache->addImage("sheet.png");
    sheet->dropPixels();
    ASSERT_TRUE(writePng(dir / "sheet.png", makeImage(5, 5, pattern)));
    LogCapture log;
    // The new 5x5 picture does have a pixel at (3, 2), but a file of another size is not used in
    // part. The texture keeps its size of 20x12 and is filled with transparent pixels.
    EXPECT_EQ(sheet->getPixel(3, 2), Color4B(0, 0, 0, 0));
    EXPECT_EQ(sheet->getPixels().size(), 20u * 12u * 4u);
    EXPECT_TRUE(log.contains("sheet.png")) << (log.lines().empty() ? "" : log.lines()[0]);

    // A PVR file's pixels come straight from the file: one cut short meanwhile is reported too.
    Texture2D* picture = cache->addImage("picture.pvr");
    picture->dropPixels();
    std::vector<uint8_t> shorter = makePvr(f, 6);
    // Removes exactly the last texel, which is the one asked for below. The buffer still has the
    // full 24 bytes, so code that relies on the texture's size keeps working.
    shorter.resize(shorter.size() - 4);
    writeFile(dir / "picture.pvr", shorter);
    // Takes over the log hook from the capture above, so only lines from the PVR's reload are
    // collected here.
    LogCapture pictureLog;
    EXPECT_EQ(picture->getPixel(2, 1), Color4B(0, 0, 0, 0));
    EXPECT_EQ(picture->getPixels().size(), 3u * 2u * 4u);
    EXPECT_TRUE(pictureLog.contains("picture.pvr"))
        << (pictureLog.lines().empty() ? "" : pictureLog.lines()[0]);
    cache->removeAllTextures();
    AutoreleasePool::getInstance()->clear();
}
