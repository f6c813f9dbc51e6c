#include "tools/sim/art_contract.h"

#include "app/resource_table.h"
#include "engine/render/image.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"

#include <string>

namespace {

void AddFrame(Texture2D* texture, const std::string& name, float w, float h) {
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0.0f, 0.0f, w, h), false, Vec2::ZERO, Size(w, h));
    if (frame)
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

} // namespace

bool RegisterArtContractFrames() {
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {255, 255, 255, 255};
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (!texture)
        return false;
    // The game sheet's frames at the sizes of the one resource table (which its tests hold to
    // the art contract), whether or not the art was built.
    for (const SpriteFrameSpec& f : ResourceTable::Frames())
        if (f.m_eSheet == ESheet_Game)
            AddFrame(texture, f.m_pName, f.m_fWidth, f.m_fHeight);
    return true;
}
