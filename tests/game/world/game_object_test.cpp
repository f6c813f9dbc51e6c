/*
 * Pins the behaviour that world objects inherit from GameObject: positions, contact shapes,
 * rotation, timing and the way in and out of play. Nearly all cases drive a Probe, which records
 * the time steps it receives and lets the case choose its size, shapes and tick answer. Setup puts
 * a probe under the scheduler, Step runs frames, and the play world's paused flag and trashed list
 * steer or show the outcome. The last case runs real game objects with the sprite frame cache
 * emptied.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/bounce_pad.h"
#include "game/world/game_object.h"
#include "game/world/ground.h"
#include "game/world/player.h"
#include "game/world/star.h"

#include <cmath>

namespace {

// A bare object whose shapes, sprite and tick the cases choose.
class Probe : public GameObject {
public:
    static Probe* create() { return createAutoreleased<Probe>(); }
    // Records the step exactly as received, so a case can see what update did to it, then runs the
    // base tick. The base's own answer is dropped: alive alone decides what the caller hears.
    bool Tick(float dt) override {
        ticks.push_back(dt);
        GameObject::Tick(dt);
        return alive;
    }
    void GiveSprite(float w, float h) {
        m_pBaseSprite = CreateRetainedSprite();
        m_pBaseSprite->setContentSize(Size(w, h));
    }
    std::vector<float> ticks;
    bool alive = true;
};

class GameObjectTest : public WorldTest {
protected:
    Probe* MakeProbe() {
        Probe* probe = Probe::create();
        probe->retain();
        objects.push_back(probe);
        return probe;
    }
};

// The position is cut to whole points first and the offset is added after, so a fractional offset
// survives: -3.9 becomes -3, and adding 0.5 gives -2.5. The -0.5 row tells truncation from
// rounding down, which would give -1. The object's own position keeps its fraction.
TEST_F(GameObjectTest, SpriteSnapsToWholePointsByTruncation) {
    struct Case {
        Vec2 position;
        Vec2 offset;
        Vec2 sprite;
    } cases[] = {
        {{10.7f, 3.2f}, {0.0f, 2.0f}, {10.0f, 5.0f}},
        {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {{-3.9f, -1.1f}, {0.5f, 0.0f}, {-2.5f, -1.0f}},
    };
    Probe* probe = MakeProbe();
    probe->GiveSprite(10.0f, 10.0f);
    for (const Case& c : cases) {
        probe->SetSpriteRelativePosition(c.offset);
        probe->SetPosition(c.position);
        EXPECT_EQ(probe->GetBaseSprite()->getPositionX(), c.sprite.x) << c.position.x;
        EXPECT_EQ(probe->GetBaseSprite()->getPositionY(), c.sprite.y) << c.position.y;
        EXPECT_EQ(probe->GetPosition(), c.position);
    }
    // One axis at a time keeps the old position of the other axis.
    probe->SetPosition(1.0f, 2.0f);
    // Old y is still -1.1, stored when SetPosition(1, 2) replaced the last row's position. That
    // row's offset of 0.5 also still applies, so the sprite lands on 5 + 0.5.
    probe->SetPositionX(5.5f);
    EXPECT_EQ(probe->GetOldPosition(), Vec2(1.0f, -1.1f));
    EXPECT_EQ(probe->GetBaseSprite()->getPositionX(), 5.5f);
}

// Touching counts for two circles (distance 20 equals 10 + 10) and for two rectangles, but not for
// a circle against a rectangle, which must overlap. The corner row measures to the nearest corner:
// from (27, 27) to (20, 20) is about 9.9, inside the radius of 10.
TEST_F(GameObjectTest, ContactBoundaries) {
    enum Kind { CircleShape, RectShape, NoShape };
    struct Shape {
        Kind kind;
        Vec2 at;
        float a; // radius, or width
        float b; // height
    };
    struct Case {
        const char* name;
        Shape first, second;
        bool collide;
    } cases[] = {
        {"circles touching", {CircleShape, {0, 0}, 10, 0}, {CircleShape, {20, 0}, 10, 0}, true},
        {"circles apart", {CircleShape, {0, 0}, 10, 0}, {CircleShape, {20.01f, 0}, 10, 0}, false},
        {"circle touching rect edge",
         {CircleShape, {-10, 5}, 10, 0},
         {RectShape, {10, 10}, 20, 20},
         false},
        {"circle into rect",
         {CircleShape, {-9.99f, 5}, 10, 0},
         {RectShape, {10, 10}, 20, 20},
         true},
        {"rect touching circle",
         {RectShape, {10, 10}, 20, 20},
         {CircleShape, {30, 10}, 10, 0},
         false},
        {"circle near rect corner",
         {CircleShape, {27, 27}, 10, 0},
         {RectShape, {10, 10}, 20, 20},
         true},
        {"rects sharing an edge",
         {RectShape, {10, 10}, 20, 20},
         {RectShape, {30, 10}, 20, 20},
         true},
        {"rects sharing a corner",
         {RectShape, {10, 10}, 20, 20},
         {RectShape, {30, 30}, 20, 20},
         true},
        {"rects apart", {RectShape, {10, 10}, 20, 20}, {RectShape, {30.01f, 10}, 20, 20}, false},
        {"no shape on the same spot", {NoShape, {0, 0}, 0, 0}, {CircleShape, {0, 0}, 10, 0}, false},
    };
    for (const Case& c : cases) {
        Probe* objs[2] = {MakeProbe(), MakeProbe()};
        const Shape* shapes[2] = {&c.first, &c.second};
        for (int k = 0; k < 2; ++k) {
            if (shapes[k]->kind == CircleShape)
                objs[k]->SetupCollisionShapeCircle(shapes[k]->a, 0);
            else if (shapes[k]->kind == RectShape)
                objs[k]->SetupCollisionShapeRect(shapes[k]->a, shapes[k]->b, 0);
            objs[k]->SetPosition(shapes[k]->at);
        }
        EXPECT_EQ(objs[0]->IsCollidingWith(objs[1]), c.collide) << c.name;
        EXPECT_EQ(objs[1]->IsCollidingWith(objs[0]), c.collide) << c.name;
        // Against the other's bounding rectangle, a rectangle shape counts touching edges.
        if (shapes[1]->kind == RectShape) {
            EXPECT_EQ(objs[0]->IsCollidingWith(objs[1]->GetCollisionRect(0)), c.collide) << c.name;
        }
    }
}

TEST_F(GameObjectTest, ShapesAreCountedUpToTheFirstEmptySlot) {
    Probe* probe = MakeProbe();
    EXPECT_EQ(probe->GetCollisionShapesCount(), 0);
    probe->SetupCollisionShapeCircle(5.0f, 0);
    probe->SetupCollisionShapeRect(4.0f, 2.0f, 2);
    // Slot 2 is filled but slot 1 is empty, so the count stops at 1; filling slot 1 closes the gap
    // and gives 3.
    EXPECT_EQ(probe->GetCollisionShapesCount(), 1);
    probe->SetupCollisionShapeRect(6.0f, 8.0f, 1);
    EXPECT_EQ(probe->GetCollisionShapesCount(), 3);

    // Derived sizes: a circle's width is its diameter, a rectangle's radius is (w + h) / 2.
    EXPECT_EQ(probe->GetCollisionWidth(0), 10.0f);
    EXPECT_EQ(probe->GetCollisionRadius(1), 7.0f);
    probe->SetPosition(100.0f, 50.0f);
    probe->SetCollisionShapeCenterDelta(3.0f, -2.0f, 1);
    // The delta moves the centre to (103, 48), and taking off half the size gives the corner (100,
    // 44).
    EXPECT_EQ(probe->GetCollisionRect(1), Rect(100.0f, 44.0f, 6.0f, 8.0f));
    // A later slot can collide when slot 0 does not.
    Probe* other = MakeProbe();
    other->SetupCollisionShapeCircle(1.0f, 0);
    // This small circle reaches up to y 44.5, past slot 1's lower edge at 44. It is about 7.2 from
    // slot 0's centre, more than the radii's 5 + 1, and slot 2 starts at y 49, so slot 1 alone
    // makes the hit.
    other->SetPosition(103.0f, 43.5f);
    EXPECT_TRUE(probe->IsCollidingWith(other));
}

TEST_F(GameObjectTest, SpriteCentredPositionFollowsTheAnchor) {
    Probe* probe = MakeProbe();
    probe->GiveSprite(40.0f, 20.0f);
    probe->GetBaseSprite()->setScale(2.0f);
    probe->GetBaseSprite()->setAnchorPoint(Vec2(0.0f, 1.0f));
    probe->SetPosition(100.0f, 100.0f);
    // Scale 2 makes the sprite 80 by 40, and the anchor puts its top left corner at (100, 100).
    // The centre is then 40 right and 20 down, and the foot a full 40 down. The outer radius is
    // half the diagonal, while the inner one comes out as half the width.
    EXPECT_EQ(probe->GetSpriteCenteredPosition(), Vec2(140.0f, 80.0f));
    EXPECT_EQ(probe->GetFootPositionY(), 60.0f);
    EXPECT_FLOAT_EQ(probe->GetOuterRadius(), std::sqrt(40.0f * 40.0f + 20.0f * 20.0f));
    EXPECT_EQ(probe->GetInnerRadius(), 40.0f);
}

TEST_F(GameObjectTest, RotationWrapsIntoOneTurn) {
    struct Case {
        float rotation, speed, dt, expected;
    } cases[] = {
        {300.0f, 90.0f, 1.0f, 30.0f}, {270.0f, 90.0f, 1.0f, 0.0f},    {10.0f, -90.0f, 1.0f, 280.0f},
        {100.0f, 0.0f, 1.0f, 100.0f}, {0.0f, -200.0f, 0.05f, 350.0f},
    };
    Probe* probe = MakeProbe();
    for (const Case& c : cases) {
        probe->SetRotation(c.rotation);
        probe->SetRotationSpeed(c.speed);
        // Calls the base tick directly, so nothing is recorded and a full second passes where
        // update would cut it to 0.05. 300 + 90 wraps to 30, and 10 - 90 wraps up to 280.
        probe->GameObject::Tick(c.dt);
        EXPECT_FLOAT_EQ(probe->GetRotation(), c.expected) << c.rotation << " " << c.speed;
    }
}

TEST_F(GameObjectTest, FrameUpdateClampsPausesAndTrashes) {
    Probe* probe = MakeProbe();
    probe->Setup(parent, -2);
    probe->SetPosition(100.0f, 0.0f);

    probe->update(0.2f);
    probe->update(0.01f);
    ASSERT_EQ(probe->ticks.size(), 2u);
    EXPECT_EQ(probe->ticks[0], 0.05f);
    EXPECT_EQ(probe->ticks[1], 0.01f);

    play.paused = true;
    probe->update(kDt);
    EXPECT_EQ(probe->ticks.size(), 2u);
    play.paused = false;

    // Setup scheduled the update with the scheduler: a frame ticks it.
    Step();
    EXPECT_EQ(probe->ticks.size(), 3u);

    // A tick that answers false moves the object to trash, once.
    probe->alive = false;
    // This fourth tick is still recorded, since Probe stores the step before it answers; that is
    // why the final count is 4, not 3.
    Step();
    ASSERT_EQ(play.trashed.size(), 1u);
    EXPECT_TRUE(probe->IsInTrash());
    probe->MoveToTrash();
    EXPECT_EQ(play.trashed.size(), 1u);
    // Trashed objects are cleaned up: no more ticks.
    Step();
    EXPECT_EQ(probe->ticks.size(), 4u);
}

TEST_F(GameObjectTest, ObjectScrolledOutOnTheLeftIsTrashed) {
    struct Case {
        float rightEdge;
        bool trashed;
    } cases[] = {{-0.01f, true}, {0.0f, false}, {5.0f, false}};
    for (const Case& c : cases) {
        Probe* probe = MakeProbe();
        probe->GiveSprite(20.0f, 10.0f);
        probe->Setup(parent, -2);
        // Centre anchor: the right edge is x + w / 2.
        probe->SetPosition(c.rightEdge - 10.0f, 0.0f);
        // The trashed list grows across rows, so each row compares against its own starting size.
        // The probe's alive stays true, so the edge and not the tick's answer trashes it; an edge
        // exactly at 0 stays in play.
        const size_t before = play.trashed.size();
        Step();
        EXPECT_EQ(play.trashed.size() - before, c.trashed ? 1u : 0u) << c.rightEdge;
    }
}

TEST_F(GameObjectTest, SetupAndCleanupMoveTheObjectInAndOutOfPlay) {
    Probe* probe = MakeProbe();
    probe->GiveSprite(10.0f, 10.0f);
    parent->addChild(probe->GetBaseSprite());
    EXPECT_TRUE(probe->IsInTrash());
    // Non-zero values here let the checks after Setup prove that it resets the spin.
    probe->SetRotationSpeed(30.0f);
    probe->SetRotation(45.0f);
    probe->Setup(parent, -2);
    EXPECT_FALSE(probe->IsInTrash());
    EXPECT_EQ(probe->GetRotation(), 0.0f);
    EXPECT_EQ(probe->GetRotationSpeed(), 0.0f);
    EXPECT_EQ(probe->GetBaseSprite()->getRotation(), 0.0f);
    probe->Cleanup();
    EXPECT_TRUE(probe->IsInTrash());
    EXPECT_EQ(probe->GetBaseSprite()->getParent(), nullptr);
    EXPECT_EQ(probe->GetParentNode(), nullptr);
    Step();
    EXPECT_TRUE(probe->ticks.empty());
    // Setup without an update schedule.
    probe->Setup(parent, NoUpdateSchedule);
    Step();
    EXPECT_TRUE(probe->ticks.empty());
}

} // namespace

namespace {

TEST_F(GameObjectTest, MissingArtLeavesEmptySpritesAndNothingBreaks) {
    // Emptied before the objects are created, so neither creation nor Setup can find a frame
    // there.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    Player* bare = Player::create();
    Star* star = Star::create();
    BouncePad* pad = BouncePad::create();
    for (GameObject* object : {static_cast<GameObject*>(bare), static_cast<GameObject*>(star),
                               static_cast<GameObject*>(pad)}) {
        object->retain();
        objects.push_back(object);
    }
    StartLevel(50);
    bare->Setup(parent, -1, false);
    star->Setup(parent, -2, 4, 0);
    pad->Setup(parent, -2, 6, 0, 0);
    bare->Go();
    play.smallJumpRequested = true;
    Step(120);
    // Sizes taken from art fall to zero, but the game logic still runs: the requested jump is
    // counted once in 120 frames.
    EXPECT_EQ(bare->GetSizeX(), 0.0f);
    EXPECT_EQ(star->GetSizeY(), 0.0f);
    EXPECT_EQ(pad->GetCollisionHeight(0), 0.0f);
    EXPECT_EQ(bare->GetLegsSprite()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(play.smallJumps, 1);
}

} // namespace
