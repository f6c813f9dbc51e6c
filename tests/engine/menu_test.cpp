/*
 * Drives a menu through simulated touches and direct focus calls, then checks which item callbacks
 * ran and which pictures show. The fixture builds one scene whose items append their names to a
 * shared log, and a listener on the layer behind them appends "below", so the order of the log
 * tells who got each touch. The parameterised suites reuse that scene: each applies its case's
 * change or moves, then compares the whole log or the focused item.
 */
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_label.h"
#include "engine/scene/menu_item_sprite.h"

#include "core_test_support.h"

#include <ostream>

namespace {

// A bare node with a size is enough of a picture here, since the tests read only its size, colour,
// visibility and parent.
Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// A menu at the origin of a layer scaled by 2 (as the game's layers are), with three
// 50 x 20 items centred at design (100, 100), (100, 50) and (200, 100), i.e. pixels
// (200, 200), (200, 100) and (400, 200). A listener below the menu logs touches it gets.
class MenuFixture : public DirectorTest {
public:
    void SetUp() override {
        DirectorTest::SetUp();
        Scene* scene = Scene::create();
        Node* layer = Node::create();
        layer->setScale(2.0f);
        scene->addChild(layer);
        auto make = [this](const std::string& name, float x, float y) {
            // The three lists grow together, so index 0 belongs to top, 1 to bottom and 2 to
            // right, in the order of the make calls below.
            normals.push_back(image(50.0f, 20.0f));
            selecteds.push_back(image(50.0f, 20.0f));
            disableds.push_back(image(50.0f, 20.0f));
            // The callback copies name, because the parameter is gone by the time a touch runs it.
            auto* item = MenuItemSprite::create(normals.back(), selecteds.back(), disableds.back(),
                                                [this, name](Ref*) { log.push_back(name); });
            item->setPosition(x, y);
            return item;
        };
        top = make("top", 100.0f, 100.0f);
        bottom = make("bottom", 100.0f, 50.0f);
        right = make("right", 200.0f, 100.0f);
        menu = Menu::create(top, bottom, right);
        layer->addChild(menu, 1);

        auto* below = EventListenerTouchOneByOne::create();
        below->setSwallowTouches(true);
        // Returning true claims the touch. Only the began phase logs, so a touch the menu leaves
        // adds one "below" however it moves or ends.
        below->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("below");
            return true;
        };
        // The listener is tied to the layer itself, which lies behind its child menu, so the menu
        // is offered each touch first.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, layer);
        runScene(scene);
    }

    // Coordinates are world pixels, twice the design values in SetUp. The three helpers share
    // touch id 1, so a press, its moves and its release belong to one finger.
    void press(float x, float y) {
        view->handleTouchesBegin(1, x, y);
        frame();
    }
    void move(float x, float y) {
        view->handleTouchesMove(1, x, y);
        frame();
    }
    void release(float x, float y) {
        view->handleTouchesEnd(1, x, y);
        frame();
    }

    Menu* menu = nullptr;
    MenuItemSprite* top = nullptr;
    MenuItemSprite* bottom = nullptr;
    MenuItemSprite* right = nullptr;
    // Plain pointers that hold no reference: a test that takes a picture out of its item must
    // retain it to look at it afterwards.
    std::vector<Node*> normals, selecteds, disableds;
};

// Doubled by the layer, top covers 100 x 40 pixels around (200, 200): x 150 to 250 and y 180 to
// 220. Both touches fall inside. The press only swaps the pictures; the callback waits for the
// release.
TEST_F(MenuFixture, PressAndReleaseOverAnItemFiresItOnce) {
    press(210.0f, 205.0f);
    EXPECT_TRUE(top->isSelected());
    EXPECT_TRUE(selecteds[0]->isVisible());
    EXPECT_FALSE(normals[0]->isVisible());
    EXPECT_TRUE(log.empty());
    release(212.0f, 205.0f);
    EXPECT_EQ(log, std::vector<std::string>{"top"});
    EXPECT_FALSE(top->isSelected());
    EXPECT_TRUE(normals[0]->isVisible());
}

