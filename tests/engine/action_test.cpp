/*
 * Runs actions on a node in a live scene and checks where they leave it, frame by frame. A test
 * gives the node an action, advances time by whole frames and then reads position, opacity, scale,
 * rotation or the number of running actions. Two tables drive the parameterised tests, one for end
 * values and one for easing curves. The remaining tests cover sequences, repeats, pausing, tags
 * and callbacks that change the action list while it is being run.
 */
#include "engine/action/action_manager.h"
#include "engine/action/color_actions.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/transform_actions.h"

#include "core_test_support.h"

#include <functional>

#include <ostream>

namespace {

// A node in the running scene; frames of 0.25 s keep the arithmetic exact.
class ActionFixture : public DirectorTest {
protected:
    // An override replaces the base version, so the base set-up has to be called by hand, before
    // the scene is made and run.
    void SetUp() override {
        DirectorTest::SetUp();
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        runScene(scene);
    }
    // Four steps make one second, the length of most actions here; two steps stop such an action
    // at its middle.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            frame(0.25f);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionFixture, MoveToPassesMidwayAndEndsExactly) {
    node->setPosition(10.0f, 10.0f);
    node->runAction(MoveTo::create(1.0f, Vec2(110.0f, -90.0f)));
    steps(2);
    // Halfway from 10 to 110 is 60, and from 10 to -90 is -40.
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), -40.0f);
    steps(2);
    EXPECT_EQ(node->getPosition(), Vec2(110.0f, -90.0f));
    // A finished action must leave the node's list by itself.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, MoveByAddsToMovesMadeMeanwhile) {
    node->runAction(MoveBy::create(1.0f, Vec2(40.0f, 0.0f)));
    steps(2);
    // The move has added 20 by now, so x goes to 120 and the second half brings it to 140. An
    // action that wrote its start plus progress would drop the 100 and end at 40.
    node->setPositionX(node->getPositionX() + 100.0f);
    steps(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 140.0f);
}

struct EndValueCase {
    const char* label;
    // GoogleTest finds this by argument type and prints the label when a case fails, instead of
    // the raw bytes of the struct.
    friend void PrintTo(const EndValueCase& c, std::ostream* os) { *os << c.label; }
    // A maker, not a ready action, so that the action is created inside the test, after the
    // fixture has been set up.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

class ActionEndValues : public ActionFixture, public ::testing::WithParamInterface<EndValueCase> {};

TEST_P(ActionEndValues, ReachTheirEndAfterTheDuration) {
    // The start values differ from the usual defaults, so relative and absolute actions give
    // different results: scaleBy 1.5 ends at 2 * 1.5 = 3, and rotateBy -200 ends at 350 - 200 =
    // 150.
    node->setOpacity(100);
    node->setScale(2.0f);
    node->setRotation(350.0f);
    node->runAction(GetParam().make());
    steps(4);
    GetParam().check(node);
}

// The last argument builds each test's name from its label, so labels must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEndValues,
    ::testing::Values(EndValueCase{"fadeIn", [] { return FadeIn::create(1.0f); },
                                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
                      EndValueCase{"fadeOut", [] { return FadeOut::create(1.0f); },
                                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
                      EndValueCase{"fadeTo", [] { return FadeTo::create(1.0f, 30); },
                                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 30); }},
                      EndValueCase{"tintTo", [] { return TintTo::create(1.0f, 10, 20, 30); },
                                   [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
                      EndValueCase{"scaleTo", [] { return ScaleTo::create(1.0f, 0.5f, 3.0f); },
                                   [](Node* n) {
                                       EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
                                       EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f);
                                   }},
                      EndValueCase{"scaleBy", [] { return ScaleBy::create(1.0f, 1.5f); },
                                   [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 3.0f); }},
                      EndValueCase{"rotateBy", [] { return RotateBy::create(1.0f, -200.0f); },
                                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 150.0f); }},
                      // 350 to 10 is 20 degrees clockwise, not 340 back.
                      EndValueCase{"rotateToShortWay", [] { return RotateTo::create(1.0f, 10.0f); },
                                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.0f); }},
                      EndValueCase{"hide", [] { return Hide::create(); },
                                   [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
                      EndValueCase{"repeatThreeTimes",
                                   [] {
                                       // Rounds of a third of a second end between frames, so the
                                       // time left over has to go into the next round. A third has
                                       // no exact float value, hence the tolerance in the check.
                                       return Repeat::create(
                                           MoveBy::create(1.0f / 3.0f, Vec2(10.0f, 0.0f)), 3);
                                   },
                                   [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-4f); }},
                      EndValueCase{"spawn",
                                   [] {
                                       return Spawn::create(MoveBy::create(0.5f, Vec2(5.0f, 0.0f)),
                                                            FadeOut::create(1.0f));
                                   },
                                   [](Node* n) {
                                       // The shorter move stays at its end value while the fade
                                       // goes on for the full second.
                                       EXPECT_FLOAT_EQ(n->getPositionX(), 5.0f);
                                       EXPECT_EQ(n->getOpacity(), 0);
                                   }}),
    [](const auto& info) { return std::string(info.param.label); });

struct EaseCase {
    const char* label;
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.label; }
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // May be above 1: backOut and elasticOut overshoot the target before they settle on it.
    float atHalf; // eased progress at t = 0.5
};

