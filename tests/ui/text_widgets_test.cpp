/*
 * Runs text messages, text buttons and menu items against scene nodes, advancing time in whole
 * frames and reading the results back from their labels. Each test gets its own harness, game
 * manager and parent node. The manager keeps messages on a live list and a free list: a message
 * moves to the free list when its life ends or it is freed, and the next request takes it from
 * there. The message tests watch those lists as well as the labels, since a message listed twice
 * could be handed out twice.
 */
#include "app/game_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "tests/support/allocation_counter.h"
#include "ui/my_menu_item.h"
#include "ui/text_button.h"
#include "ui/text_message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Frames of a quarter second (exact in binary), the generated font, the game manager's pool.
class TextWidgets : public ::testing::Test {
protected:
    // The harness comes first because the manager and the nodes are created under it. The retained
    // parent survives the frames stepped by a test and is let go in TearDown.
    void SetUp() override {
        Harness::Options options;
        options.dt = 0.25f;
        options.searchPaths = {std::string(ZORBLET_ASSETS_DIR) + "/"};
        m_harness = std::make_unique<Harness>(options);
        m_gm = GameManager::Instance();
        m_parent = Node::create();
        m_parent->retain();
    }
    // The reverse of SetUp: the parent and the manager go while the harness still exists, and the
    // harness goes last.
    void TearDown() override {
        m_parent->release();
        delete GameManager::Instance();
        m_harness.reset();
    }
    // Creates the usual message at (10, 20) under the parent. EXPECT is used because ASSERT can't
    // be used in a function that returns a value, so the pointer is tested again before use.
    TextMessage* Bonus(float duration = 1.5f, float fadeStart = 1.0f) {
        TextMessage* m = m_gm->CreateTextMessage("+500", Vec2(10, 20), duration, m_parent, 3);
        EXPECT_NE(m, nullptr);
        if (m)
            m->SetFadeOutStartTime(fadeStart);
        return m;
    }

    std::unique_ptr<Harness> m_harness;
    GameManager* m_gm = nullptr;
    Node* m_parent = nullptr;
};

// Opacity 0.8 is 0.8·255 = 204 as a byte. At 1.25 s the fade is half done, so 0.4·255 = 102.
// Moving up at 40 units a second from y = 20 gives 30 after one frame, 60 after four and 70 after
// five.
TEST_F(TextWidgets, AMessageFadesLinearlyAtTheEndOfItsLifeAndReturnsToTheFreeList) {
    TextMessage* m = Bonus();
    m->SetOpacity(0.8f);
    m->SetMoveParams(40.0f, Vec2(0, 1));
    Label* label = m->GetLabel();
    EXPECT_EQ(label->getParent(), m_parent);
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(label->getOpacity(), 204);
    struct Age {
        int frames; // of 0.25 s
        int opacity;
        float y;
    };
    // Fading from 1.0 s to 1.5 s, from the message's own opacity 0.8 down to 0.
    const Age ages[] = {{1, 204, 30}, {4, 204, 60}, {5, 102, 70}};
    // Ages count from the message's creation, so each round steps only the frames not yet run: 1,
    // then 3, then 1.
    int run = 0;
    for (const Age& a : ages) {
        m_harness->step(a.frames - run);
        run = a.frames;
        EXPECT_EQ(label->getOpacity(), a.opacity) << "age " << a.frames * 0.25f;
        EXPECT_FLOAT_EQ(label->getPositionY(), a.y);
    }
    EXPECT_EQ(m_gm->m_lstTextMessages.Count(), 1);
    m_harness->step(1); // 1.5 s: the end of its life
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(m_gm->m_lstTextMessages.Count(), 0);
    EXPECT_EQ(m_gm->m_lstFreeTextMessages.Count(), 1);
    EXPECT_FALSE(m->IsScheduled());
}

