/*
 * Loads the generated sheets, pictures, fonts and sounds through the engine's caches and its SDL
 * audio backend, and compares the results with the resource table. The texture tests share a
 * fixture because the default content scale and the caches are global: the scale is set before
 * anything loads, and everything is dropped again after each test. The audio test stands apart,
 * needing no textures but a dummy audio driver chosen before the backend exists.
 */
#include "app/resource_table.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/base/ref.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "tests/assets/asset_files.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The generated files as the game meets them: through the engine's own loaders.
class EngineLoad : public ::testing::Test {
protected:
    // The game loads every texture at the art's content scale.
    void SetUp() override { Texture2D::setDefaultContentScale(ResourceTable::kContentScale); }
    // Puts the global state back, so that the next test loads its files afresh instead of finding
    // textures cached by this one.
    void TearDown() override {
        Texture2D::setDefaultContentScale(1.0f);
        SpriteFrameCache::destroyInstance();
        BitmapFont::purgeCachedFonts();
        TextureCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
};

TEST_F(EngineLoad, EveryFrameOfTheTableComesOutOfItsSheetWithItsContentSize) {
    auto* cache = SpriteFrameCache::getInstance();
    // Both sheets go into the one cache first, because the table below mixes their frames and the
    // final count covers both.
    for (ESheet sheet : {ESheet_Game, ESheet_Misc})
        ASSERT_TRUE(
            cache->addSpriteFramesWithFile(assets::PathOf(ResourceTable::SheetPlist(sheet))))
            << ResourceTable::SheetPlist(sheet);
    for (const SpriteFrameSpec& spec : ResourceTable::Frames()) {
        SpriteFrame* frame = cache->getSpriteFrameByName(spec.m_pName);
        ASSERT_NE(frame, nullptr) << spec.m_pName;
        // A sprite of the frame has the frame's content size in points.
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        ASSERT_NE(sprite, nullptr) << spec.m_pName;
        EXPECT_EQ(sprite->getContentSize().width, spec.m_fWidth) << spec.m_pName;
        EXPECT_EQ(sprite->getContentSize().height, spec.m_fHeight) << spec.m_pName;
        ASSERT_NE(frame->getTexture(), nullptr) << spec.m_pName;
        const Rect& r = frame->getRect();
        EXPECT_LE(r.origin.x + r.size.width, frame->getTexture()->getPixelsWide()) << spec.m_pName;
        EXPECT_LE(r.origin.y + r.size.height, frame->getTexture()->getPixelsHigh()) << spec.m_pName;
    }
    // Every table entry was found above, so with distinct names an equal count means the sheets
    // hold no frame that the table lacks.
    EXPECT_EQ(cache->getSpriteFrameCount(), ResourceTable::Frames().size());
}

TEST_F(EngineLoad, EveryPictureLoadsAsATexture) {
    for (const ResourceFile& f : ResourceTable::Files()) {
        // Only the kinds that hold pixels go to the texture cache; other entries of the table are
        // skipped.
        if (f.m_eKind != EResourceKind_Image && f.m_eKind != EResourceKind_SheetTexture &&
            f.m_eKind != EResourceKind_FontPage)
            continue;
        Texture2D* t = TextureCache::getInstance()->addImage(assets::PathOf(f.m_pName));
        ASSERT_NE(t, nullptr) << f.m_pName;
        EXPECT_GT(t->getPixelsWide(), 0) << f.m_pName;
    }
    Texture2D* piece = TextureCache::getInstance()->addImage(assets::PathOf("bg02_3.pvr"));
    ASSERT_NE(piece, nullptr);
    // Content size is in points, so this also shows that the scale from SetUp was applied: the
    // file itself is kContentScale times as many pixels wide.
    EXPECT_EQ(piece->getContentSize().width, ResourceTable::kBackgroundPieceWidth);
    EXPECT_EQ(piece->getContentSize().height, ResourceTable::kBackgroundPieceHeight);
}

TEST_F(EngineLoad, EveryFontLoadsWithItsPageAndTheGamesGlyphs) {
    for (const FontSpec& spec : ResourceTable::Fonts()) {
        BitmapFont* font = BitmapFont::getOrLoad(assets::PathOf(spec.m_pName));
        ASSERT_NE(font, nullptr) << spec.m_pName;
        EXPECT_NE(font->getPageTexture(0), nullptr) << spec.m_pName;
        // Texts are split into code points first, since a glyph is looked up by code point and a
        // Cyrillic or Hangul letter takes several UTF-8 bytes.
        for (const char* text : ResourceTable::GameTexts())
            for (char32_t c : assets::Utf8ToCodePoints(text))
                EXPECT_NE(font->getGlyph(c), nullptr) << spec.m_pName << ": " << text;
        EXPECT_LT(font->getKerning('A', 'V'), 0) << spec.m_pName;
    }
}

TEST(EngineAudio, EveryEffectAndTrackPlaysThroughTheSdlBackendWithSound) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // SDL reads SDL_AUDIODRIVER when audio starts, so the variable is set before this. The
        // enclosing block destroys the backend before the variable is removed again.
        SdlAudioBackend sdl;
        int id = 1;
        for (const char* name : ResourceTable::SoundEffects()) {
            std::string path = assets::PathOf(ResourceTable::SoundFileName(name));
            sdl.playEffect(id, path, true, 1.0f, 0.0f, 1.0f);
            ASSERT_TRUE(sdl.isDeviceOpen());
            EXPECT_GE(sdl.channelOfEffect(id), 0) << name << " did not play";
            // Stopping each effect before the next starts keeps them from piling up on the mixer's
            // channels, and the increment gives every effect an id of its own.
            sdl.stopEffect(id++);
            // The same decoder, asked for the samples: there is a signal in them.
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            // Mix_LoadWAV converts to the format of the open device, so it can only come after the
            // isDeviceOpen check above.
            ASSERT_NE(chunk, nullptr) << name;
            const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
            int peak = 0;
            // alen counts bytes and each sample takes two: 88200 bytes are 44100 values.
            for (Uint32 i = 0; i < chunk->alen / 2; ++i)
                peak = std::max(peak, std::abs(int(s[i])));
            EXPECT_GT(peak, 8000) << name;
            Mix_FreeChunk(chunk);
        }
        for (const char* name : ResourceTable::MusicTracks()) {
            for (bool mp3 : {false, true}) {
                // Builds without MP3 support still check the other version of each track.
                if (mp3 && !ZORBLET_HAVE_MP3)
                    continue;
                std::string path = assets::PathOf(ResourceTable::MusicFileName(name, mp3));
                sdl.playMusic(path, true);
                EXPECT_TRUE(sdl.isMusicPlaying()) << path;
                sdl.stopMusic(true);
            }
        }
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
