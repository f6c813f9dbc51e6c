// Frames the play rules measure must have the resource table's sizes whatever the sheets held.
#include "app/frame_stand_ins.h"

#include "app/resource_table.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"

#include <gtest/gtest.h>

namespace {

// One opaque white pixel is enough, because the sizes under test come from the frames' original
// size and not from the texture's pixels.
Texture2D* Texel() {
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {255, 255, 255, 255};
    return Texture2D::createWithImage(std::move(image));
}

class FrameStandInsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both caches are shared by the whole process, so frames left in them would count as
        // present in a later test. The pool is emptied last, which releases what the create calls
        // left in it.
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
};

TEST_F(FrameStandInsTest, EveryTableFrameEndsAtItsTableSize) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    Texture2D* texture = Texel();
    // Frame sizes are given in pixels and sprites measure in units, so with this scale on the
    // texture a frame of 64 * s pixels reads back as 64.
    texture->setContentScale(ResourceTable::kContentScale);
    const float s = ResourceTable::kContentScale;
    // As a sheet would have left them: one right, one of another size, the rest missing.
    SpriteFrame* right =
        SpriteFrame::create(texture, Rect(0, 0, 1, 1), false, Vec2::ZERO, Size(64 * s, 64 * s));
    cache->addSpriteFrame(right, "player_standard.psd");
    cache->addSpriteFrame(
        SpriteFrame::create(texture, Rect(0, 0, 1, 1), false, Vec2::ZERO, Size(10 * s, 20 * s)),
        "bounce_pad.psd");

    const int replaced = ReplaceBrokenFramesWithStandIns();
    // Only the correct frame is spared. The 10 by 20 bounce pad is present but counts as replaced,
    // just like the missing ones.
    EXPECT_EQ(replaced, static_cast<int>(ResourceTable::Frames().size()) - 1);
    EXPECT_EQ(cache->getSpriteFrameByName("player_standard.psd"), right) << "a good frame stays";
    for (const SpriteFrameSpec& spec : ResourceTable::Frames()) {
        Sprite* sprite = Sprite::create();
        sprite->setSpriteFrame(std::string_view(spec.m_pName));
        EXPECT_EQ(sprite->getContentSize(), Size(spec.m_fWidth, spec.m_fHeight)) << spec.m_pName;
    }
    EXPECT_EQ(ReplaceBrokenFramesWithStandIns(), 0) << "a second call finds nothing to mend";
}

} // namespace