// The free list is last in, first out. A reused message must lose its old age and opacity, or it
// would appear already partly faded.
TEST_F(TextWidgets, TheLastFreedMessageIsReusedWithoutAllocating) {
    TextMessage* first = Bonus();
    TextMessage* second = Bonus();
    m_gm->FreeTextMessage(first);
    m_gm->FreeTextMessage(second);
    const long before = AllocationCount();
    TextMessage* again = Bonus();
    // Taken before the checks below, so that anything they allocate isn't counted.
    const long allocated = AllocationCount() - before;
    EXPECT_EQ(again, second) << "last freed, first reused";
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(again->GetAge(), 0.0f);
    EXPECT_EQ(again->GetLabel()->getOpacity(), 255) << "set up afresh";
}

// The second free of the same message must do nothing. Freeing all then adds the other two, making
// three. The ten frames last 2.5 s, longer than the 1.5 s life, so a timer left running would show
// up as a fourth entry.
TEST_F(TextWidgets, FreeingTwiceOrFreeingAllLeavesEachMessageOnTheFreeListOnce) {
    TextMessage* a = Bonus();
    Bonus();
    Bonus();
    m_gm->FreeTextMessage(a);
    m_gm->FreeTextMessage(a);
    EXPECT_EQ(m_gm->m_lstFreeTextMessages.Count(), 1);
    m_gm->FreeAllTextMessages();
    EXPECT_EQ(m_gm->m_lstTextMessages.Count(), 0);
    EXPECT_EQ(m_gm->m_lstFreeTextMessages.Count(), 3);
    EXPECT_EQ(m_parent->getChildrenCount(), 0u);
    m_harness->step(10); // nothing still scheduled frees itself again
    EXPECT_EQ(m_gm->m_lstFreeTextMessages.Count(), 3);
    m_gm->ReleaseAllTextMessages();
    EXPECT_TRUE(m_gm->m_lstFreeTextMessages.IsEmpty());
}

// A fade that starts at the end of life has a window of zero length, which must not be divided by.
// Extending the life to 2 s leaves the start at 1 s, so at 1.25 s the opacity is 0.75·255 =
// 191.25, cut to 191. A life of zero ends on the first frame.
TEST_F(TextWidgets, AnEmptyFadeWindowAndAZeroLifeAreHarmless) {
    TextMessage* m = Bonus(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 1.0f);
    m->SetFadeOutStartTime(5.0f);
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 1.0f) << "clamped to the duration";
    m->SetDuration(2.0f); // the window is now 1 s, then the life ends
    m_harness->step(5);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 191) << "a quarter into the fade";
    m_harness->step(3);
    EXPECT_EQ(m_gm->m_lstFreeTextMessages.Count(), 1);
    TextMessage* instant = Bonus(0.0f, 0.0f);
    m_harness->step(1);
    EXPECT_EQ(instant->GetLabel()->getParent(), nullptr);
}

// Without the clamp, 1.5 would become 382, which doesn't fit in a byte. The conversion cuts off
// the fraction, so 0.5 gives 127 and not 128.
TEST_F(TextWidgets, ColourComponentsAreClampedBeforeTheyBecomeBytes) {
    TextMessage* m = Bonus();
    m->SetColor(1.5f, -0.2f, 0.5f);
    const Color3B c = m->GetLabel()->getColor();
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 127);
    m->SetOpacity(3.0f);
    EXPECT_FLOAT_EQ(m->GetOpacity(), 1.0f);
}

