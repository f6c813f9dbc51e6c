// Packed resources (an APK's assets) through FileUtils: lookups answer "assets/<name>", every
// reader of the engine (whole files, textures with their deferred PVR pixels) reads through
// the source, and loose files in the search paths still come first.
#include "engine/base/ref.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/folder_asset_source.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fixtures;

namespace {

void writeBytes(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}

// A 2x2 PVR v3 file, RGBA 8888, texel i = (i, 10+i, 20+i, 255).
std::vector<uint8_t> pvr2x2() {
    std::vector<uint8_t> out;
    auto put32 = [&out](uint32_t v) {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        out.insert(out.end(), b, b + 4);
    };
    put32(0x03525650);
    put32(0);
    const uint64_t format = 0x0808080861626772ull;
    uint8_t b[8];
    std::memcpy(b, &format, 8);
    out.insert(out.end(), b, b + 8);
    for (uint32_t v : {0u, 0u, 2u, 2u, 1u, 1u, 1u, 1u, 0u})
        put32(v);
    for (int i = 0; i < 4; ++i)
        out.insert(out.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(10 + i),
                               static_cast<uint8_t>(20 + i), 255});
    return out;
}

class AssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(m_assets / "both.txt", "packed");
        writeFile(m_assets / "packed.txt", "only packed");
        std::filesystem::create_directories(m_assets / "sub");
        writeFile(m_assets / "sub/deep.txt", "deep");
        // One level down, so "../" from the loose files reaches no sibling folder.
        std::filesystem::create_directories(m_loose / "res");
        writeFile(m_loose / "res/both.txt", "loose");
        writeFile(m_outside / "secret.txt", "outside");
        FileUtils::getInstance()->setSearchPaths({m_loose / "res"});
        FileUtils::getInstance()->setAssetSource(
            std::make_unique<FolderAssetSource>(m_assets.path()));
    }
    void TearDown() override {
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }

    TempDir m_assets;
    TempDir m_loose;
    TempDir m_outside;
};

TEST_F(AssetSourceTest, LooseFilesFirstThenAssetsAnsweredUnderTheirPrefix) {
    FileUtils* files = FileUtils::getInstance();
    const std::string outside =
        "../" + std::filesystem::path(m_outside.path()).filename().string() + "/secret.txt";
    struct Case {
        std::string name;
        std::string fullPath;
        std::string contents;
    } cases[] = {
        {"both.txt", m_loose / "res/both.txt", "loose"},
        {"packed.txt", "assets/packed.txt", "only packed"},
        {"sub/deep.txt", "assets/sub/deep.txt", "deep"},
        // A path answered earlier, or built from one (a font's page beside its .fnt).
        {"assets/packed.txt", "assets/packed.txt", "only packed"},
        {"assets/sub/deep.txt", "assets/sub/deep.txt", "deep"},
        {"missing.txt", "", ""},
        {"assets/missing.txt", "", ""},
        // Nothing climbs out of the assets.
        {outside, "", ""},
        {"assets/" + outside, "", ""},
        {"sub/../packed.txt", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.fullPath) << c.name;
        EXPECT_EQ(files->getStringFromFile(c.name), c.contents) << c.name;
        EXPECT_EQ(files->isFileExist(c.name), !c.fullPath.empty()) << c.name;
    }
    EXPECT_TRUE(files->isAssetPath("assets/packed.txt"));
    EXPECT_FALSE(files->isAssetPath(m_loose / "res/both.txt"));

    // Without a source, "assets/" is an ordinary relative folder again.
    files->setAssetSource(nullptr);
    EXPECT_FALSE(files->isAssetPath("assets/packed.txt"));
    EXPECT_EQ(files->fullPathForFilename("packed.txt"), "");
}

TEST_F(AssetSourceTest, TexturesReadFromAssetsIncludingDeferredPvrPixels) {
    ASSERT_TRUE(writePng(m_assets / "tile.png", solidImage(2, 2, Color4B(1, 2, 3, 4))));
    writeBytes(m_assets / "sheet.pvr", pvr2x2());
    std::vector<uint8_t> truncated = pvr2x2();
    truncated.resize(truncated.size() - 4);
    writeBytes(m_assets / "short.pvr", truncated);
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* png = cache->addImage("tile.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getPixel(1, 1), Color4B(1, 2, 3, 4));

    Texture2D* pvr = cache->addImage("sheet.pvr");
    ASSERT_NE(pvr, nullptr);
    EXPECT_EQ(pvr->getPixelsWide(), 2);
    EXPECT_EQ(pvr->getPixel(1, 1), Color4B(3, 13, 23, 255));

    // Both read side by side on worker threads, as the loading scene does.
    cache->removeAllTextures();
    EXPECT_EQ(cache->addImages({"tile.png", "sheet.pvr"}), 2u);
    EXPECT_EQ(cache->addImage("sheet.pvr")->getPixel(0, 1), Color4B(2, 12, 22, 255));

    LogCapture log;
    EXPECT_EQ(cache->addImage("short.pvr"), nullptr);
    EXPECT_TRUE(log.contains("short.pvr"));
}

// Low memory drops what only the cache holds; a texture in use stays, and a dropped one loads
// again when next asked for.
TEST_F(AssetSourceTest, UnusedTexturesGoWhenMemoryIsShort) {
    ASSERT_TRUE(writePng(m_assets / "a.png", solidImage(2, 2, Color4B(9, 9, 9, 9))));
    ASSERT_TRUE(writePng(m_assets / "b.png", solidImage(2, 2, Color4B(7, 7, 7, 7))));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* held = cache->addImage("a.png");
    ASSERT_NE(held, nullptr);
    held->retain();
    ASSERT_NE(cache->addImage("b.png"), nullptr);
    AutoreleasePool::getInstance()->clear();

    EXPECT_EQ(cache->removeUnusedTextures(), 1u);
    EXPECT_EQ(cache->getTextureForKey("a.png"), held);
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
    ASSERT_NE(cache->addImage("b.png"), nullptr);
    EXPECT_EQ(cache->addImage("b.png")->getPixel(0, 0), Color4B(7, 7, 7, 7));
    held->release();
}

} // namespace
