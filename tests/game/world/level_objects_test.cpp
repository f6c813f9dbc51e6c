/*
 * Checks obstacles, stars and speed markers as they stand on ground blocks 64 points wide, with
 * the level running. Objects are placed by block number, and their position follows from the
 * block's place on screen and the surface height of 256. Contact effects go to the fake play
 * world, whose speed, counters and lists the cases read back. Some cases call an object's Tick
 * directly, others let Step run whole frames.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

#include <string>

namespace {

class LevelObjectsTest : public WorldTest {
protected:
    // This override replaces the fixture's own SetUp, so that one is called explicitly and first.
    // 400 blocks leave far more scroll than the cases use, so the ground does not end under them.
    void SetUp() override {
        WorldTest::SetUp();
        StartLevel(400);
        player->Go();
    }
    static bool Shows(const GameObject* object, const std::string& frame) {
        return object->GetBaseSprite()->getSpriteFrame() ==
               SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
};

// Sizes and offsets count units of 16 points, a quarter of a block: block 10 starts at 640, so
// offset 2 puts the left edge at 672, and 3 by 8 becomes 48 by 128. The same 4 by 32 size shows
// column art when raised by 16 units and obstacle art on the ground.
TEST_F(LevelObjectsTest, ObstacleArtAndPlacement) {
    struct Case {
        int block, offsetX, width, height, offsetY;
        const char* frame;
        Rect rect;
    } cases[] = {
        {10, 0, 5, 4, 0, "obstacle_5x4.psd", {640, 256, 80, 64}},
        {10, 2, 3, 8, 4, "obstacle_3x8.psd", {672, 320, 48, 128}},
        {10, 0, 4, 32, 16, "column_4.psd", {640, 512, 64, 512}},
        {10, 0, 4, 32, 0, "obstacle_4x32.psd", {640, 256, 64, 512}},
    };
    for (const Case& c : cases) {
        Obstacle* obstacle = AddObstacle(c.block, c.offsetX, c.width, c.height, c.offsetY);
        EXPECT_TRUE(Shows(obstacle, c.frame)) << c.frame;
        EXPECT_EQ(obstacle->GetCollisionRect(0), c.rect) << c.frame;
        EXPECT_EQ(obstacle->GetBaseSprite()->getLocalZOrder(), 2);
    }
}

TEST_F(LevelObjectsTest, ObjectsFollowTheirBlockAsTheFrameOrderGivesIt) {
    Obstacle* obstacle = AddObstacle(10, 0, 5, 4, 0);
    const float step = kDt * play.speed;
    Step(30);
    // Level objects tick before the ground: they stand where the block was at the start of
    // the frame, one scroll step to the right of where it is now.
    const float left = obstacle->GetCollisionRect(0).getMinX();
    EXPECT_NEAR(left, ground->GetBlockPosOnScreen(10) - 32.0f + step, 1e-3);
    // And they go down with the ground surface.
    play.groundOffsetY = 40.0f;
    // The obstacle takes up the new offset when a frame ticks it: 256 - 40 = 216.
    Step();
    EXPECT_EQ(obstacle->GetCollisionRect(0).getMinY(), 216.0f);
}

TEST_F(LevelObjectsTest, ObstacleContactIsARectAgainstThePlayersCircle) {
    // Block 3's left edge is 192; the player's circle reaches 160 + 28 = 188.
    Obstacle* obstacle = AddObstacle(3, 0, 4, 4, 0);
    EXPECT_FALSE(player->IsCollidingWith(obstacle));
    Obstacle* touching = AddObstacle(2, 3, 4, 4, 0); // left edge 176
    EXPECT_TRUE(player->IsCollidingWith(touching));
}

// Height counts whole blocks: for block 5 the centre x is 5 * 64 + 32 = 352, and height 2 gives y
// 256 + 32 + 2 * 64 = 416.
TEST_F(LevelObjectsTest, StarRestsOnItsBlockAndSpins) {
    struct Case {
        int block, height;
        Vec2 centre;
    } cases[] = {{5, 0, {352, 288}}, {5, 2, {352, 416}}, {12, 1, {800, 352}}};
    for (const Case& c : cases) {
        Star* star = AddStar(c.block, c.height);
        EXPECT_EQ(star->GetCollisionCenter(0), c.centre);
        EXPECT_EQ(star->GetCollisionRadius(0), 28.8f);
        EXPECT_TRUE(star->CanCollide());
    }
    Star* star = AddStar(6, 0);
    star->Tick(0.05f);
    EXPECT_FLOAT_EQ(star->GetRotation(), 350.0f);
}

TEST_F(LevelObjectsTest, PickedStarFadesGrowsAndRises) {
    Star* star = AddStar(5, 0);
    star->PickUp();
    ASSERT_EQ(play.starsPicked.size(), 1u);
    EXPECT_EQ(play.starsPicked[0], star);
    // Contact ends at once, while the star is still fading on screen, so it cannot be picked a
    // second time.
    EXPECT_FALSE(star->CanCollide());

    const int opacities[] = {216, 177, 138, 99, 60, 21};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(star->Tick(0.05f));
        EXPECT_EQ(star->GetBaseSprite()->getOpacity(), opacities[i]) << i;
    }
    EXPECT_NEAR(star->GetBaseSprite()->getScale(), 1.0f + 6 * 0.15f, 1e-5);
    EXPECT_NEAR(star->GetRiseY(), 6 * 2 * 0.15f * 64.0f, 1e-3);
    // Each step takes 39 off the opacity, so from 21 the seventh would go below zero; Tick then
    // answers false, which is what sends a star to trash in a scheduled frame.
    EXPECT_FALSE(star->Tick(0.05f));
}

TEST_F(LevelObjectsTest, PickedStarTrashesItselfWithinAThirdOfASecond) {
    Star* star = AddStar(5, 0);
    star->PickUp();
    // Goes through the scheduler instead of direct ticks; 20 frames at 60 a second make the third
    // of a second.
    const int frames = StepUntil([&] { return star->IsInTrash(); });
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 20);
    ASSERT_EQ(play.trashed.size(), 1u);
    EXPECT_EQ(play.trashed[0], star);
    EXPECT_EQ(play.starsPicked.size(), 1u);
    // Set up again for the next attempt, it is whole and collectable.
    star->Setup(parent, -2, 5, 0);
    EXPECT_EQ(star->GetBaseSprite()->getOpacity(), 255);
    EXPECT_EQ(star->GetBaseSprite()->getScale(), 1.0f);
    EXPECT_TRUE(star->CanCollide());
}

TEST_F(LevelObjectsTest, SpeedMarkers) {
    struct Case {
        ESpeedChangeType type;
        const char* frame;
        float speedChange;
        int FakePlayWorld::*callback;
    } cases[] = {
        {ESpeedChangeType_UpStart, "speed_up.psd", 128.0f, &FakePlayWorld::enterHiSpeed},
        {ESpeedChangeType_UpEnd, "speed_normal.psd", -128.0f, &FakePlayWorld::exitHiSpeed},
        {ESpeedChangeType_DownStart, "speed_down.psd", -128.0f, &FakePlayWorld::enterLowSpeed},
        {ESpeedChangeType_DownEnd, "speed_normal.psd", 128.0f, &FakePlayWorld::exitLowSpeed},
    };
    for (const Case& c : cases) {
        SpeedChange* marker = AddSpeedChange(8, c.type);
        EXPECT_TRUE(Shows(marker, c.frame));
        // Stands on the ground at its block's centre; 20 blocks high, so no jump clears it.
        EXPECT_EQ(marker->GetPosition(), Vec2(544.0f, 256.0f + 64.0f));
        EXPECT_EQ(marker->GetCollisionRect(0).size, Size(64.0f, 1280.0f));
        // Changes add up on the shared play speed, so each row measures from the value the row
        // before left; over the four rows they cancel out.
        const float before = play.speed;
        const int calls = play.*c.callback;
        ASSERT_TRUE(marker->CanCollide());
        marker->ChangeGameSpeed();
        EXPECT_EQ(play.speed, before + c.speedChange) << c.frame;
        EXPECT_EQ(play.*c.callback, calls + 1);
        EXPECT_FALSE(marker->CanCollide());
    }
}

TEST_F(LevelObjectsTest, SpeedZoneGivesBackItsSpeedAndTriggersOnce) {
    SpeedChange* start = AddSpeedChange(4, ESpeedChangeType_UpStart);
    SpeedChange* end = AddSpeedChange(9, ESpeedChangeType_UpEnd);
    const float base = play.speed;
    // The play layer's contact step: each marker that can still collide and touches.
    auto contacts = [&] {
        // A marker overlaps the player for many frames, so CanCollide is what limits it to one
        // change.
        for (SpeedChange* marker : {start, end})
            if (marker->CanCollide() && player->IsCollidingWith(marker))
                marker->ChangeGameSpeed();
    };
    bool sawHiSpeed = false;
    for (int i = 0; i < 200; ++i) {
        Step();
        contacts();
        // The speed is back at base by the end, so the raised value has to be caught on the way.
        sawHiSpeed = sawHiSpeed || play.speed == base + 128.0f;
    }
    EXPECT_TRUE(sawHiSpeed);
    EXPECT_EQ(play.speed, base);
    EXPECT_EQ(play.enterHiSpeed, 1);
    EXPECT_EQ(play.exitHiSpeed, 1);
}

} // namespace