// Points are divided by the scale factor before the test. The box is 200 by 40 at (100, 50), so
// centred it spans x 0 to 200 and y 30 to 70; left-aligned it spans x 100 to 300, right-aligned
// −100 to 100. Pixel (0, 100) lies exactly on the left edge and counts as inside, while −1 becomes
// −0.5 and misses. Pixel 141 becomes y 70.5, just above the box.
TEST_F(TextWidgets, ATextButtonHitsInsideItsBoxByAlignment) {
    TextButton* button = TextButton::create();
    button->Setup(m_parent, 2, TextButton::kNoUpdate, 100, 50, 200, 40);
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_EQ(button->GetLabel()->getString(), "TEXT BUTTON");
    struct Hit {
        int align;
        float anchorX;
        Vec2 point; // pixels, at a scale factor of 2
        bool inside;
    };
    const Hit hits[] = {
        {EAlign_Center, 0.5f, {200, 100}, true}, {EAlign_Center, 0.5f, {0, 100}, true},
        {EAlign_Center, 0.5f, {-1, 100}, false}, {EAlign_Center, 0.5f, {200, 141}, false},
        {EAlign_Left, 0.0f, {599, 100}, true},   {EAlign_Left, 0.0f, {199, 100}, false},
        {EAlign_Right, 1.0f, {-199, 60}, true},  {EAlign_Right, 1.0f, {201, 60}, false},
    };
    for (const Hit& h : hits) {
        button->SetTextAlign(h.align);
        EXPECT_FLOAT_EQ(button->GetLabel()->getAnchorPoint().x, h.anchorX);
        EXPECT_EQ(button->IsPointInside(h.point, 2.0f), h.inside)
            << "align " << h.align << " at " << h.point.x << "," << h.point.y;
    }
    // A vertical alignment doesn't touch the horizontal anchor, which stays at 1.0 from the last,
    // right-aligned case.
    button->SetTextAlign(EAlign_Top);
    EXPECT_FLOAT_EQ(button->GetLabel()->getAnchorPoint().x, 1.0f) << "other values keep it";
    button->Cleanup();
    EXPECT_EQ(m_parent->getChildrenCount(), 0u);
}

TEST_F(TextWidgets, TextButtonJitterAndRotationStayInTheirRanges) {
    // A fixed seed makes the drand48 sequence, and with it the jitter, the same on each run.
    srand48(7);
    TextButton* button = TextButton::create();
    button->retain(); // its owner keeps it across frames
    button->Setup(m_parent, 2, 0, 100, 50, 200, 40);
    button->SetupRandomPosition(0.2f, 0.5f, 3.0f, 2.0f);
    button->SetupRandomRotation(0.2f, 0.5f, 10.0f, 5.0f);
    bool moved = false, turned = false;
    for (int i = 0; i < 40; ++i) {
        m_harness->step(1);
        const Vec2 p = button->GetLabel()->getPosition();
        EXPECT_LE(std::abs(p.x - 100), 3.0f);
        EXPECT_LE(std::abs(p.y - 50), 2.0f);
        // Rotations are drawn from 10 ± 5 and so can't be 0, which makes any non-zero angle proof
        // that the first turn has happened.
        turned |= button->GetLabel()->getRotation() != 0.0f;
        if (turned) { // the first turn comes after its first interval
            EXPECT_LE(std::abs(button->GetLabel()->getRotation() - 10.0f), 5.0f);
        }
        moved |= p.x != 100 || p.y != 50;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(turned);
    button->Cleanup();
    button->release();
}

// Positions are cut to whole units: −3.6 becomes −3, where rounding down would give −4. Hiding a
// missing label does nothing, but setting its scale creates one, with the text "empty". The label
// sits in the middle of the 100 by 40 image, at (50, 20).
TEST_F(TextWidgets, AMenuItemSitsOnWholeUnitsAndCarriesItsLabel) {
    Sprite* normal = Sprite::create();
    normal->setTextureRect(Rect(0, 0, 100, 40));
    MyMenuItem* item = MyMenuItem::create(normal, nullptr, nullptr);
    item->setPosition(10.7f, -3.6f);
    EXPECT_FLOAT_EQ(item->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(item->getPositionY(), -3.0f) << "towards zero";
    item->SetLabelVisible(false); // no label yet: nothing happens
    EXPECT_EQ(item->GetLabel(), nullptr);
    item->SetLabelScale(0.5f);
    ASSERT_NE(item->GetLabel(), nullptr);
    EXPECT_EQ(item->GetLabel()->getString(), "empty");
    item->SetLabelText("12");
    EXPECT_EQ(item->GetLabel()->getString(), "12");
    EXPECT_FLOAT_EQ(item->GetLabel()->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(item->GetLabel()->getPositionY(), 20.0f);
    // Kept only to compare addresses. The new label replaces this one, so it must not be used
    // afterwards, and the child count shows that the old label was removed.
    Label* first = item->GetLabel();
    item->CreateLabelBMFont("3", "font.fnt");
    EXPECT_NE(item->GetLabel(), first);
    EXPECT_EQ(item->getChildrenCount(), 2u) << "the image and one label";
}

} // namespace