class Eases : public ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Eases, CurveAtHalfAndExactEnd) {
    // The move runs from 0 to 100, so x reads as eased progress in percent.
    ActionInterval* ease = GetParam().wrap(MoveTo::create(1.0f, Vec2(100.0f, 0.0f)));
    // Must stop the test here, since a null ease would otherwise be run on the node.
    ASSERT_NE(ease, nullptr);
    node->runAction(ease);
    steps(2);
    EXPECT_NEAR(node->getPositionX(), 100.0f * GetParam().atHalf, 1e-3f);
    steps(2);
    // Compared exactly: whatever the curve does on its way, the end must carry no rounding error.
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

// The values follow from the curves at 0.5: with rate 2, "in" is 0.5 squared = 0.25 and "out" is
// the square root of 0.5. The sine pair gives 1 - cos(45°) = 0.293 and sin(45°) = 0.707.
INSTANTIATE_TEST_SUITE_P(
    Cases, Eases,
    ::testing::Values(
        EaseCase{"in", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.25f},
        EaseCase{"out", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 0.70710678f},
        EaseCase{"inOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.5f},
        EaseCase{"sineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322f},
        EaseCase{"sineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678f},
        EaseCase{"sineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        EaseCase{"backOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f},
        EaseCase{"elasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); },
                 1.015625f},
        EaseCase{"bounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); },
                 0.765625f}),
    [](const auto& info) { return std::string(info.param.label); });

// Wrapping null gives null rather than a broken wrapper, and a sequence of no steps is null too,
// so code that builds a list at run time has to expect that.
TEST_F(ActionFixture, EasesOfNullAreNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::createWithVector({}), nullptr);
}

TEST_F(ActionFixture, SequenceFinishesEachStepBeforeTheNextEvenInOneBigStep) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(
        MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), CallFunc::create([&] {
            log.push_back("x=" + std::to_string(static_cast<int>(node->getPositionX())));
        }),
        DelayTime::create(0.25f), MoveBy::create(0.5f, Vec2(0.0f, 4.0f))));
    // The steps last 1.25 s in total, so this one frame covers them all. The callback must still
    // see x at 10, which holds only if the first move is brought to its end before the callback is
    // called.
    frame(5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"x=10"});
    EXPECT_EQ(node->getPosition(), Vec2(10.0f, 4.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, SequenceRunsItsStepsInTurn) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)),
                                     MoveBy::create(0.5f, Vec2(0.0f, 10.0f))));
    steps(1);
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 0.0f));
    // At 0.75 s the first move is complete and the second is halfway, hence (10, 5).
    steps(2);
    EXPECT_EQ(node->getPosition(), Vec2(10.0f, 5.0f));
}

TEST_F(ActionFixture, RepeatForeverCarriesTimeIntoTheNextRound) {
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1.0f, -200.0f)));
    steps(10);
    // 2.5 s at -200 degrees a second is -500; the angle keeps adding up and is not wrapped to one
    // turn.
    EXPECT_NEAR(node->getRotation(), -500.0f, 1e-3f);
    EXPECT_FALSE(spin->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame(0.3f); // crosses the end of a round mid-frame
    // 2.8 s in total, times -200, is -560.
    EXPECT_NEAR(node->getRotation(), -560.0f, 1e-2f);
}

TEST_F(ActionFixture, PausedNodeKeepsItsActionsWaiting) {
    node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    steps(1);
    node->pause();
    steps(2);
    // One frame of four gives 25; the two paused frames add nothing, and they are not made up for
    // after resume, where one more frame gives 50.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    node->resume();
    steps(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
}

TEST_F(ActionFixture, TagsFindAndStopActions) {
    Action* a = MoveBy::create(1.0f, Vec2(1.0f, 0.0f));
    a->setTag(7);
    node->runAction(a);
    node->runAction(FadeOut::create(1.0f));
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // Only the tagged move was stopped; the untagged fade still runs.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, RemoveSelfAtTheEndOfASequenceFreesTheNode) {
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(),
                                     CallFunc::create([&] { called = true; })));
    steps(2);
    // From here on the test asks the scene and the action manager, not the node, which may no
    // longer exist once it has left its parent.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(called); // removal with cleanup stopped the rest of the sequence
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, CallbackMayStopItsOwnSequenceAndStartAnother) {
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         // This removes the sequence that is calling the function
                                         // right now, so the manager has to cope with its list
                                         // changing in the middle of an update.
                                         node->stopAllActions();
                                         node->runAction(MoveBy::create(0.25f, Vec2(1.0f, 0.0f)));
                                     }),
                                     MoveBy::create(1.0f, Vec2(100.0f, 0.0f))));
    steps(1);
    // The one action left is the new move; the second step of the old sequence is gone with it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(2);
    // Had the old sequence gone on, x would also have some of its 100 units.
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
}

TEST_F(ActionFixture, ShowAfterHideInOneSequence) {
    // Starts hidden, so that the first check proves Show has worked. Hide is due at 0.5 s: the
    // node is visible at 0.25 s and hidden at 0.75 s.
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.5f), Hide::create()));
    steps(1);
    EXPECT_TRUE(node->isVisible());
    steps(2);
    EXPECT_FALSE(node->isVisible());
}

} // namespace
