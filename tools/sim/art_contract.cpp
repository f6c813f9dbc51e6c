#include "tools/sim/art_contract.h"

#include "engine/render/image.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"

#include <cstdio>
#include <string>

namespace {

struct FrameSize {
    const char* name;
    float width;
    float height;
};

// Content sizes at a design width of 1024, one row per frame the logic reads.
const FrameSize kFixedFrames[] = {
    {"player_standard.psd", 64, 64},
    {"player_happy.psd", 64, 64},
    {"player_beated.psd", 64, 64},
    {"player_tired.psd", 64, 64},
    {"player_tired_and_beated.psd", 64, 64},
    {"player_tired_and_beated2.psd", 64, 64},
    {"player_hispeed.psd", 64, 64},
    {"player_collided.psd", 64, 64},
    {"player_bounce.psd", 64, 64},
    {"player_idle_legs.psd", 64, 64},
    {"player_jump_legs.psd", 64, 64},
    {"player_legs_inforcefield.psd", 64, 64},
    {"player_move_legs1.psd", 64, 64},
    {"player_move_legs2.psd", 64, 64},
    {"player_move_legs3.psd", 64, 64},
    {"player_move_legs4.psd", 64, 64},
    {"block01.psd", 64, 64},
    {"block02.psd", 64, 64},
    {"block03.psd", 64, 64},
    {"star.psd", 64, 64},
    {"speed_up.psd", 64, 128},
    {"speed_down.psd", 64, 128},
    {"speed_normal.psd", 64, 128},
    {"bounce_pad.psd", 128, 32},
    {"forcefield.psd", 64, 32},
    {"forcefield_exitable.psd", 64, 32},
};

// Obstacles are w x h quarter blocks (16 points each); columns 16w x 512.
constexpr int kMaxQuarters = 32;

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
    for (const FrameSize& f : kFixedFrames)
        AddFrame(texture, f.name, f.width, f.height);
    char name[40];
    for (int w = 1; w <= kMaxQuarters; ++w) {
        for (int h = 1; h <= kMaxQuarters; ++h) {
            std::snprintf(name, sizeof name, "obstacle_%ix%i.psd", w, h);
            AddFrame(texture, name, 16.0f * w, 16.0f * h);
        }
        std::snprintf(name, sizeof name, "column_%i.psd", w);
        AddFrame(texture, name, 16.0f * w, 512.0f);
    }
    return true;
}
