/*
 * Checks the player's own movement and looks: jump arcs, landings, crashes, faces, legs and the
 * running bob. A test usually sets a request flag on the shared play object, ticks the player, and
 * then reads both the player and the counters and ground offset it wrote back to play. The tick
 * that takes a request starts the jump without moving along it, so many tests spend one extra tick
 * or step before they count. Fixed steps of 0.05 s give exact positions, while Step runs ordinary
 * frames for the tests that count them.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <cmath>
#include <cstdlib>

namespace {

using State = Player::EState;
using Emotion = Player::EEmotionState;

class PlayerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        StartLevel(400);
        player->Go();
    }
    // Player and ground are cleaned up before the level is started again, and Go comes last
    // because it needs a player that is set up. The holes are block indices.
    void Restart(int length, const std::vector<int>& holes = {}) {
        player->Cleanup();
        ground->Cleanup();
        StartLevel(length, holes);
        player->Go();
    }
    // Ticks the player alone by a fixed step, bypassing the frame clamp.
    void Tick(int n, float dt = 0.05f) {
        // At the fixture's 320 points per second a default step is 16 points, so a small jump of
        // 384 points takes 24 ticks and a big one of 576 takes 36.
        for (int i = 0; i < n; ++i)
            player->Tick(dt);
    }
    bool BodyShows(const char* frame) const {
        // Compares frame pointers, so it holds only when the sprite shows the very frame object
        // stored in the cache.
        return player->GetBaseSprite()->getSpriteFrame() ==
               SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
};

TEST_F(PlayerTest, StandsOnTheGroundAtTwoAndAHalfBlocks) {
    // 2.5 blocks of 64 points are 160, and the centre stands 32 above the surface. The collision
    // circle is 4 points smaller than that, so it does not reach the ground.
    EXPECT_EQ(player->GetPosition(), Vec2(160.0f, 256.0f + 32.0f));
    EXPECT_EQ(player->GetCollisionRadius(0), 28.0f);
    EXPECT_EQ(player->GetCollisionCenter(0), player->GetPosition());
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->GetLegsSprite()->getParent(), parent);
    EXPECT_EQ(player->GetLegsSprite()->getLocalZOrder(), 8);
    EXPECT_EQ(player->GetBaseSprite()->getLocalZOrder(), 9);
}

TEST_F(PlayerTest, ArcsAtFixedProgress) {
    struct Case {
        bool big;
        int ticks; // of 16 points each at 320 points per second
        float fraction;
    } cases[] = {
        {false, 6, 0.25f}, {false, 12, 0.5f}, {false, 18, 0.75f},
        {true, 9, 0.25f},  {true, 18, 0.5f},  {true, 27, 0.75f},
    };
    // Six ticks of 16 points are 96 of 384, a quarter of the small jump; nine are 144 of 576, a
    // quarter of the big one.
    for (const Case& c : cases) {
        Restart(400);
        (c.big ? play.bigJumpRequested : play.smallJumpRequested) = true;
        Tick(1); // consumes the request
        ASSERT_EQ(player->GetState(), c.big ? State::JumpBig : State::JumpSmall);
        Tick(c.ticks);
        const float height = c.big ? 288.0f : 192.0f;
        // The arc is half a sine wave over the length of the jump. At a quarter the angle is 135
        // degrees, so a small jump is at 192 * 0.707, about 135.8 points.
        const double expected = height * std::sin((180.0 - c.fraction * 180.0) * M_PI / 180.0);
        EXPECT_NEAR(player->GetHeightAboveGround(), expected, 1e-3) << c.big << c.fraction;
        // The body turns exactly once per jump, whatever its length.
        EXPECT_FLOAT_EQ(player->GetRotation(), c.fraction * 360.0f);
        // The world drops by three eighths of the height.
        EXPECT_NEAR(play.groundOffsetY, expected * 3.0 / 8.0, 1e-3);
        // On screen the player rises by only five eighths of the height, since the ground sinks by
        // the other three eighths.
        EXPECT_NEAR(player->GetPositionY(), 256.0 - expected * 3.0 / 8.0 + 32.0 + expected, 1e-3);
    }
}

TEST_F(PlayerTest, ApexHeightAndCameraOffset) {
    struct Case {
        bool big;
        int ticks;
        float height, offset;
    } cases[] = {{false, 12, 192.0f, 72.0f}, {true, 18, 288.0f, 108.0f}};
    for (const Case& c : cases) {
        Restart(400);
        (c.big ? play.bigJumpRequested : play.smallJumpRequested) = true;
        // One tick to take the request, then half the length. The offsets are three eighths of the
        // apex: 72 of 192 and 108 of 288.
        Tick(1 + c.ticks);
        EXPECT_FLOAT_EQ(player->GetHeightAboveGround(), c.height);
        EXPECT_FLOAT_EQ(play.groundOffsetY, c.offset);
    }
}

TEST_F(PlayerTest, JumpLengthInFramesAtLevelSpeeds) {
    struct Case {
        float speed;
        bool big;
        int frames;
    } cases[] = {
        {326.4f, false, 71}, {326.4f, true, 106}, // world 1, level 1
        {358.4f, false, 65}, {358.4f, true, 97},  // world 2, level 1
        {518.4f, false, 45}, {518.4f, true, 67},  // world 3, level 21
    };
    for (const Case& c : cases) {
        Restart(2000);
        play.speed = c.speed;
        play.landings = 0;
        (c.big ? play.bigJumpRequested : play.smallJumpRequested) = true;
        // Takes the request without moving, so the count that follows covers only the flight. At
        // 326.4 a frame is 5.44 points, and 384 / 5.44 = 70.6 makes 71 frames.
        Step();
        ASSERT_TRUE(player->IsJumping());
        EXPECT_EQ(StepUntil([&] { return player->IsMoving(); }), c.frames) << c.speed << c.big;
        EXPECT_EQ(play.landings, 1);
        EXPECT_EQ(play.groundOffsetY, 0.0f);
        EXPECT_EQ(player->GetPositionY(), 288.0f);
        EXPECT_EQ(player->GetRotation(), 0.0f);
    }
}

TEST_F(PlayerTest, RequestInTheAirStartsTheNextJumpOnTouchdownWithTheLeftover) {
    play.speed = 326.4f;
    play.smallJumpRequested = true;
    Tick(1);
    // 23 ticks of 16.32 points make 375.36, just short of the 384 at which the small jump ends.
    Tick(23);
    ASSERT_TRUE(player->IsJumping());
    const float before = player->GetJumpProgress();
    play.bigJumpRequested = true;
    Tick(1);
    EXPECT_EQ(player->GetState(), State::JumpBig);
    EXPECT_EQ(play.landings, 1);
    EXPECT_EQ(play.bigJumps, 1);
    EXPECT_FALSE(play.bigJumpRequested);
    EXPECT_EQ(player->GetJumpLength(), 576.0f);
    const float step = 0.05f * 326.4f;
    // The last tick reaches 391.68. The 7.68 points past the end of the small jump are carried
    // into the big one, so no distance is lost on touchdown.
    EXPECT_NEAR(player->GetJumpProgress(), before + step - 384.0f, 1e-3);
    EXPECT_GT(player->GetHeightAboveGround(), 0.0f);
}

TEST_F(PlayerTest, SmallRequestWinsAndTheBigOneWaitsForTouchdown) {
    play.smallJumpRequested = true;
    play.bigJumpRequested = true;
    Step();
    EXPECT_EQ(player->GetState(), State::JumpSmall);
    EXPECT_EQ(play.smallJumps, 1);
    // The small jump leaves the other flag untouched, and that flag serves as the queue for the
    // next jump.
    EXPECT_TRUE(play.bigJumpRequested);
    // The big jump starts in the frame of the touchdown: Moving is never seen between.
    EXPECT_GT(StepUntil([&] { return player->GetState() != State::JumpSmall; }), 0);
    EXPECT_EQ(player->GetState(), State::JumpBig);
    EXPECT_EQ(play.bigJumps, 1);
    EXPECT_EQ(play.landings, 1);
}

TEST_F(PlayerTest, TouchdownOverAHoleStartsNoJump) {
    Restart(400, {2}); // block 2 lies under the player (x = 160)
    play.smallJumpRequested = true;
    Tick(1);
    play.bigJumpRequested = true;
    // The 24th tick ends the jump exactly over the hole. Landing there returns to the running
    // state, but the request stays pending because there is no ground to jump from.
    Tick(24);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(play.bigJumps, 0);
    EXPECT_TRUE(play.bigJumpRequested);
    // The play layer then lets it fall out at the game speed.
    player->StartFallingOut();
    Tick(2);
    EXPECT_TRUE(player->IsFallingOut());
    EXPECT_EQ(player->GetPositionY(), 288.0f - 32.0f);
}

TEST_F(PlayerTest, CrashFallsAtTwiceTheSpeedAndFailsOnTouchdown) {
    play.smallJumpRequested = true;
    Tick(1 + 12); // apex, 192 above the surface
    player->CollidedWithObstacle();
    EXPECT_TRUE(player->IsCollided());
    EXPECT_TRUE(BodyShows("player_collided.psd"));
    EXPECT_EQ(player->GetRotation(), 0.0f);
    // Twice 16 points a tick takes 160 off the 192, so 32 are left and the level has not failed
    // yet. The sixth tick reaches the ground.
    Tick(5); // 32 points a tick
    EXPECT_TRUE(player->IsCollided());
    EXPECT_NEAR(player->GetHeightAboveGround(), 32.0f, 1e-3);
    EXPECT_EQ(play.levelFailedCalls, 0);
    Tick(1);
    EXPECT_TRUE(player->IsLevelFailed());
    EXPECT_EQ(play.levelFailedCalls, 1);
    EXPECT_EQ(play.groundOffsetY, 0.0f);
    EXPECT_EQ(player->GetPositionY(), 288.0f);
    // Further ticks after the failure must not report it again.
    Tick(3);
    EXPECT_EQ(play.levelFailedCalls, 1);
}

TEST_F(PlayerTest, CrashOnTheGroundFailsInTheNextTick) {
    player->CollidedWithObstacle();
    Step();
    EXPECT_TRUE(player->IsLevelFailed());
    EXPECT_EQ(play.levelFailedCalls, 1);
    // The body rests at the top of its bob, the same place as after a normal landing.
    EXPECT_EQ(player->GetSpriteRelativePosition().y, 4.0f);
}

TEST_F(PlayerTest, FaceFollowsTheAttemptCount) {
    struct Case {
        int attempt;
        Emotion face;
    } cases[] = {
        {2, Emotion::Standard},
        {3, Emotion::Standard},
        {4, Emotion::Beated},
        {6, Emotion::Beated},
        {7, Emotion::Tired},
        {9, Emotion::Tired},
        {10, Emotion::TiredAndBeated},
        {12, Emotion::TiredAndBeated},
        {13, Emotion::TiredAndBeated2},
        {40, Emotion::TiredAndBeated2},
    };
    int attempt = 1;
    // The counter runs on through all cases, so they have to stay in rising order. They begin at
    // the second attempt because the face of a first attempt is partly a matter of chance.
    for (const Case& c : cases) {
        while (attempt < c.attempt) {
            player->Cleanup();
            // The last argument marks a retry: true raises the attempt count, false sets it back
            // to 1.
            player->Setup(parent, -1, true);
            ++attempt;
        }
        EXPECT_EQ(player->GetAttempts(), c.attempt);
        EXPECT_EQ(player->GetBaseEmotion(), c.face) << c.attempt;
        EXPECT_EQ(player->GetEmotion(), c.face);
        EXPECT_TRUE(BodyShows(Player::GetEmotionFrameName(c.face)));
    }
    // A new level starts the count anew.
    player->Cleanup();
    player->Setup(parent, -1, false);
    EXPECT_EQ(player->GetAttempts(), 1);
}

TEST_F(PlayerTest, HappyFaceChanceGrowsWithCompletedLevelsUpToSixtyPercent) {
    struct Case {
        int levelsCompleted;
        bool retriedLastLevel; // completed it at the third attempt
        double low, high;
    } cases[] = {
        {0, false, 0.20, 0.28},  // r < 25 for r in 1..100: 24 %
        {3, false, 0.35, 0.43},  // 40 %
        {20, false, 0.55, 0.63}, // capped at 60: 59 %
        {20, true, 0.0, 0.0},
    };
    // A fixed seed for the drand48 family, so the draws are the same in each run.
    srand48(7);
    for (const Case& c : cases) {
        // A new player per case, so that completed levels do not add up from one case to the next.
        Player* fresh = Player::create();
        fresh->Setup(parent, -1, false);
        for (int i = 0; i < c.levelsCompleted; ++i)
            fresh->LevelComplete();
        if (c.retriedLastLevel) {
            fresh->Cleanup();
            fresh->Setup(parent, -1, true);
            fresh->Cleanup();
            // The first Setup and these two retries make three attempts by the time the level is
            // completed.
            fresh->Setup(parent, -1, true);
            fresh->LevelComplete();
            EXPECT_EQ(fresh->GetAttemptsAtLastCompletion(), 3);
        }
        int happy = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            fresh->Cleanup();
            // Each draw is the first attempt at a new level. The attempts at the last completion
            // survive this reset, which is why the retried case gives no happy face in any of the
            // 4000 draws.
            fresh->Setup(parent, -1, false);
            happy += fresh->GetBaseEmotion() == Emotion::Happy;
        }
        const double share = static_cast<double>(happy) / draws;
        // The standard deviation of a share over 4000 draws is below 0.008, so the bounds, about
        // 0.04 to either side, leave room for chance but not for a wrong threshold.
        EXPECT_GE(share, c.low) << c.levelsCompleted;
        EXPECT_LE(share, c.high) << c.levelsCompleted;
        fresh->Cleanup();
    }
}

TEST_F(PlayerTest, HiSpeedFaceAndBack) {
    player->EnterHiSpeed();
    EXPECT_TRUE(BodyShows("player_hispeed.psd"));
    player->EnterLowSpeed();
    // Low speed entered during high speed hands the face back to high speed when it ends, not to
    // the base face.
    player->ExitLowSpeed();
    EXPECT_TRUE(BodyShows("player_hispeed.psd"));
    player->ExitHiSpeed();
    EXPECT_TRUE(BodyShows(Player::GetEmotionFrameName(player->GetBaseEmotion())));
    EXPECT_FALSE(player->IsHiSpeed());
}

TEST_F(PlayerTest, RunningLegsKeepTheirAnimationWhenTheStateIsEnteredAgain) {
    Sprite* legs = player->GetLegsSprite();
    ASSERT_EQ(legs->getNumberOfRunningActions(), 1u);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Four running frames of 0.075 s each.
    Step(4);
    EXPECT_EQ(legs->getSpriteFrame(), cache->getSpriteFrameByName("player_move_legs1.psd"));
    Step(1);
    EXPECT_EQ(legs->getSpriteFrame(), cache->getSpriteFrameByName("player_move_legs2.psd"));
    player->Go();
    // Calling Go while already running must neither add a second animation nor drop the current
    // one.
    EXPECT_EQ(legs->getNumberOfRunningActions(), 1u);
    // A jump swaps the animation for the jump pose.
    play.smallJumpRequested = true;
    Step();
    EXPECT_EQ(legs->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(legs->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("player_jump_legs.psd"));
}

TEST_F(PlayerTest, BodyBobsOverTheLegs) {
    // 4 points of amplitude at 80 points per second: one 0.05 s tick spans the whole range.
    const float expected[] = {4.0f, 0.0f, -4.0f, 0.0f, 4.0f};
    // A tick moves the body by 4 points, from 0 up to 4, back through 0 down to -4 and up again.
    // Only the body's sprite follows; the legs stay at the player's own height.
    for (float y : expected) {
        Tick(1);
        EXPECT_FLOAT_EQ(player->GetSpriteRelativePosition().y, y);
        EXPECT_EQ(player->GetBaseSprite()->getPositionY(), 288.0f + y);
        EXPECT_EQ(player->GetLegsSprite()->getPositionY(), 288.0f);
    }
    // Landing puts the body at the top of its bob, heading down.
    play.smallJumpRequested = true;
    Tick(1);
    // The bob is switched off in the air, so the body sits exactly on the player's position.
    EXPECT_EQ(player->GetSpriteRelativePosition().y, 0.0f);
    Tick(24);
    ASSERT_TRUE(player->IsMoving());
    EXPECT_EQ(player->GetSpriteRelativePosition().y, 4.0f);
    // A step down to 0 proves the direction. Without the turn at the top, the body would try to go
    // on upward.
    Tick(1);
    EXPECT_FLOAT_EQ(player->GetSpriteRelativePosition().y, 0.0f);
}

TEST_F(PlayerTest, MovesOutToTheRightAfterTheEndOfTheGround) {
    player->StartMovingOut();
    Tick(2);
    EXPECT_FLOAT_EQ(player->GetPositionX(), 160.0f + 32.0f);
    // A crashed player stays where it is.
    player->CollidedWithObstacle();
    Tick(2);
    EXPECT_FLOAT_EQ(player->GetPositionX(), 160.0f + 32.0f);
}

TEST_F(PlayerTest, LevelCompleteCounts) {
    player->Cleanup();
    // A retry of the level the fixture started, so completion is recorded with two attempts.
    player->Setup(parent, -1, true);
    player->LevelComplete();
    EXPECT_EQ(player->GetLevelsCompleted(), 1);
    EXPECT_EQ(player->GetAttemptsAtLastCompletion(), 2);
}

TEST_F(PlayerTest, PausedGameFreezesThePlayer) {
    play.smallJumpRequested = true;
    play.paused = true;
    Step(3);
    EXPECT_TRUE(player->IsMoving());
    // A paused tick leaves the request alone, so a tap made before or during the pause still
    // counts on the first frame after it.
    EXPECT_TRUE(play.smallJumpRequested);
    play.paused = false;
    Step();
    EXPECT_TRUE(player->IsJumping());
}

} // namespace

namespace {

TEST_F(PlayerTest, LandingWithNoFallThisFrameStartsTheJumpWithoutAStep) {
    // Falling from a field while already below the surface, with the world standing still:
    // the share of the frame left after touchdown is 0 / 0. The requested jump starts and
    // takes no step.
    ForceField* field = ForceField::create();
    // The list holds a plain pointer, so the field gets its own reference to stay alive while it
    // is listed.
    field->retain();
    objects.push_back(field);
    field->Setup(parent, -2, 2, 0, 3, 0, true);
    // Set before entering, so that the field's speed-up is added to zero and leaving brings the
    // speed back to exactly zero.
    play.speed = 0.0f;
    player->EnterForceField(field);
    // Offset 0 puts the player at standing height, 288. Ten points less places it below the
    // surface before the fall begins.
    player->SetPositionY(player->GetPositionY() - 10.0f);
    player->ExitForceField(0.05f);
    ASSERT_EQ(play.speed, 0.0f);
    ASSERT_TRUE(player->IsFalling());
    play.smallJumpRequested = true;
    Tick(1);
    EXPECT_EQ(player->GetState(), State::JumpSmall);
    EXPECT_EQ(player->GetJumpProgress(), 0.0f);
    // The height is corrected to 288 on touchdown even though the new jump takes no step. A NaN
    // share would fail both this check and the one on the progress.
    EXPECT_EQ(player->GetPositionY(), 288.0f);
}

} // namespace

namespace {

TEST_F(PlayerTest, PausingHoldsTheRunningLegs) {
    Sprite* legs = player->GetLegsSprite();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    Step(1);
    player->OnGamePaused(true);
    // Ten frames are 0.167 s, enough to pass two pictures if the animation were still running.
    Step(10);
    EXPECT_EQ(legs->getSpriteFrame(), cache->getSpriteFrameByName("player_move_legs1.psd"));
    player->OnGamePaused(false);
    // One frame before the pause and four after it make 0.083 s of animation, just past the first
    // picture. The time run before the pause therefore has to be kept.
    Step(4);
    EXPECT_EQ(legs->getSpriteFrame(), cache->getSpriteFrameByName("player_move_legs2.psd"));
}

} // namespace
