/*
 * Drives frame animations by hand, feeding time steps to an action and asking which frame the
 * sprite shows afterwards. The fixture cuts four 16x16 frames and a smaller idle frame from one
 * sheet; sprites start on the idle frame, so an untouched sprite can be told from an animated one.
 * No scene or scheduler is involved: startWithTarget has to come first, and time then passes only
 * through step.
 */
#include "engine/action/animation.h"
#include "engine/action/composite_actions.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "tests/engine/texture_fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Texture2D* sheet = Texture2D::createWithImage(solidImage(64, 16, Color4B::WHITE));
        for (int i = 0; i < 4; ++i)
            m_frames.push_back(SpriteFrame::createWithTexture(sheet, Rect(i * 16.0f, 0, 16, 16)));
        // The idle rect shares its texture and origin with frame 0 and differs in size alone, so
        // matching frames by texture or origin would confuse the two.
        m_idle = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 8, 8));
    }
    // The frame cache is a shared instance, so it is destroyed here along with clearing the pool
    // to give the next test a fresh start.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
    // Answers the index of the frame on display, or -1 when it is none of the four, as with the
    // idle frame.
    int shown(Sprite* s) const {
        for (size_t i = 0; i < m_frames.size(); ++i)
            if (s->isFrameDisplayed(m_frames[i]))
                return static_cast<int>(i);
        return -1;
    }
    std::vector<SpriteFrame*> m_frames;
    SpriteFrame* m_idle = nullptr;
};

} // namespace

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAcrossLoops) {
    // Each frame lasts 0.075, so a loop takes 0.3. In the second case the elapsed times are 0.04,
    // 0.26, 0.34, 0.44 and 0.94: 0.34 is 0.04 into the second loop and shows frame 0, 0.44 is 0.14
    // into it and shows frame 1, and 0.94 is past the end at 0.6, where the last frame stays.
    const struct {
        unsigned loops;
        std::vector<std::pair<float, int>> steps; // dt, frame shown afterwards
    } cases[] = {
        {1, {{0.04f, 0}, {0.07f, 1}, {0.08f, 2}, {0.07f, 3}, {0.1f, 3}}},
        {2, {{0.04f, 0}, {0.22f, 3}, {0.08f, 0}, {0.1f, 1}, {0.5f, 3}}},
    };
    for (const auto& c : cases) {
        Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.075f, c.loops);
        EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f * c.loops);
        Sprite* s = Sprite::createWithSpriteFrame(m_idle);
        Animate* animate = Animate::create(animation);
        animate->startWithTarget(s);
        for (const auto& [dt, frame] : c.steps) {
            animate->step(dt);
            EXPECT_EQ(shown(s), frame)
                << "loops " << c.loops << " elapsed " << animate->getElapsed();
        }
        EXPECT_TRUE(animate->isDone());
    }
}

TEST_F(AnimateTest, RepeatsForeverAndCanPutTheOriginalFrameBack) {
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.075f);
    Sprite* s = Sprite::createWithSpriteFrame(m_idle);
    RepeatForever* run = RepeatForever::create(Animate::create(animation));
    run->startWithTarget(s);
    run->step(0.29f);
    EXPECT_EQ(shown(s), 3);
    // The time beyond the first round is carried over and not thrown away.
    run->step(0.05f); // 0.04 into the second round
    EXPECT_EQ(shown(s), 0);
    EXPECT_FALSE(run->isDone());

    animation->setRestoreOriginalFrame(true);
    // A new sprite is needed, since the frame to put back is the one showing when the action
    // starts.
    s = Sprite::createWithSpriteFrame(m_idle);
    Animate* once = Animate::create(animation);
    once->startWithTarget(s);
    once->step(0.1f);
    EXPECT_EQ(shown(s), 1);
    // Stopping at 0.1 of 0.3 shows that the restore does not depend on the animation having
    // finished.
    once->stop();
    EXPECT_TRUE(s->isFrameDisplayed(m_idle));
}

TEST_F(AnimateTest, MissingFramesAndForeignTargetsAreHarmless) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    Animation* animation = Animation::create();
    LogCapture log;
    EXPECT_FALSE(animation->addSpriteFrameWithName("player_move_legs9.psd"));
    EXPECT_TRUE(log.contains("player_move_legs9.psd"));
    // A null frame is skipped, so the list stays empty for the empty animation used next.
    animation->addSpriteFrame(nullptr);
    EXPECT_TRUE(animation->getFrames().empty());

    Sprite* s = Sprite::createWithSpriteFrame(m_idle);
    Animate* empty = Animate::create(animation);
    empty->startWithTarget(s);
    empty->step(1.0f);
    EXPECT_TRUE(s->isFrameDisplayed(m_idle));

    Node* plain = Node::create();
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(m_frames, 0.1f));
    // The target is a plain node with no frame to show, so the action runs without choosing one
    // and the index stays at -1.
    animate->startWithTarget(plain);
    animate->step(0.2f);
    EXPECT_EQ(animate->getCurrentFrameIndex(), -1);
}
