/*
 * Runs a ground, a player and level objects frame by frame against a fake play session. SetUp
 * points the global g_pPlayWorld at the fake, registers sprite frames and creates the shared
 * parent, ground and player. A test then calls StartLevel, places objects with the Add methods and
 * advances with Step, which resolves pad and field contacts after each harness frame. The engine
 * objects are held as raw pointers, so each retain made here is paired with a release in TearDown.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/testing/harness.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

#include <cstdio>
#include <string>

// The object is recorded before its cleanup and is not released, so a test can still look at what
// was trashed.
void FakePlayWorld::MoveToTrash(GameObject* object) {
    trashed.push_back(object);
    object->Cleanup();
}

namespace {

void AddFrame(Texture2D* texture, const std::string& name, float w, float h) {
    // The rectangle may be far larger than the one-pixel texture, because what counts here is the
    // size the frame reports, not its picture.
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0.0f, 0.0f, w, h), false, Vec2::ZERO, Size(w, h));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// The sizes the logic depends on (design width 1024).
void AddArtContractFrames(Texture2D* texture) {
    for (const char* face : {"player_standard.psd",
                             "player_happy.psd",
                             "player_beated.psd",
                             "player_tired.psd",
                             "player_tired_and_beated.psd",
                             "player_tired_and_beated2.psd",
                             "player_hispeed.psd",
                             "player_collided.psd",
                             "player_bounce.psd",
                             "player_idle_legs.psd",
                             "player_jump_legs.psd",
                             "player_legs_inforcefield.psd",
                             "player_move_legs1.psd",
                             "player_move_legs2.psd",
                             "player_move_legs3.psd",
                             "player_move_legs4.psd",
                             "block01.psd",
                             "block02.psd",
                             "block03.psd",
                             "star.psd"})
        AddFrame(texture, face, 64.0f, 64.0f);
    char name[40];
    // Sizes are in units of 16, a quarter of the 64 unit block: obstacle_5x4 becomes 80 x 64.
    // Columns vary in width alone and are 512 high, which is 32 units.
    for (int w = 1; w <= 16; ++w) {
        for (int h = 1; h <= 32; ++h) {
            std::snprintf(name, sizeof name, "obstacle_%ix%i.psd", w, h);
            AddFrame(texture, name, 16.0f * w, 16.0f * h);
        }
        std::snprintf(name, sizeof name, "column_%i.psd", w);
        AddFrame(texture, name, 16.0f * w, 512.0f);
    }
    for (const char* marker : {"speed_up.psd", "speed_down.psd", "speed_normal.psd"})
        AddFrame(texture, marker, 64.0f, 128.0f);
    AddFrame(texture, "bounce_pad.psd", 128.0f, 32.0f);
    AddFrame(texture, "forcefield.psd", 64.0f, 32.0f);
    AddFrame(texture, "forcefield_exitable.psd", 64.0f, 32.0f);
}

} // namespace

// Defined here and not in the header, because unique_ptr needs the complete Harness type to
// destroy it and the header just declares the class.
WorldTest::WorldTest() = default;
WorldTest::~WorldTest() = default;

void WorldTest::SetUp() {
    harness = std::make_unique<Harness>();
    // Set before the ground and player are created, so code that reads the global during their
    // creation or setup finds the fake.
    g_pPlayWorld = &play;
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {255, 255, 255, 255};
    texture = Texture2D::createWithImage(std::move(image));
    // A failure returns from SetUp with parent, ground and player still null. TearDown runs even
    // then, which is why it checks each pointer.
    ASSERT_NE(texture, nullptr);
    texture->retain();
    AddArtContractFrames(texture);

    // The objects' sprites live in a running scene, as in play (actions run only there).
    Scene* scene = Scene::create();
    harness->runScene(scene);
    parent = Node::create();
    parent->retain();
    scene->addChild(parent);
    ground = Ground::create();
    ground->retain();
    play.ground = ground;
    player = Player::create();
    player->retain();
}

void WorldTest::TearDown() {
    // An object that went through MoveToTrash gets a second Cleanup here, so Cleanup has to
    // tolerate being repeated.
    for (GameObject* object : objects) {
        object->Cleanup();
        object->release();
    }
    objects.clear();
    if (player) {
        player->Cleanup();
        player->release();
    }
    if (ground) {
        ground->Cleanup();
        ground->release();
    }
    if (parent)
        parent->release();
    if (texture)
        texture->release();
    // The harness goes after the objects that lived in its scene, and the global is cleared last,
    // so cleanup code can still reach the play world.
    harness.reset();
    g_pPlayWorld = nullptr;
}

void WorldTest::RegisterFrame(const char* name, float w, float h) {
    AddFrame(texture, name, w, h);
}

void WorldTest::StartLevel(int lengthInBlocks, const std::vector<int>& holes) {
    ground->Setup(parent, -1);
    player->Setup(parent, -1, false);
    ground->SetLengthInBlocks(lengthInBlocks);
    for (int hole : holes)
        ground->AddHole(hole);
    // Comes after the length and the holes, so that the update works on the finished layout.
    ground->PostSetupUpdate();
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        harness->step();
        // Contacts are resolved after the frame has moved things, with the same 1/60 s step.
        ResolvePadAndFieldContacts(kDt);
    }
}

void WorldTest::ResolvePadAndFieldContacts(float dt) {
    if (!fields.empty()) {
        const Vec2 centre = player->GetCollisionCenter(0);
        // A quarter of the collision radius makes the player's middle count and not its edge: a
        // radius of 32 would test a circle of 8.
        const float r = player->GetCollisionRadius(0) * 0.25f;
        ForceField* result = nullptr;
        // There is no break, so of several overlapping fields the one added last wins.
        for (ForceField* field : fields) {
            if (!field->IsInTrash() &&
                IsCircleIntersectingRect(centre, r, field->GetCollisionRect(0)))
                result = field;
        }
        // Nothing is called while the field stays the same. Entering needs a player outside any
        // field and leaving needs no field in reach, so passing straight from one field into
        // another triggers neither call.
        if (result != player->GetForceField()) {
            if (!player->IsInForceField() && result)
                player->EnterForceField(result);
            else if (player->IsInForceField() && !result)
                player->ExitForceField(dt);
        }
    }
    for (BouncePad* pad : pads) {
        if (pad->IsInTrash() || !player->IsCollidingWith(pad))
            continue;
        // A pad that refuses the bounce acts as an obstacle, and the remaining pads are not looked
        // at in this frame.
        if (!pad->CanBounce(player)) {
            player->CollidedWithObstacle();
            return;
        }
        // Contact can last several frames; a player already bouncing from this pad is not bounced
        // again, and the loop goes on to the next pad.
        if (!player->IsBouncing() || player->GetBouncePad() != pad) {
            player->Bounce(pad, dt);
            return;
        }
    }
}

// Retains the object for the test, so it outlives its removal from the scene until TearDown
// releases it.
template <typename T> static T* Keep(std::vector<GameObject*>& objects, T* object) {
    object->retain();
    objects.push_back(object);
    return object;
}

Obstacle* WorldTest::AddObstacle(int block, int offsetX, int width, int height, int offsetY) {
    Obstacle* obstacle = Keep(objects, Obstacle::create());
    obstacle->Setup(parent, -2, block, offsetX, width, height, offsetY);
    return obstacle;
}

Star* WorldTest::AddStar(int block, int heightInBlocks) {
    Star* star = Keep(objects, Star::create());
    star->Setup(parent, -2, block, heightInBlocks);
    return star;
}

SpeedChange* WorldTest::AddSpeedChange(int block, int type) {
    SpeedChange* marker = Keep(objects, SpeedChange::create());
    marker->Setup(parent, -2, block, static_cast<ESpeedChangeType>(type));
    return marker;
}

BouncePad* WorldTest::AddBouncePad(int block, int offsetX, int offsetY, int direction) {
    BouncePad* pad = Keep(objects, BouncePad::create());
    pad->Setup(parent, -2, block, offsetX, offsetY);
    pad->SetBounceDirection(static_cast<EBounceDirection>(direction));
    // This list adds no reference of its own; the pad is owned through objects.
    pads.push_back(pad);
    return pad;
}

ForceField* WorldTest::AddForceField(int block, int offsetX, int width, int offsetY,
                                     bool exitable) {
    ForceField* field = Keep(objects, ForceField::create());
    field->Setup(parent, -2, block, offsetX, width, offsetY, exitable);
    fields.push_back(field);
    return field;
}
