/*
 * Checks how the player meets bounce pads and force fields: where these are placed, when they act,
 * and what arcs, speeds and falls they cause. The numbers rest on 64-point blocks, 16-point offset
 * units and a ground surface at height 256. Some tests step the whole world and let contacts
 * happen; others call Bounce, EnterForceField or ExitForceField directly and tick the player alone
 * to reach exact positions. Pads and fields both change the shared play.speed while they act and
 * have to give the change back, so many tests end by comparing it with base.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <algorithm>
#include <cmath>

namespace {

using State = Player::EState;

class PadsAndFieldsTest : public WorldTest {
protected:
    // The base class builds the world before StartLevel can fill it. The speed is read last, once
    // the level and the run have started, so it holds no bonus or slow motion.
    void SetUp() override {
        WorldTest::SetUp();
        StartLevel(400);
        player->Go();
        base = play.speed;
    }
    // Moves only the player: ground, pads and fields stand still and no contact is looked for. At
    // 320 points per second the default step is 16 points, which keeps the expected values round.
    void Tick(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i)
            player->Tick(dt);
    }
    // Runs frames until the player is back on its feet; answers the lowest speed seen.
    float RunUntilLanded(int limit = 600) {
        float lowest = play.speed;
        // A player who is already running skips the loop, so the result is then just the current
        // speed. The frame limit turns a player that stays in the air into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < limit && !player->IsMoving(); ++i) {
            Step();
            lowest = std::min(lowest, play.speed);
        }
        EXPECT_TRUE(player->IsMoving());
        return lowest;
    }
    // Level speed with no pad or field acting. It is 320 here, and several expectations below have
    // that number worked in, such as 576 for base + 256.
    float base = 0.0f;
};

TEST_F(PadsAndFieldsTest, PadPlacementAndShape) {
    BouncePad* pad = AddBouncePad(6, 0, 0, EBounceDirection_Up);
    EXPECT_EQ(pad->GetPosition(), Vec2(448.0f, 272.0f));
    EXPECT_EQ(pad->GetCollisionRect(0), Rect(384.0f, 264.0f, 128.0f, 16.0f));
    EXPECT_EQ(pad->GetPositionFromGround(), 16.0f);
    EXPECT_EQ(pad->GetBaseSprite()->getLocalZOrder(), 4);
    // Offsets count in quarters of a block: 2 moves the centre from 448 to 480, and 8 lifts it by
    // 128. The height from the ground is that of the centre, 128 + 16 = 144.
    BouncePad* raised = AddBouncePad(6, 2, 8, EBounceDirection_Down);
    EXPECT_EQ(raised->GetPosition(), Vec2(480.0f, 256.0f + 128.0f + 16.0f));
    EXPECT_EQ(raised->GetPositionFromGround(), 144.0f);
}

TEST_F(PadsAndFieldsTest, PadRectIsTwoBlocksWideButTheBounceRangeIsTheSprite) {
    // The frame has to be registered before the pad is added, because the pad takes its centre
    // from the picture's size.
    RegisterFrame("bounce_pad.psd", 96.0f, 40.0f);
    BouncePad* pad = AddBouncePad(6, 0, 0, EBounceDirection_Up);
    // x = 384 + 48, y = 256 + 20; the shape is 2 S by half the picture's height.
    EXPECT_EQ(pad->GetCollisionRect(0), Rect(432.0f - 64.0f, 276.0f - 10.0f, 128.0f, 20.0f));
    struct Case {
        float x, y;
        bool up, down;
    } cases[] = {
        {432.0f, 276.0f, true, true}, // at the centre height both directions bounce
        {432.0f, 276.1f, true, false}, {432.0f, 275.9f, false, true},
        {384.0f, 300.0f, true, false}, {383.9f, 300.0f, false, false},
        {480.0f, 300.0f, true, false}, {480.1f, 300.0f, false, false},
        {400.0f, 200.0f, false, true},
    };
    // The sprite spans 432 - 48 to 432 + 48, so 384 and 480 still bounce while 383.9 and 480.1 do
    // not. The collision rect is wider, from 368 to 496, so touching the pad is not enough for a
    // bounce.
    for (const Case& c : cases) {
        player->SetPosition(c.x, c.y);
        pad->SetBounceDirection(EBounceDirection_Up);
        EXPECT_EQ(pad->CanBounce(player), c.up) << c.x << "," << c.y;
        pad->SetBounceDirection(EBounceDirection_Down);
        EXPECT_EQ(pad->CanBounce(player), c.down) << c.x << "," << c.y;
    }
}

TEST_F(PadsAndFieldsTest, ArcOfTheBounceDependsOnTheJumpItInterrupts) {
    BouncePad* pad = AddBouncePad(2, 0, 0, EBounceDirection_Up);
    struct Case {
        const char* name;
        bool small, big;
        float length, height;
    } cases[] = {
        {"running", false, false, 480.0f, 192.0f},
        {"small jump", true, false, 480.0f, 192.0f},
        {"big jump", false, true, 640.0f, 256.0f},
    };
    // A running player and a small jump get the same arc, 7.5 blocks long and 3 high. Only an
    // interrupted big jump gets the larger one, 10 blocks by 4.
    for (const Case& c : cases) {
        player->Cleanup();
        player->Setup(parent, -1, false);
        player->Go();
        // Set again for each case, so that the check for 64 points less does not depend on what
        // the case before left behind.
        play.speed = base;
        play.smallJumpRequested = c.small;
        play.bigJumpRequested = c.big;
        // The first tick takes the request and starts the jump, the second moves along it, so
        // Bounce really interrupts a jump in progress.
        Tick(2);
        player->Bounce(pad, 0.05f);
        EXPECT_TRUE(player->IsBouncing()) << c.name;
        EXPECT_EQ(player->GetJumpLength(), c.length) << c.name;
        EXPECT_EQ(player->GetJumpHeight(), c.height) << c.name;
        EXPECT_EQ(play.speed, base - 64.0f) << c.name;
        EXPECT_EQ(player->GetRotation(), 0.0f);
        EXPECT_EQ(player->GetBouncePad(), pad);
        player->Cleanup();
    }
}

TEST_F(PadsAndFieldsTest, SmallJumpOntoAPadBouncesAndGivesTheSpeedBack) {
    struct Case {
        bool big;
        int block;
        float length;
    } cases[] = {{false, 7, 480.0f}, {true, 10, 640.0f}};
    for (const Case& c : cases) {
        player->Cleanup();
        ground->Cleanup();
        for (GameObject* object : objects)
            object->Cleanup();
        // The pad of the previous case leaves the contact list too; otherwise it could still be
        // met in the new level.
        pads.clear();
        StartLevel(400);
        player->Go();
        play.speed = base;
        // The big jump is longer, so its pad stands three blocks further on, where the player
        // comes down on it from above.
        BouncePad* pad = AddBouncePad(c.block, 0, 0, EBounceDirection_Up);
        (c.big ? play.bigJumpRequested : play.smallJumpRequested) = true;
        ASSERT_GT(StepUntil([&] { return player->IsBouncing(); }, 300), 0) << c.big;
        EXPECT_EQ(player->GetBouncePad(), pad);
        EXPECT_EQ(player->GetJumpLength(), c.length);
        // The catch-up moved the bounce on by the part of the last fall that went into the pad.
        EXPECT_GT(player->GetJumpProgress(), 0.0f);
        EXPECT_EQ(play.speed, base - 64.0f);
        // The lowest speed equals that of a single slow motion. A second bounce that stacked its
        // own 64 on top would show up here as base - 128.
        EXPECT_EQ(RunUntilLanded(), base - 64.0f);
        EXPECT_EQ(play.speed, base) << c.big;
        EXPECT_EQ(play.groundOffsetY, 0.0f);
    }
}

TEST_F(PadsAndFieldsTest, BounceRisesSlowlyThenFallsFaster) {
    BouncePad* pad = AddBouncePad(2, 0, 0, EBounceDirection_Up);
    // Called directly while the player stands on the ground, so the arc begins with no progress
    // from a catch-up.
    player->Bounce(pad, kDt);
    EXPECT_TRUE(player->IsBounceRising());
    EXPECT_TRUE(player->GetBaseSprite()->getSpriteFrame() ==
                SpriteFrameCache::getInstance()->getSpriteFrameByName("player_bounce.psd"));
    // Rising: 7.5 S at S less speed; the apex ends the slow motion.
    Tick(1, 0.05f);
    // One tick at 256 points per second covers 12.8 of 480 points, which is 4.8 degrees of the
    // half circle. The arc adds about 16 points to the 32 at which it starts.
    EXPECT_NEAR(player->GetHeightAboveGround(),
                192.0 * std::sin((180.0 - 12.8 / 480.0 * 180.0) * 0.017453292) + 32.0, 1e-3);
    int ticks = 1;
    // Half the length is 240 points, and 240 / 12.8 = 18.75, so the apex is passed in the 19th
    // tick. The cap of 100 ends the loop if the rise does not.
    while (player->IsBounceRising() && ticks < 100) {
        Tick(1, 0.05f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 19); // 240 points at 12.8 points a tick
    EXPECT_EQ(play.speed, base);
    EXPECT_EQ(player->GetFallSpeedFactor(), 1.0f);
    EXPECT_EQ(player->GetEmotion(), player->GetBaseEmotion());
    const float h0 = player->GetHeightAboveGround();
    Tick(1, 0.05f);
    // The factor grows after the move: the first falling tick still covers 320 * 0.05 = 16 points,
    // and 1.16 counts only from the next one.
    EXPECT_NEAR(player->GetHeightAboveGround(), h0 - 16.0f, 1e-3);
    EXPECT_FLOAT_EQ(player->GetFallSpeedFactor(), 1.16f);
}

TEST_F(PadsAndFieldsTest, WrongSidePadIsAnObstacle) {
    struct Case {
        int direction;
        bool crash;
    } cases[] = {{EBounceDirection_Up, false}, {EBounceDirection_Down, true}};
    for (const Case& c : cases) {
        player->Cleanup();
        ground->Cleanup();
        for (GameObject* object : objects)
            object->Cleanup();
        pads.clear();
        // The counter adds up over the cases, so it starts from zero for each one to let the crash
        // be counted as exactly one failure.
        play.levelFailedCalls = 0;
        play.paused = false;
        StartLevel(400);
        player->Go();
        play.speed = base;
        // Both cases use the same jump onto the same spot, so the direction alone decides between
        // a bounce and a crash.
        AddBouncePad(7, 0, 0, c.direction);
        play.smallJumpRequested = true;
        const int frames =
            StepUntil([&] { return player->IsBouncing() || player->IsCollided(); }, 300);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(player->IsCollided(), c.crash);
        if (c.crash) {
            // The crash does not fail the level at once: the player first has to come down, which
            // gets up to 120 frames. The speed stays at base because a pad hit from the wrong side
            // starts no slow motion.
            StepUntil([&] { return player->IsLevelFailed(); }, 120);
            EXPECT_EQ(play.levelFailedCalls, 1);
            EXPECT_EQ(play.speed, base);
        }
    }
}

TEST_F(PadsAndFieldsTest, DownPadMetFromBelowBouncesWithoutCatchUp) {
    // An offset of 16 puts the pad's centre at 256 + 256 + 16 = 528, far above the player at 308,
    // which is the side a downward pad bounces from.
    BouncePad* pad = AddBouncePad(2, 0, 16, EBounceDirection_Down);
    // Rising into the pad: the last move went up, so nothing is caught up.
    player->SetPositionY(player->GetPositionY() + 20.0f);
    ASSERT_TRUE(pad->CanBounce(player));
    player->Bounce(pad, 0.05f);
    EXPECT_EQ(player->GetJumpProgress(), 0.0f);
}

TEST_F(PadsAndFieldsTest, BounceWithoutAVerticalMoveHasNoCatchUp) {
    BouncePad* pad = AddBouncePad(2, 0, 0, EBounceDirection_Up);
    // Setting the same height twice makes the previous and the current position equal. A catch-up
    // share taken from a move of zero length would divide by zero, and the isfinite check further
    // down would notice the resulting NaN.
    player->SetPositionY(288.0f);
    player->SetPositionY(288.0f); // no vertical move in the last step
    player->Bounce(pad, 0.05f);
    EXPECT_EQ(player->GetJumpProgress(), 0.0f);
    Tick(3);
    EXPECT_TRUE(std::isfinite(player->GetPositionY()));
    EXPECT_GT(player->GetHeightAboveGround(), 32.0f);
}

TEST_F(PadsAndFieldsTest, PadToPadWhileRisingGivesBackBothSlowMotions) {
    BouncePad* first = AddBouncePad(2, 0, 0, EBounceDirection_Up);
    BouncePad* second = AddBouncePad(4, 0, 8, EBounceDirection_Up);
    player->Bounce(first, kDt);
    Step(5);
    ASSERT_TRUE(player->IsBounceRising());
    // The second bounce starts before the first has reached its apex. The first 64 points have to
    // come back before the next 64 are taken, or the speed would read base - 128 and never return
    // to base.
    player->Bounce(second, kDt);
    EXPECT_EQ(play.speed, base - 64.0f);
    EXPECT_EQ(player->GetBouncePad(), second);
    pads.clear(); // no more contacts
    RunUntilLanded();
    EXPECT_EQ(play.speed, base);
}

TEST_F(PadsAndFieldsTest, LeavingABounceWhileRisingEndsItsSlowMotion) {
    BouncePad* pad = AddBouncePad(2, 0, 0, EBounceDirection_Up);
    ForceField* field = AddForceField(2, 0, 3, 8, false);
    player->Bounce(pad, kDt);
    player->EnterForceField(field);
    // Exactly 256 above base, not 192: the slow motion of the bounce is given back before the
    // field's speed-up is added.
    EXPECT_EQ(play.speed, base + 256.0f);
    EXPECT_FALSE(player->IsBounceRising());
    player->ExitForceField(kDt);
    EXPECT_EQ(play.speed, base);
}

TEST_F(PadsAndFieldsTest, FieldPlacementSpritesAndEnd) {
    struct Case {
        int block, offsetX, width, offsetY;
        bool exitable;
        int endBlock;
    } cases[] = {
        {6, 0, 3, 8, false, 8},
        {20, 0, 3, 0, false, 22},
        {20, 2, 3, 0, true, 23},
        {20, 4, 1, 4, true, 21},
    };
    // The end block is the one holding the last point of the field. Three blocks from 20 end in
    // 22; shifted by half a block they reach into 23. One block shifted by a full block ends
    // exactly on the border after 21 and still counts as 21.
    for (const Case& c : cases) {
        ForceField* field = AddForceField(c.block, c.offsetX, c.width, c.offsetY, c.exitable);
        EXPECT_EQ(field->GetEndPosAtBlock(), c.endBlock);
        // The block position on screen is its centre, so half a block is taken off to get the left
        // edge.
        const float left = ground->GetBlockPosOnScreen(c.block) - 32.0f + 16.0f * c.offsetX;
        const float y = 256.0f + 16.0f * c.offsetY + 32.0f;
        EXPECT_EQ(field->GetPosition(), Vec2(left + 32.0f * c.width, y));
        EXPECT_EQ(field->GetCollisionRect(0), Rect(left, y - 16.0f, 64.0f * c.width, 32.0f));
        ASSERT_EQ(field->GetSprites().Count(), c.width);
        int i = 0;
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(
            c.exitable ? "forcefield_exitable.psd" : "forcefield.psd");
        for (Sprite* sprite : field->GetSprites()) {
            // Each sprite covers one block, so the centres lie 64 points apart, beginning 32
            // points inside the left edge.
            EXPECT_EQ(sprite->getPosition(), Vec2(left + 32.0f + 64.0f * i, y));
            EXPECT_EQ(sprite->getSpriteFrame(), frame);
            EXPECT_EQ(sprite->getLocalZOrder(), 5);
            ++i;
        }
    }
}

TEST_F(PadsAndFieldsTest, FieldSpritesGoBackToTheFieldsFreeList) {
    ForceField* field = AddForceField(6, 0, 3, 8, false);
    // Kept only to compare addresses after the second Setup, to tell a reused sprite from a new
    // one.
    Sprite* firstSprite = field->GetSprites().Head()->value;
    const size_t children = parent->getChildrenCount();
    field->Cleanup();
    EXPECT_EQ(parent->getChildrenCount(), children - 3);
    EXPECT_EQ(field->GetSprites().Count(), 0);
    field->Setup(parent, -2, 8, 0, 2, 0, true);
    EXPECT_EQ(field->GetSprites().Count(), 2);
    // Three sprites were taken from the parent and two put back, which leaves one child fewer than
    // at the start.
    EXPECT_EQ(parent->getChildrenCount(), children - 1);
    bool reused = false;
    for (Sprite* sprite : field->GetSprites())
        reused = reused || sprite == firstSprite;
    EXPECT_TRUE(reused);
}

TEST_F(PadsAndFieldsTest, FieldBreathesWhileAnEndIsOnScreen) {
    ForceField* field = AddForceField(6, 0, 3, 8, false);
    // The values fit steps of 38.25 down from 255, cut to whole numbers: 216.75, 178.5, 140.25.
    // The next step would pass half opacity, so it stops at 127.5, and the pulse turns upward to
    // 165.75.
    const int opacities[] = {216, 178, 140, 127, 165};
    for (int expected : opacities) {
        field->Tick(0.05f);
        for (Sprite* sprite : field->GetSprites())
            EXPECT_EQ(sprite->getOpacity(), expected);
    }
    // A long field whose ends are both off screen keeps its opacity.
    ForceField* wide = AddForceField(0, 0, 40, 8, false);
    // One block per frame at 60 frames per second, to bring the field's left end off screen
    // quickly.
    play.speed = 64.0f * 60.0f;
    ASSERT_GT(StepUntil([&] { return ground->GetFirstBlock() == 5; }), 0);
    const int opacity = wide->GetSprites().Head()->value->getOpacity();
    const float pulse = wide->GetPulseOpacity();
    // Stopping the world keeps both ends off screen during the three frames, so a changed opacity
    // could come only from the pulse.
    play.speed = 0.0f;
    Step(3);
    EXPECT_EQ(wide->GetPulseOpacity(), pulse);
    EXPECT_EQ(wide->GetSprites().Head()->value->getOpacity(), opacity);
}

TEST_F(PadsAndFieldsTest, EnteringAFieldSetsHeightAndSpeed) {
    struct Case {
        bool exitable;
        int offsetY;
        float speedUp;
    } cases[] = {{false, 8, 256.0f}, {true, 8, 128.0f}, {false, 4, 256.0f}};
    for (const Case& c : cases) {
        ForceField* field = AddForceField(2, 0, 3, c.offsetY, c.exitable);
        play.speed = base;
        // A camera offset left over from a jump. The floating height has to follow the lowered
        // ground: for offset 8 that is 256 - 12 + 128 + 32 = 404.
        play.groundOffsetY = 12.0f;
        player->EnterForceField(field);
        EXPECT_TRUE(player->IsInForceField());
        EXPECT_EQ(player->IsInExitableForceField(), c.exitable);
        EXPECT_EQ(player->GetForceField(), field);
        EXPECT_EQ(player->GetPositionY(), 256.0f - 12.0f + 16.0f * c.offsetY + 32.0f);
        EXPECT_EQ(play.speed, base + c.speedUp);
        EXPECT_EQ(
            player->GetLegsSprite()->getSpriteFrame(),
            SpriteFrameCache::getInstance()->getSpriteFrameByName("player_legs_inforcefield.psd"));
        player->ExitForceField(0.05f);
        EXPECT_EQ(play.speed, base);
        EXPECT_TRUE(player->IsFalling());
    }
}

TEST_F(PadsAndFieldsTest, TapLeavesAnExitableFieldOnly) {
    struct Case {
        bool exitable;
        bool leaves;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        player->Cleanup();
        player->Setup(parent, -1, false);
        player->Go();
        play.speed = base;
        ForceField* field = AddForceField(2, 0, 3, 8, c.exitable);
        player->EnterForceField(field);
        play.smallJumpRequested = true;
        play.bigJumpRequested = true;
        Tick(1);
        EXPECT_EQ(player->IsFalling(), c.leaves);
        // Leaving uses up both requests, so the tap does not also start a jump on landing. A field
        // that cannot be left keeps them pending.
        EXPECT_EQ(play.smallJumpRequested, !c.leaves);
        EXPECT_EQ(play.bigJumpRequested, !c.leaves);
        if (!c.leaves)
            continue;
        // The fall starts where it floated, at the game speed.
        EXPECT_EQ(play.speed, base);
        Tick(1);
        EXPECT_NEAR(player->GetHeightAboveGround(), 128.0f - 16.0f, 1e-3);
        EXPECT_EQ(player->GetForceField(), field);
        // 112 points are left to fall. At 16 points a tick that is seven ticks, so eight are
        // enough even if the fall does not speed up.
        Tick(8);
        EXPECT_TRUE(player->IsMoving());
        EXPECT_EQ(player->GetForceField(), nullptr);
        // The counter is not reset between the cases; the value is 1 because only the exitable
        // case gets this far.
        EXPECT_EQ(play.landings, 1);
    }
}

TEST_F(PadsAndFieldsTest, EndOfAFieldCatchesUpTheFallSinceThePlayerLeftIt) {
    ForceField* field = AddForceField(3, 0, 1, 8, false); // x 192 to 256 at first
    player->EnterForceField(field);
    play.speed = base + 256.0f; // 576: 28.8 points a tick
    for (int i = 0; i < 4; ++i) {
        // Only the ground and the field move. The player is not ticked, so the exit happens
        // exactly when the test calls it.
        ground->Tick(0.05f);
        field->Tick(0.05f);
    }
    // The field's right edge is at 140.8, the player's inner circle ends at 160 - 7.
    ASSERT_NEAR(field->GetCollisionRect(0).getMaxX(), 140.8f, 1e-3);
    // The step is needed to work out the share of the frame spent past the end: 12.2 / 28.8 is
    // about 0.42, so about 6.8 of a full tick's 16 points are fallen.
    player->ExitForceField(0.05f);
    EXPECT_EQ(play.speed, base);
    // 12.2 of the last 28.8 points were past the end: that share of the frame is fallen.
    EXPECT_NEAR(player->GetHeightAboveGround(), 128.0 - 12.2 / 28.8 * 0.05 * 320.0, 1e-3);
}

TEST_F(PadsAndFieldsTest, FieldEndingAtTheEndOfTheGround) {
    player->Cleanup();
    ground->Cleanup();
    StartLevel(20);
    player->Go();
    // Blocks 1 to 19 of 20, so the field's right edge and the end of the ground are the same
    // place.
    ForceField* field = AddForceField(1, 0, 19, 8, false); // reaches the last block
    player->EnterForceField(field);
    ASSERT_EQ(play.speed, base + 256.0f);
    // The ground stops at its end; the player runs off to the right through the field's end
    // while the field stands still.
    const int frames = StepUntil([&] {
        // The test answers the end of the ground itself. It does so in every further frame until
        // the exit, so repeated calls must let the player keep moving.
        if (play.endOfGroundCalls > 0)
            player->StartMovingOut();
        return !player->IsInForceField();
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(player->IsFalling());
    EXPECT_EQ(field->GetCollisionRect(0).getMaxX(), 1024.0f);
    EXPECT_EQ(play.speed, base);
    EXPECT_TRUE(std::isfinite(player->GetPositionY()));
    // The field did not move in the last frame, so there is no share of its movement to catch up,
    // and the fall starts at the full floating height.
    EXPECT_NEAR(player->GetHeightAboveGround(), 128.0f, 1e-3);
    RunUntilLanded();
}

TEST_F(PadsAndFieldsTest, JumpIntoAFieldAndFallOutAtItsEnd) {
    ForceField* field = AddForceField(4, 0, 4, 8, false);
    play.smallJumpRequested = true;
    ASSERT_GT(StepUntil([&] { return player->IsInForceField(); }, 120), 0);
    // 416 is the surface at 256 plus 128 for the offset plus 32 for the player, lowered by
    // whatever camera offset the jump had built up.
    EXPECT_EQ(player->GetPositionY(), 416.0f - play.groundOffsetY);
    EXPECT_EQ(play.speed, base + 256.0f);
    ASSERT_GT(StepUntil([&] { return player->IsFalling(); }, 120), 0);
    EXPECT_EQ(play.speed, base);
    // The field stays set during the fall and is cleared only on landing, so a non-null field does
    // not mean that the player is inside it.
    EXPECT_EQ(player->GetForceField(), field);
    RunUntilLanded();
    EXPECT_EQ(player->GetForceField(), nullptr);
    EXPECT_EQ(play.speed, base);
}

} // namespace