TEST_F(MenuFixture, ItemWithOnePictureDarkensWhileHeldAndGetsItsColourBack) {
    Node* picture = image(50.0f, 20.0f);
    picture->setColor(Color3B(255, 200, 100));
    auto* single = MenuItemSprite::create(picture, nullptr, [this](Ref*) { log.push_back("one"); });
    single->setPosition(100.0f, 150.0f);
    // The item joins a menu that is already running and must still react. Its design position
    // (100, 150) is pixel (200, 300).
    menu->addChild(single);
    press(200.0f, 300.0f);
    EXPECT_TRUE(picture->isVisible());
    // With no selected picture, the normal one stays visible and each channel drops to two thirds,
    // rounded down: 255 gives 170, 200 gives 133 and 100 gives 66.
    EXPECT_EQ(picture->getColor(), Color3B(170, 133, 66));
    release(200.0f, 300.0f);
    EXPECT_EQ(picture->getColor(), Color3B(255, 200, 100));
    EXPECT_EQ(log, std::vector<std::string>{"one"});
}

// The moves run in order, one frame each, between the press and the release. GoogleTest finds
// PrintTo through the type and prints the label instead of raw bytes.
struct ReleaseCase {
    const char* label;
    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.label; }
    std::vector<Vec2> moves;
    Vec2 releaseAt;
    std::vector<std::string> expected;
};

class MenuRelease : public MenuFixture, public ::testing::WithParamInterface<ReleaseCase> {};

