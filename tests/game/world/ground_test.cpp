#include "tests/game/world/world_fixture.h"

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <vector>

namespace {

using GroundTest = WorldTest;

struct BlockSprite {
    bool visible;
    float x;
};

std::vector<BlockSprite> Blocks(const Ground* ground) {
    std::vector<BlockSprite> out;
    for (Sprite* sprite : ground->GetBlockSprites())
        out.push_back({sprite->isVisible(), sprite->getPositionX()});
    return out;
}

TEST_F(GroundTest, StartsWithBlockZeroAtTheLeftEdge) {
    StartLevel(100);
    EXPECT_EQ(ground->GetBlockSpriteCount(), 17);
    EXPECT_EQ(ground->GetFirstBlock(), 0);
    EXPECT_EQ(ground->GetBlockPosOnScreen(0), 32.0f);
    EXPECT_EQ(ground->GetBlockPosOnScreen(20), 32.0f + 20 * 64.0f);
    const std::vector<BlockSprite> blocks = Blocks(ground);
    ASSERT_EQ(blocks.size(), 17u);
    // Sixteen blocks fill the screen; the seventeenth waits just past the right edge.
    for (int i = 0; i < 17; ++i) {
        EXPECT_TRUE(blocks[i].visible) << i;
        EXPECT_EQ(blocks[i].x, 32.0f + 64.0f * i);
    }
    // Tops on the ground surface, world 1 art.
    Sprite* first = ground->GetBlockSprites().Head()->value;
    EXPECT_EQ(first->getPositionY(), Surface() - 32.0f);
    EXPECT_EQ(first->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("block01.psd"));
}

TEST_F(GroundTest, BlockAtPosition) {
    StartLevel(100);
    struct Case {
        float x;
        int block;
    } cases[] = {
        {0.0f, -1},  {0.01f, 0},  {64.0f, 0},   {64.01f, 1},
        {448.0f, 6}, {256.0f, 3}, {256.01f, 4}, {1024.0f, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ground->GetBlockAtPos(c.x), c.block) << c.x;
    // The boundary between blocks 3 and 4 belongs to 3.
    EXPECT_EQ(ground->GetBlockAtPos(ground->GetBlockPosOnScreen(3) + 32.0f), 3);
}

TEST_F(GroundTest, HolesAreHiddenAndReportedOnlyWhileVisible) {
    StartLevel(100, {5, 17, 55, 56, 57});
    std::vector<BlockSprite> blocks = Blocks(ground);
    EXPECT_FALSE(blocks[5].visible);
    EXPECT_TRUE(blocks[4].visible);
    EXPECT_TRUE(blocks[6].visible);
    EXPECT_TRUE(ground->IsHoleBelow(5));
    EXPECT_TRUE(ground->IsHoleBelow(17)); // the last visible block
    EXPECT_FALSE(ground->IsHoleBelow(4));
    EXPECT_FALSE(ground->IsHoleBelow(55)); // not on screen yet

    // Scroll until block 50 is the first one: 55..57 are on screen, 5 and 17 gone.
    play.speed = 64.0f * 60.0f; // one block per frame
    ASSERT_GT(StepUntil([&] { return ground->GetFirstBlock() == 50; }), 0);
    blocks = Blocks(ground);
    for (int b = 50; b <= 66; ++b) {
        const bool hole = b >= 55 && b <= 57;
        EXPECT_EQ(ground->IsHoleBelow(b), hole) << b;
        EXPECT_EQ(blocks[b - 50].visible, !hole) << b;
    }
    EXPECT_FALSE(ground->IsHoleBelow(58));
    EXPECT_FALSE(ground->IsHoleBelow(17));
}

TEST_F(GroundTest, HoleBelowAtBlockEdges) {
    StartLevel(100, {3});
    const float centre = ground->GetBlockPosOnScreen(3);
    struct Case {
        float x;
        bool hole;
    } cases[] = {
        {centre, true},          {centre + 32.0f, true},   {centre - 31.99f, true},
        {centre - 32.0f, false}, {centre + 32.01f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ground->IsHoleBelow(c.x), c.hole) << c.x - centre;
}

TEST_F(GroundTest, OneBlockRetiresPerTickHoweverFastItScrolls) {
    StartLevel(100);
    play.speed = 3.0f * 64.0f / 0.05f; // three blocks in one 50 ms step
    ground->Tick(0.05f);
    EXPECT_EQ(ground->GetFirstBlock(), 1);
    EXPECT_EQ(play.blocksDone, 1);
    EXPECT_FLOAT_EQ(ground->GetFirstBlockX(), 32.0f - 192.0f + 64.0f);
    play.speed = 0.0f;
    ground->Tick(0.05f);
    EXPECT_EQ(ground->GetFirstBlock(), 2);
    EXPECT_EQ(play.blocksDone, 2);
    // Block 2's right edge is now exactly on the left edge of the screen: it stays.
    ground->Tick(0.05f);
    EXPECT_EQ(ground->GetFirstBlock(), 2);
    EXPECT_EQ(ground->GetFirstBlockX(), -32.0f);
}

TEST_F(GroundTest, EndOfGroundHoldsTheLastBlockOnTheRightEdge) {
    StartLevel(20);
    // The last block's right edge starts at 1280 and reaches 1024 after 256 points.
    const int frames = StepUntil([&] { return ground->IsEndReached(); });
    // 48 frames scroll 256 points at 320 points per second; the end needs a little more.
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 49);
    EXPECT_EQ(play.endOfGroundCalls, 1);
    EXPECT_EQ(ground->GetBlockPosOnScreen(19) + 32.0f, 1024.0f);
    const int firstBlock = ground->GetFirstBlock();
    const float firstBlockX = ground->GetFirstBlockX();
    Step(10);
    EXPECT_EQ(play.endOfGroundCalls, 11);
    EXPECT_EQ(ground->GetFirstBlock(), firstBlock);
    EXPECT_EQ(ground->GetFirstBlockX(), firstBlockX);
    // Standing still, the end is not reported again.
    play.speed = 0.0f;
    Step(3);
    EXPECT_EQ(play.endOfGroundCalls, 11);
    EXPECT_EQ(ground->GetFirstBlockX(), firstBlockX);
}

TEST_F(GroundTest, ScrollRunsEvenlyToTheEndOfTheGround) {
    // 26 blocks: the ground stops after 10 blocks of scroll (640 points at 320 per second).
    StartLevel(26);
    EXPECT_EQ(ground->GetScrollLength(), 640.0f);
    EXPECT_EQ(ground->GetScrolled(), 0.0f);
    Step(30);
    EXPECT_NEAR(ground->GetScrolled(), 160.0f, 1.0f);
    Step(30);
    EXPECT_NEAR(ground->GetScrolled(), 320.0f, 1.0f);
    StepUntil([&] { return ground->IsEndReached(); });
    EXPECT_FLOAT_EQ(ground->GetScrolled(), 640.0f) << "the end is where the scroll stops";
    Step(5);
    EXPECT_FLOAT_EQ(ground->GetScrolled(), 640.0f);
    // A level shorter than the screen has nothing to scroll.
    StartLevel(10);
    EXPECT_EQ(ground->GetScrollLength(), 0.0f);
}

TEST_F(GroundTest, LevelOfLengthZeroEndsOnTheFirstTick) {
    StartLevel(0);
    Step();
    EXPECT_TRUE(ground->IsEndReached());
    EXPECT_EQ(play.endOfGroundCalls, 1);
}

TEST_F(GroundTest, FollowsTheGroundOffset) {
    StartLevel(100);
    play.groundOffsetY = 40.0f;
    Step();
    for (Sprite* sprite : ground->GetBlockSprites())
        EXPECT_EQ(sprite->getPositionY(), 256.0f - 40.0f - 32.0f);
}

TEST_F(GroundTest, CleanupEmptiesHolesAndForgetsTheirIndices) {
    StartLevel(100, {2, 4});
    ASSERT_TRUE(ground->IsHoleBelow(4));
    ground->Cleanup();
    EXPECT_TRUE(ground->GetHoles().empty());
    EXPECT_EQ(ground->GetFirstVisibleHole(), -1);
    EXPECT_EQ(ground->GetLastVisibleHole(), -1);
    EXPECT_FALSE(ground->IsHoleBelow(2));
    EXPECT_FALSE(ground->IsHoleBelow(4));
    for (Sprite* sprite : ground->GetBlockSprites())
        EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 2u); // the player's sprites only

    // The next level reuses the same sprites, with the world's art.
    std::vector<Sprite*> before;
    player->Cleanup();
    play.world = 2;
    StartLevel(30, {7});
    for (Sprite* sprite : ground->GetBlockSprites())
        before.push_back(sprite);
    EXPECT_EQ(before.size(), 17u);
    EXPECT_EQ(before[0]->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("block03.psd"));
    EXPECT_TRUE(ground->IsHoleBelow(7));
    EXPECT_FALSE(ground->IsHoleBelow(4));
}

TEST_F(GroundTest, RightSideOfAHole) {
    StartLevel(100, {3, 4});
    // The far wall of the hole is block 5's square of air: x from 320 to 384, y from 256.
    struct Case {
        float x, y, radius;
        bool hit;
    } cases[] = {
        {250.0f, 250.0f, 28.0f, false}, // over the hole, clear of the wall
        {300.0f, 240.0f, 28.0f, true},  // the wall is within reach through the corner
        {292.0f, 256.0f, 28.0f, false}, // exactly touching the wall
        {293.0f, 256.0f, 28.0f, true},
        {300.0f, 200.0f, 28.0f, false}, // below the surface: the square is above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ground->IsCollidingWithGroundAtRightSide(c.x, c.y, c.radius), c.hit)
            << c.x << "," << c.y;
}

} // namespace
