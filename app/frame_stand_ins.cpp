/*
 * Checks every sprite frame in the resource table against the frame cache and puts a blank frame
 * of the expected size in place of one that is missing or has another size. It judges by what the
 * caches hold at that moment, so the sheets and their frames have to be loaded first. Code that
 * lays out by frame size then still gets the table's dimensions.
 */
#include "app/frame_stand_ins.h"

#include "app/resource_table.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kStandInTextureKey = "(stand-in frames)";

bool HasSize(const SpriteFrame* frame, const SpriteFrameSpec& spec) {
    const Texture2D* texture = frame->getTexture();
    // Frame sizes are in texture pixels and table sizes are not, so the content scale is divided
    // out: 128 pixels at scale 2 match a table width of 64. A frame without a texture is measured
    // at scale 1.
    const float scale = texture ? texture->getContentScale() : 1.0f;
    const Size size = frame->getOriginalSize();
    return std::fabs(size.width / scale - spec.m_fWidth) < 0.01f &&
           std::fabs(size.height / scale - spec.m_fHeight) < 0.01f;
}

// The sheet's own texture when it loaded (the play layer's batch node takes only sprites of
// that texture), else one transparent texel.
Texture2D* StandInTexture(ESheet sheet) {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* texture = cache->getTextureForKey(ResourceTable::SheetTexture(sheet)))
        return texture;
    // One shared texel serves every sheet that failed to load; it is created on first need and
    // found by its key afterwards.
    if (Texture2D* texture = cache->getTextureForKey(kStandInTextureKey))
        return texture;
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {0, 0, 0, 0};
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (texture)
        cache->addTexture(kStandInTextureKey, texture);
    return texture;
}

} // namespace

int ReplaceBrokenFramesWithStandIns() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    int replaced = 0;
    std::string first;
    for (const SpriteFrameSpec& spec : ResourceTable::Frames()) {
        const SpriteFrame* frame = frames->getSpriteFrameByName(spec.m_pName);
        if (frame && HasSize(frame, spec))
            continue;
        Texture2D* texture = StandInTexture(spec.m_eSheet);
        // A frame that gets no texture stays as it was and is not counted, so the result covers
        // actual replacements only.
        if (!texture)
            continue;
        const float scale = texture->getContentScale();
        // Only a 1 by 1 area is sampled, while the original size carries the expected dimensions.
        // A 64 by 32 entry at scale 2 is given 128 by 64, which HasSize accepts if the check runs
        // again.
        frames->addSpriteFrame(
            SpriteFrame::create(texture, Rect(0.0f, 0.0f, 1.0f, 1.0f), false, Vec2::ZERO,
                                Size(spec.m_fWidth * scale, spec.m_fHeight * scale)),
            spec.m_pName);
        if (replaced++ == 0)
            first = spec.m_pName;
    }
    if (replaced > 0)
        engineLog("resources: %d sprite frames are missing or not of their size (the first: "
                  "\"%s\"); they are drawn blank at the sizes of the resource table",
                  replaced, first.c_str());
    return replaced;
}