// The press lands on the centre of top, but the held item follows the finger: sliding to (400,
// 200) fires right, not top. The whole log is compared, so an empty expectation also proves that a
// touch the menu has claimed does not reach the listener below.
TEST_P(MenuRelease, FiresOnlyWhenReleasedOverTheHeldItem) {
    press(200.0f, 200.0f);
    for (const Vec2& m : GetParam().moves)
        move(m.x, m.y);
    release(GetParam().releaseAt.x, GetParam().releaseAt.y);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_FALSE(top->isSelected());
    EXPECT_FALSE(right->isSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuRelease,
    ::testing::Values(
        ReleaseCase{"outside", {}, {600.0f, 500.0f}, {}},
        ReleaseCase{
            "leftAndCameBack", {{600.0f, 500.0f}, {205.0f, 200.0f}}, {205.0f, 200.0f}, {"top"}},
        // Bounds are in world pixels: design x 126 is pixel 252, past the right edge (250).
        ReleaseCase{"justPastTheScaledEdge", {}, {252.0f, 200.0f}, {}},
        ReleaseCase{"slidOntoAnotherItem", {{400.0f, 200.0f}}, {400.0f, 200.0f}, {"right"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuFixture, TouchBesideTheItemsGoesToTheNodesBelow) {
    press(600.0f, 500.0f);
    EXPECT_EQ(log, std::vector<std::string>{"below"});
}

// The change gets the finished fixture and runs before the press, so it can alter an item, the
// menu or the layer.
struct UnusableCase {
    const char* label;
    friend void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.label; }
    std::function<void(MenuFixture&)> change;
};

class MenuUnusable : public MenuFixture, public ::testing::WithParamInterface<UnusableCase> {};

// The log must hold one "below" and no "top". In the hiddenParent case the listener sits on the
// hidden layer itself and still hears the touch, so it is the menu that has to notice a hidden
// ancestor.
TEST_P(MenuUnusable, TouchOnTheItemIsNotClaimed) {
    GetParam().change(*this);
    press(200.0f, 200.0f);
    release(200.0f, 200.0f);
    EXPECT_EQ(log, std::vector<std::string>{"below"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuUnusable,
    ::testing::Values(
        UnusableCase{"disabledItem", [](MenuFixture& f) { f.top->setEnabled(false); }},
        UnusableCase{"hiddenItem", [](MenuFixture& f) { f.top->setVisible(false); }},
        UnusableCase{"disabledMenu", [](MenuFixture& f) { f.menu->setEnabled(false); }},
        UnusableCase{"hiddenParent",
                     [](MenuFixture& f) { f.menu->getParent()->setVisible(false); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuFixture, DisabledItemShowsItsDisabledImage) {
    top->setEnabled(false);
    EXPECT_TRUE(disableds[0]->isVisible());
    EXPECT_FALSE(normals[0]->isVisible());
    // Called directly, past the touch handling: the item itself must refuse to fire while
    // disabled.
    top->activate();
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuFixture, ReplacedNormalImageIsShownAndTheOldOneLeaves) {
    Node* replacement = image(60.0f, 30.0f);
    // The parent check after the swap reads the old picture, so it needs a reference of its own
    // once the item lets go.
    Node* old = normals[0];
    old->retain(); // owners keep the pictures they swap in and out
    top->setNormalImage(replacement);
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    EXPECT_EQ(replacement->getParent(), top);
    EXPECT_EQ(top->getContentSize(), Size(60.0f, 30.0f));
}

TEST_F(MenuFixture, SecondFingerDoesNotStealTheHeldItem) {
    press(200.0f, 200.0f);
    // Touch id 2 lands on right while finger 1 still holds top. The menu refuses it, so it falls
    // through to the listener below.
    view->handleTouchesBegin(2, 400.0f, 200.0f);
    view->handleTouchesEnd(2, 400.0f, 200.0f);
    frame();
    release(200.0f, 200.0f);
    // "below" comes first because it is logged at the second press, "top" only at the first
    // finger's release. The extra parentheses keep the comma in the list from splitting the
    // macro's arguments.
    EXPECT_EQ(log, (std::vector<std::string>{"below", "top"}));
}

// Each move is a (dx, dy) direction with y pointing up, so {0, -1} goes down.
struct FocusCase {
    const char* label;
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.label; }
    std::function<void(MenuFixture&)> change;
    std::vector<std::pair<int, int>> moves; // after the first focus on `top`
    const char* expected;
};

class MenuFocus : public MenuFixture, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(MenuFocus, MovesToTheNearestUsableItemThatWay) {
    menu->setFocusEnabled(true);
    // With nothing focused yet, the call picks the first usable item, which is top. The case's
    // change comes after this, so hiding or disabling another item cannot affect where the focus
    // starts.
    ASSERT_TRUE(menu->moveFocus(0, 0));
    ASSERT_EQ(menu->getFocusedItem(), top);
    GetParam().change(*this);
    // The result is ignored, as some cases expect a move to find no item and leave the focus where
    // it was.
    for (auto [dx, dy] : GetParam().moves)
        menu->moveFocus(dx, dy);
    MenuItem* focused = menu->getFocusedItem();
    // Comparing names instead of pointers makes a failure readable.
    std::string name = focused == top      ? "top"
                       : focused == bottom ? "bottom"
                       : focused == right  ? "right"
                                           : "none";
    EXPECT_EQ(name, GetParam().expected);
    if (focused) {
        EXPECT_TRUE(focused->isFocused());
    }
}

// In downThenRight the focus goes from bottom at (100, 50) to right at (200, 100): an item counts
// as lying that way even when it is also higher. In nothingUpStays, right is level with top and so
// does not count as up.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuFocus,
    ::testing::Values(FocusCase{"down", [](MenuFixture&) {}, {{0, -1}}, "bottom"},
                      FocusCase{"right", [](MenuFixture&) {}, {{1, 0}}, "right"},
                      FocusCase{"nothingUpStays", [](MenuFixture&) {}, {{0, 1}}, "top"},
                      FocusCase{"downThenRight", [](MenuFixture&) {}, {{0, -1}, {1, 0}}, "right"},
                      FocusCase{"skipsHidden",
                                [](MenuFixture& f) { f.right->setVisible(false); },
                                {{1, 0}},
                                "top"},
                      FocusCase{"skipsDisabled",
                                [](MenuFixture& f) { f.bottom->setEnabled(false); },
                                {{0, -1}},
                                "top"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuFixture, FocusIsMarkedAndActivates) {
    menu->setFocusEnabled(true);
    menu->moveFocus(0, 0);
    menu->moveFocus(1, 0);
    EXPECT_TRUE(selecteds[2]->isVisible());
    EXPECT_TRUE(menu->activateFocused());
    EXPECT_EQ(log, std::vector<std::string>{"right"});
    // Disabling the focused item makes activation fail. Turning focus off afterwards must clear
    // both the menu's focused item and the item's own mark.
    right->setEnabled(false);
    EXPECT_FALSE(menu->activateFocused());
    menu->setFocusEnabled(false);
    EXPECT_EQ(menu->getFocusedItem(), nullptr);
    EXPECT_FALSE(right->isFocused());
}

TEST_F(MenuFixture, FirstFocusSkipsUnusableItems) {
    menu->setFocusEnabled(true);
    top->setVisible(false);
    // The first call places the focus even when given a direction. Top is hidden, so it lands on
    // bottom.
    menu->moveFocus(0, -1);
    EXPECT_EQ(menu->getFocusedItem(), bottom);
}

TEST_F(MenuFixture, LabelItemGrowsWhileHeld) {
    Node* text = image(40.0f, 10.0f);
    auto* item = MenuItemLabel::create(text, [this](Ref*) { log.push_back("label"); });
    // Design (300, 250) is pixel (600, 500), a spot that is empty in the other tests.
    item->setPosition(300.0f, 250.0f);
    menu->addChild(item);
    press(600.0f, 500.0f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    release(600.0f, 500.0f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"label"});
}

} // namespace
