/*
 * Drives the main menu layer through a whole running game held by a fixture: tests tap nodes or
 * pixels, press keys, step frames, and then read back the page, the sounds played and the nodes
 * shown. Most checks follow one pattern: walk to a page, clear the recorded sounds, act, compare.
 * Level and world records are written straight into the game manager, and the page concerned is
 * then entered again, because it takes its pictures from the record as it comes up. Page changes
 * are animated, so a test waits for the page to rest before it looks up the next button.
 */
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "desktop/menu_focus.h"
#include "engine/core/director.h"
#include "engine/core/event_keyboard.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "menus/main_menu_layer.h"
#include "tests/menus/menu_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Page = MainMenuLayer::EPage;
using Sounds = std::vector<std::string>;

// Gives each test its own running game, already resting on its first page with an empty sound
// list. A test that needs another setup calls Start again, which replaces the game, so pointers
// taken from the old menu must not be used afterwards.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void Start(const MenuFixture::Setup& setup) {
        // The old game has to be gone before the new one is built. Assigning alone would construct
        // the second while the first still lives.
        m_fixture.reset();
        m_fixture = std::make_unique<MenuFixture>(setup);
        ASSERT_NE(menu(), nullptr);
        // A negative result means that the page did not come to rest. ASSERT leaves just this
        // helper, so the calling test carries on after the failure is recorded.
        ASSERT_GE(m_fixture->SettlePage(), 0);
        // Drops whatever start-up played, so that tests see their own sounds alone.
        m_fixture->ClearSounds();
    }
    MainMenuLayer* menu() const { return m_fixture->menu(); }
    GameManager* manager() const { return m_fixture->manager(); }
    MenuFixture& f() { return *m_fixture; }

    // Taps the button `tag` of the page on screen and waits until the next page rests.
    void Press(int tag) {
        // The tag is looked up on the current page, so the same tag, such as Back, reaches a
        // different button on each page. An absent button ends the helper before the tap would use
        // a null pointer.
        MenuItemSprite* item = menu()->GetButton(menu()->GetPage(), tag);
        ASSERT_NE(item, nullptr) << "tag " << tag << " on page " << menu()->GetPage();
        f().TapNode(item);
        ASSERT_GE(f().SettlePage(), 0);
    }
    void Back() {
        f().harness().pressKey(EventKeyboard::KeyCode::KEY_ESCAPE);
        // One frame lets the key press take effect; otherwise the wait below could find the old
        // page still at rest and return at once.
        f().Frames(1);
        ASSERT_GE(f().SettlePage(), 0);
    }
    // The pages whose menus (or, for the about page, picture) are visible.
    std::vector<int> VisiblePages() const {
        // Menu pages come first in ascending order, then the about page. Callers compare the whole
        // list, so a page left visible by mistake fails as surely as a missing one.
        std::vector<int> pages;
        for (int p = 0; p < MainMenuLayer::kMenuPages; ++p) {
            if (menu()->GetPageMenu(p)->isVisible()) {
                pages.push_back(p);
            }
        }
        if (menu()->GetAboutSprite()->isVisible()) {
            pages.push_back(Page::EPage_About);
        }
        return pages;
    }

    std::unique_ptr<MenuFixture> m_fixture;
};

TEST_F(MainMenuTest, StartsOnTheMainPageWithTitleAndCharacter) {
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Main);
    EXPECT_EQ(VisiblePages(), std::vector<int>{Page::EPage_Main});
    EXPECT_EQ(menu()->GetPageMenu(0)->getPositionY(), 0.0f);
    f().Frames(30);
    EXPECT_EQ(menu()->GetTitleState(), MainMenuLayer::EMoveState_Resting);
    EXPECT_EQ(menu()->GetCharacterState(), MainMenuLayer::EMoveState_Resting);
    EXPECT_FLOAT_EQ(menu()->GetCharacterSprite()->getPositionY(), 130.0f);
    EXPECT_FLOAT_EQ(menu()->GetTitleSprite(0)->getScale(), 1.0f);
    const Size play = menu()->GetButton(0, 0)->getContentSize();
    // The buttons of this page stand 110 apart (385, 275, 165, 55), so a taller picture would
    // overlap its neighbour.
    EXPECT_LT(play.height, 110.0f) << play.width << "x" << play.height;
}

// Frames from the tap (its frame included) until the page changes, then until it rests.
struct SlideFrames {
    // Stays at −1 if the event is not seen, which no expected count matches.
    int out = -1;
    int in = -1;
};

struct NavigationCase {
    const char* name;
    std::vector<int> path; // buttons pressed from the main page first
    int tag;
    int page;
    SlideFrames frames; // 1250 units per second at 60 frames per second: ceil(offset / 20.83)
};

class MainMenuNavigation : public MainMenuTest,
                           public ::testing::WithParamInterface<NavigationCase> {
protected:
    // Looks at the menu before each step, so at loop count n exactly n − 1 steps have run. A page
    // change seen at 23 and rest seen at 42 give 22 frames out and 41 − 22 = 19 frames in.
    SlideFrames TapAndCount(int tag) {
        SlideFrames counted;
        const int from = menu()->GetPage();
        f().TapNode(menu()->GetButton(from, tag));
        // The bound ends the loop when the menu gets stuck; the count left at −1 then fails the
        // comparison.
        for (int frame = 1; frame < 200; ++frame) {
            if (counted.out < 0 && menu()->GetPage() != from) {
                counted.out = frame - 1;
            }
            // Rest counts after the page change alone, otherwise the old page could be mistaken
            // for the new one having arrived.
            if (counted.out >= 0 && menu()->GetPagePhase() == MainMenuLayer::EPagePhase_Resting) {
                counted.in = frame - 1 - counted.out;
                break;
            }
            f().Frames(1);
        }
        return counted;
    }
};

TEST_P(MainMenuNavigation, EachButtonSlidesToItsPage) {
    const NavigationCase& c = GetParam();
    for (int tag : c.path) {
        Press(tag);
    }
    // The taps along the path made sounds too; after this a single tap sound is expected.
    f().ClearSounds();
    const SlideFrames counted = TapAndCount(c.tag);
    EXPECT_EQ(menu()->GetPage(), c.page);
    EXPECT_EQ(counted.out, c.frames.out) << "frames sliding out";
    EXPECT_EQ(counted.in, c.frames.in) << "frames sliding in";
    EXPECT_EQ(f().Sounds(), Sounds{"btn_tap"});
    EXPECT_EQ(VisiblePages(), std::vector<int>{c.page}) << "only the page on screen is shown";
    EXPECT_EQ(menu()->GetPageOffset(), 0.0f);
    // The about page has a picture in place of a menu, so there may be no menu to check.
    if (Menu* page = menu()->GetPageMenu(c.page)) {
        EXPECT_EQ(page->getPositionY(), 0.0f);
    }
}

// Each pair holds the frames out of the old page, then into the new one. The main page travels 440
// units, 440 / 20.83 = 21.1, so 22 frames; the worlds page 385, so 19; the options page 495, so
// 24. A page needs the same count in both directions, which is why the Back cases mirror the
// forward ones.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuNavigation,
    ::testing::Values(
        NavigationCase{"PlayToWorlds", {}, MainMenuLayer::ETag_Play, Page::EPage_Worlds, {22, 19}},
        NavigationCase{
            "OptionsToOptions", {}, MainMenuLayer::ETag_Options, Page::EPage_Options, {22, 24}},
        // The about page does not slide; it waits while the kept offset runs back to rest.
        NavigationCase{"AboutUsToAbout",
                       {MainMenuLayer::ETag_Options},
                       MainMenuLayer::ETag_AboutUs,
                       Page::EPage_About,
                       {24, 24}},
        NavigationCase{"OptionsBackToMain",
                       {MainMenuLayer::ETag_Options},
                       MainMenuLayer::ETag_Back,
                       Page::EPage_Main,
                       {24, 22}},
        NavigationCase{"World1ToLevels",
                       {MainMenuLayer::ETag_Play},
                       MainMenuLayer::ETag_World1,
                       Page::EPage_Levels,
                       {19, 36}},
        NavigationCase{"WorldsBackToMain",
                       {MainMenuLayer::ETag_Play},
                       MainMenuLayer::ETag_Back,
                       Page::EPage_Main,
                       {19, 22}},
        NavigationCase{"LevelsBackToWorlds",
                       {MainMenuLayer::ETag_Play, MainMenuLayer::ETag_World1},
                       MainMenuLayer::ETag_Back,
                       Page::EPage_Worlds,
                       {36, 19}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, BackKeyFromEveryPage) {
    struct Case {
        std::vector<int> path;
        int page;
        Sounds sounds;
    };
    // Back climbs one level at a time: levels to worlds, about to options, worlds and options to
    // main. On the main page there is nowhere to go, so the key is silent and the page stays.
    const Case cases[] = {
        {{}, Page::EPage_Main, {}},
        {{MainMenuLayer::ETag_Options}, Page::EPage_Main, {"btn_tap"}},
        {{MainMenuLayer::ETag_Play}, Page::EPage_Main, {"btn_tap"}},
        {{MainMenuLayer::ETag_Play, MainMenuLayer::ETag_World1}, Page::EPage_Worlds, {"btn_tap"}},
        {{MainMenuLayer::ETag_Options, MainMenuLayer::ETag_AboutUs},
         Page::EPage_Options,
         {"btn_tap"}},
    };
    for (const Case& c : cases) {
        // All cases share one game, so each begins by returning to the main page.
        menu()->ShowMenu(Page::EPage_Main, true);
        ASSERT_GE(f().SettlePage(), 0);
        for (int tag : c.path) {
            Press(tag);
        }
        const int from = menu()->GetPage();
        f().ClearSounds();
        Back();
        EXPECT_EQ(menu()->GetPage(), c.page) << "back from page " << from;
        EXPECT_EQ(f().Sounds(), c.sounds) << "back from page " << from;
        EXPECT_EQ(VisiblePages(), std::vector<int>{c.page}) << "back from page " << from;
    }
}

TEST_F(MainMenuTest, TitleAndCharacterFollowThePages) {
    struct Case {
        std::vector<int> path;
        int title;
        int character;
    };
    using M = MainMenuLayer;
    // The title stays for the main and worlds pages, the character for the main page alone. The
    // last case checks that both return after having been away.
    const Case cases[] = {
        {{}, M::EMoveState_Resting, M::EMoveState_Resting},
        {{M::ETag_Play}, M::EMoveState_Resting, M::EMoveState_Away},
        {{M::ETag_Options}, M::EMoveState_Away, M::EMoveState_Away},
        {{M::ETag_Play, M::ETag_World1}, M::EMoveState_Away, M::EMoveState_Away},
        {{M::ETag_Options, M::ETag_AboutUs}, M::EMoveState_Away, M::EMoveState_Away},
        {{M::ETag_Options, M::ETag_Back}, M::EMoveState_Resting, M::EMoveState_Resting},
    };
    for (const Case& c : cases) {
        menu()->ShowMenu(Page::EPage_Main, true);
        for (int tag : c.path) {
            Press(tag);
        }
        // Press waits for the page and not for these two, whose own moves may still be running.
        f().Frames(40);
        EXPECT_EQ(menu()->GetTitleState(), c.title) << "page " << menu()->GetPage();
        EXPECT_EQ(menu()->GetCharacterState(), c.character) << "page " << menu()->GetPage();
        EXPECT_EQ(menu()->GetTitleSprite(1)->isVisible(), c.title != M::EMoveState_Away);
        EXPECT_EQ(menu()->GetCharacterSprite()->isVisible(), c.character != M::EMoveState_Away);
    }
    // At rest the words sit on the cloud's centre line.
    menu()->ShowMenu(Page::EPage_Main, true);
    f().Frames(40);
    // Sprite 0 is the cloud, and sprites 1 and 2 are the words laid over it.
    const float cloudX = menu()->GetTitleSprite(0)->getPositionX();
    EXPECT_FLOAT_EQ(menu()->GetTitleSprite(1)->getPositionX(), cloudX);
    EXPECT_FLOAT_EQ(menu()->GetTitleSprite(2)->getPositionX(), cloudX);
}

TEST_F(MainMenuTest, CharacterJumpsInFromBelowAndOutFromRest) {
    // Coming in: up from below the screen to the top of the jump, then down to rest.
    menu()->BeginMenuCharacterMoveState(MainMenuLayer::EMoveState_ComingIn);
    Sprite* character = menu()->GetCharacterSprite();
    // Position is measured at the sprite's centre, so minus half the height puts its upper edge at
    // the bottom of the screen. A sprite 200 high would hide at −100 and peak at 1.5 · 200 + 130 =
    // 430.
    const float hidden = -character->getContentSize().height / 2.0f;
    const float top = character->getContentSize().height * 1.5f + 130.0f;
    EXPECT_FLOAT_EQ(character->getPositionY(), hidden);
    float highest = hidden;
    for (int i = 0; i < 40; ++i) {
        f().Frames(1);
        // The peak is sampled once per frame and may fall between two frames, hence the tolerance
        // of one unit below.
        highest = std::max(highest, character->getPositionY());
    }
    EXPECT_NEAR(highest, top, 1.0f);
    EXPECT_FLOAT_EQ(character->getPositionY(), 130.0f);
    // Going out: up from rest, then down below the screen, and gone.
    menu()->BeginMenuCharacterMoveState(MainMenuLayer::EMoveState_GoingOut);
    f().Frames(40);
    EXPECT_FLOAT_EQ(character->getPositionY(), hidden);
    EXPECT_FALSE(character->isVisible());
}

TEST_F(MainMenuTest, LayoutFollowsTheDesignScreen) {
    const float W = manager()->GetDesignScreenWidth();
    const float H = manager()->GetDesignScreenHeight();
    const float S = manager()->GetUserInterfaceStart();
    // Truncated before an integer halving: a width of 1025 gives 512, not 512.5. Positions are
    // compared exactly, so the expected values must round the way the layout does.
    const float x = static_cast<float>(static_cast<int>(W) / 2);
    struct Case {
        int page;
        int tag;
        Vec2 position;
    };
    // Positions are in design units with y growing upwards. Rows of buttons are 110 apart, while
    // rows of level cells are 195 apart: 110, 305 and 500 below the top. Seven cells fill a row,
    // so offset 7, level 8, starts again at the left edge.
    const Case cases[] = {
        {0, MainMenuLayer::ETag_Play, {x, 385}},
        {0, MainMenuLayer::ETag_Options, {x, 275}},
        {0, MainMenuLayer::ETag_MoreGames, {x, 165}},
        {0, MainMenuLayer::ETag_Quit, {x, 55}},
        // Without the social-gaming service the column has three buttons from 440.
        {1, MainMenuLayer::ETag_Sounds, {x, 440}},
        {1, MainMenuLayer::ETag_Music, {x, 330}},
        {1, MainMenuLayer::ETag_AboutUs, {x, 220}},
        {1, MainMenuLayer::ETag_Back, {std::trunc(S) + 100, std::trunc(96 * 0.7f)}},
        {2, MainMenuLayer::ETag_World1, {x, 330}},
        {2, MainMenuLayer::ETag_World2, {x, 220}},
        {2, MainMenuLayer::ETag_World3, {x, 110}},
        {3, MainMenuLayer::ETag_FirstLevel, {std::trunc(S + 100), std::trunc(H - 110)}},
        // Level 8 opens the second row.
        {3, MainMenuLayer::ETag_FirstLevel + 7, {std::trunc(S + 100), std::trunc(H - 305)}},
        {3,
         MainMenuLayer::ETag_LastLevel,
         {std::trunc(manager()->GetUserInterfaceEnd() - 100), std::trunc(H - 500)}},
    };
    for (const Case& c : cases) {
        MenuItemSprite* item = menu()->GetButton(c.page, c.tag);
        ASSERT_NE(item, nullptr) << c.tag;
        EXPECT_EQ(item->getPosition(), c.position) << "page " << c.page << " tag " << c.tag;
    }
    EXPECT_EQ(menu()->GetButton(1, MainMenuLayer::ETag_Highscores), nullptr);
    EXPECT_EQ(menu()->GetButton(0, MainMenuLayer::ETag_GameCircle), nullptr) << "Amazon only";
    // A page hides by sliding down until its top button has left the screen: the button's y plus
    // 55, so 385 + 55 = 440, 440 + 55 = 495 and 330 + 55 = 385. The level page adds 75 to its top
    // row. These distances set the frame counts of the navigation cases.
    EXPECT_EQ(menu()->GetPageHiddenOffset(0), -440.0f);
    EXPECT_EQ(menu()->GetPageHiddenOffset(1), -495.0f);
    EXPECT_EQ(menu()->GetPageHiddenOffset(2), -385.0f);
    EXPECT_EQ(menu()->GetPageHiddenOffset(3), -(std::trunc(H - 110) + 75.0f));
}

TEST_F(MainMenuTest, AmazonAddsTheGameCircleButtonUnderTheBoxes) {
    MenuFixture::Setup setup;
    setup.storePlatform = EStorePlatform_Amazon;
    // Replaces the game that SetUp started; buttons are fetched after this point.
    Start(setup);
    MenuItemSprite* circle = menu()->GetButton(0, MainMenuLayer::ETag_GameCircle);
    ASSERT_NE(circle, nullptr);
    const Vec2 box = menu()->GetBoxesSprite()->getPosition();
    EXPECT_EQ(circle->getPosition(), Vec2(std::trunc(box.x) - 2, std::trunc(box.y) - 217));
    // Amazon has titles to promote: the overlay is up and takes the touches until closed.
    f().TapNode(circle);
    EXPECT_EQ(f().Sounds(), Sounds{});
    // The same tap is repeated with the overlay gone, which shows that the overlay and not the
    // button was the reason for the silence.
    manager()->HideTamsikAd();
    f().TapNode(circle);
    EXPECT_EQ(f().Sounds(), Sounds{"btn_tap"});
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Main);
}

TEST_F(MainMenuTest, LevelCellsShowTheirStateAndAnswerTaps) {
    struct Case {
        int state;   // in the record
        int picture; // the cell picture shown
        bool number; // level number visible
        bool plays;  // a tap starts the level
    };
    const Case cases[] = {
        {ELevelState_Open, 0, true, true},
        {ELevelState_OneStar, 1, true, true},
        {ELevelState_TwoStars, 2, true, true},
        {ELevelState_ThreeStars, 3, true, true},
        {ELevelState_Skipped, 4, true, true},
        {ELevelState_Locked, 5, false, false},
        // The record refuses these; the menu shows them shut rather than index with them.
        {6, 5, false, false},
        {-1, 5, false, false},
    };
    Press(MainMenuLayer::ETag_Play);
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        // Written straight into the record, which allows states that it would otherwise refuse.
        // All cells get the same state, so each is checked with every picture.
        for (int i = 0; i < kLevelsPerWorld; ++i) {
            manager()->m_iLevelState[0][i] = c.state;
        }
        // Going back to the worlds page makes the next press bring up the level page afresh from
        // the changed record. It also calls off the slide into a level that the previous case may
        // have begun.
        menu()->ShowMenu(Page::EPage_Worlds, true);
        ASSERT_GE(f().SettlePage(), 0);
        Press(MainMenuLayer::ETag_World1);
        for (int i = 0; i < kLevelsPerWorld; ++i) {
            MenuItemSprite* cell = menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + i);
            ASSERT_NE(cell, nullptr);
            // Pictures are compared as nodes, so the cell must show its own prepared picture and
            // not a lookalike.
            EXPECT_EQ(cell->getNormalImage(), menu()->GetLevelCellPicture(i, c.picture));
            ASSERT_NE(menu()->GetLevelCellLabel(i), nullptr);
            EXPECT_EQ(menu()->GetLevelCellLabel(i)->isVisible(), c.number);
        }
        f().ClearSounds();
        // Tags count from 0 and levels from 1: offset 6 is level 7, the number expected below.
        f().TapNode(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + 6));
        EXPECT_EQ(f().Sounds(), Sounds{c.plays ? "btn_tap" : "disabled"});
        EXPECT_EQ(menu()->GetPagePhase(), c.plays ? MainMenuLayer::EPagePhase_SlidingOut
                                                  : MainMenuLayer::EPagePhase_Resting);
        if (c.plays) {
            EXPECT_EQ(menu()->GetSelectedLevel(), 7);
            // No page follows, since the slide ends in the game and not in the menu.
            EXPECT_EQ(menu()->GetNextPage(), Page::EPage_None);
        }
    }
}

TEST_F(MainMenuTest, LockedWorldAnswersWithTheDisabledSound) {
    manager()->m_bWorldUnlocked[1] = false;
    manager()->m_bWorldUnlocked[2] = true;
    Press(MainMenuLayer::ETag_Play);
    MenuItemSprite* world2 = menu()->GetButton(2, MainMenuLayer::ETag_World2);
    MenuItemSprite* world3 = menu()->GetButton(2, MainMenuLayer::ETag_World3);
    const std::string locked = "btn_world2_locked.psd";
    EXPECT_NE(world2->getNormalImage(), nullptr);
    EXPECT_NE(world2->getNormalImage(), world3->getNormalImage());

    f().ClearSounds();
    f().TapNode(world2);
    // Sliding out of the worlds page takes 19 frames, so after 30 a page change started by mistake
    // would show.
    f().Frames(30);
    EXPECT_EQ(f().Sounds(), Sounds{"disabled"});
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Worlds);
    EXPECT_EQ(menu()->GetPagePhase(), MainMenuLayer::EPagePhase_Resting);

    // World 3 is open: its level page shows world 3's record.
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        manager()->m_iLevelState[2][i] = ELevelState_Locked;
    }
    // One open cell among locked ones makes the pattern differ from a uniform record, so the two
    // checks below can tell which state each cell took.
    manager()->m_iLevelState[2][0] = ELevelState_Open;
    Press(MainMenuLayer::ETag_World3);
    EXPECT_EQ(menu()->GetSelectedWorld(), 2);
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Levels);
    EXPECT_EQ(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel)->getNormalImage(),
              menu()->GetLevelCellPicture(0, ELevelState_Open));
    EXPECT_EQ(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + 1)->getNormalImage(),
              menu()->GetLevelCellPicture(1, ELevelState_Locked));
}

TEST_F(MainMenuTest, WorldPicturesFollowTheRecord) {
    Sprite* unlocked2 = nullptr;
    // A world looks open once play has reached it: unlocked with its first level open.
    manager()->m_iLevelState[1][0] = ELevelState_Open;
    // The closed state runs first, so the open picture remembered in the second pass comes from a
    // real change. Closing the world again afterwards must bring back another picture.
    for (bool open : {false, true}) {
        manager()->m_bWorldUnlocked[1] = open;
        menu()->ShowMenu(Page::EPage_Worlds, true);
        Node* image = menu()->GetButton(2, MainMenuLayer::ETag_World2)->getNormalImage();
        if (open) {
            unlocked2 = static_cast<Sprite*>(image);
        } else {
            EXPECT_NE(image, nullptr);
        }
    }
    manager()->m_bWorldUnlocked[1] = false;
    menu()->ShowMenu(Page::EPage_Worlds, true);
    EXPECT_NE(menu()->GetButton(2, MainMenuLayer::ETag_World2)->getNormalImage(), unlocked2);
}

TEST_F(MainMenuTest, AWorldPlayHasNotReachedLooksAndAnswersLocked) {
    // Every world is unlocked at start-up, but world 2's levels open only after world 1.
    ASSERT_TRUE(manager()->m_bWorldUnlocked[1]);
    ASSERT_EQ(manager()->m_iLevelState[1][0], ELevelState_Locked);
    Press(MainMenuLayer::ETag_Play);
    MenuItemSprite* world2 = menu()->GetButton(2, MainMenuLayer::ETag_World2);
    // Kept for the comparison at the end, after the world has been opened.
    Node* lockedPicture = world2->getNormalImage();
    EXPECT_FALSE(menu()->IsWorldOpen(1));
    EXPECT_EQ(menu()->GetLockedHint(), nullptr);

    // The answer names the world directly before the tapped one, so World 3 asks for World 2 even
    // while World 2 is itself closed. The second tap comes while the first answer is still up and
    // must replace its text.
    const struct {
        int tag;
        const char* answer;
    } cases[] = {{MainMenuLayer::ETag_World2, "Finish World 1 to open World 2"},
                 {MainMenuLayer::ETag_World3, "Finish World 2 to open World 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        f().ClearSounds();
        f().TapNode(menu()->GetButton(2, c.tag));
        EXPECT_EQ(f().Sounds(), Sounds{"disabled"});
        EXPECT_EQ(menu()->GetPagePhase(), MainMenuLayer::EPagePhase_Resting);
        ASSERT_NE(menu()->GetLockedHint(), nullptr);
        EXPECT_EQ(menu()->GetLockedHintLabel()->getString(), c.answer);
    }
    // 160 frames are about 2.7 seconds at 60 frames per second, enough for the stay and the fade.
    f().Frames(160); // the answer stays about two seconds, then fades away
    EXPECT_EQ(menu()->GetLockedHint(), nullptr);

    // Once world 1 is finished, world 2 looks open and opens its level page.
    manager()->m_iLevelState[1][0] = ELevelState_Open;
    menu()->ShowMenu(Page::EPage_Worlds, true);
    ASSERT_GE(f().SettlePage(), 0);
    EXPECT_NE(world2->getNormalImage(), lockedPicture);
    Press(MainMenuLayer::ETag_World2);
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Levels);
}

TEST_F(MainMenuTest, ALockedLevelNamesTheLevelToFinish) {
    struct Case {
        const char* name;
        int world;
        int openUpTo; // levels 1..openUpTo are reached (the last one open, the others rated)
        int tapped;   // level number
        const char* answer;
    };
    // A locked level names the last level reached and not its direct predecessor: with four levels
    // reached, tapping 5 or 12 both point to level 4. In a world not yet reached the answer is
    // about the world instead.
    const Case cases[] = {
        {"the next level", 0, 4, 5, "Finish level 4 first"},
        {"a level further on", 0, 4, 12, "Finish level 4 first"},
        {"a fresh world", 0, 1, 2, "Finish level 1 first"},
        {"a world not reached", 1, 0, 3, "Finish World 1 to open World 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int w = 0; w < kWorldCount; ++w) {
            for (int l = 0; l < kLevelsPerWorld; ++l) {
                // With openUpTo = 4, levels 1 to 3 get two stars, level 4 is open and the rest are
                // locked. With 0 the whole world is locked.
                manager()->m_iLevelState[w][l] = l + 1 < c.openUpTo    ? ELevelState_TwoStars
                                                 : l + 1 == c.openUpTo ? ELevelState_Open
                                                                       : ELevelState_Locked;
            }
        }
        manager()->m_iLevelState[0][0] =
            std::max(manager()->m_iLevelState[0][0], static_cast<int>(ELevelState_TwoStars));
        // Shown directly: the level page of a world the world page would refuse.
        menu()->ShowMenu(Page::EPage_Worlds, true);
        ASSERT_GE(f().SettlePage(), 0);
        if (c.world == 0) {
            Press(MainMenuLayer::ETag_World1);
        } else {
            // The world page would refuse a closed world, so its first level is opened just for
            // the press and locked again once the level page is up. The tap below is answered from
            // the record as it then stands, not as it was when the page opened.
            manager()->m_iLevelState[c.world][0] = ELevelState_Open;
            Press(MainMenuLayer::ETag_World1 + c.world);
            manager()->m_iLevelState[c.world][0] = ELevelState_Locked;
        }
        f().ClearSounds();
        // Level numbers start at 1 and cell tags at 0, so level 5 is at offset 4.
        f().TapNode(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + c.tapped - 1));
        EXPECT_EQ(f().Sounds(), Sounds{"disabled"});
        ASSERT_NE(menu()->GetLockedHint(), nullptr);
        EXPECT_EQ(menu()->GetLockedHintLabel()->getString(), c.answer);
        // The answer does not follow the player to another page.
        Back();
        EXPECT_EQ(menu()->GetLockedHint(), nullptr);
    }
}

TEST_F(MainMenuTest, UnfinishedLevelsShowTheirBestProgress) {
    struct Case {
        int state, best;
        const char* shown; // null: no progress on the cell
    };
    // Progress shows for open and skipped levels, and strictly between 0 and 100. Rated and locked
    // levels hide it whatever the record holds.
    const Case cases[] = {
        {ELevelState_Open, 57, "57%"},         {ELevelState_Open, 0, nullptr},
        {ELevelState_Open, 100, nullptr},      {ELevelState_Skipped, 30, "30%"},
        {ELevelState_ThreeStars, 57, nullptr}, {ELevelState_Locked, 40, nullptr},
    };
    Press(MainMenuLayer::ETag_Play);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " best " << c.best);
        manager()->m_iLevelState[0][6] = c.state;
        manager()->m_iLevelBestProgress[0][6] = c.best;
        // The labels are filled as the level page comes up, so the page has to be left and entered
        // again after the record changes.
        menu()->ShowMenu(Page::EPage_Worlds, true);
        ASSERT_GE(f().SettlePage(), 0);
        Press(MainMenuLayer::ETag_World1);
        Label* label = menu()->GetLevelCellProgressLabel(6);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->isVisible(), c.shown != nullptr);
        if (c.shown != nullptr) {
            EXPECT_EQ(label->getString(), c.shown);
        }
        // The neighbouring cell has no recorded progress, which shows that the label belongs to
        // level 7 alone.
        EXPECT_FALSE(menu()->GetLevelCellProgressLabel(7)->isVisible()) << "never tried";
    }
}

TEST_F(MainMenuTest, TappingALevelCellStartsThatLevelInTheGameScene) {
    // Index 2 is level 3. Worlds are counted from 0 throughout, so world 1 reads as 0 below.
    manager()->m_iLevelState[0][2] = ELevelState_Open;
    Press(MainMenuLayer::ETag_Play);
    Press(MainMenuLayer::ETag_World1);
    f().TapNode(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + 2));
    // The page slides out (36 frames), then the level starts and the scene switches.
    f().Frames(36);
    // The scene must not switch while the page is still sliding; the two frames below leave room
    // for the start of the level and the switch itself.
    EXPECT_TRUE(manager()->IsSceneRunning(ESceneId_Menu));
    f().Frames(2);
    ASSERT_TRUE(manager()->IsSceneRunning(ESceneId_Game));
    PlayLayer* play = PlayLayer::Current();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetWorld(), 0);
    EXPECT_EQ(play->GetLevel(), 3);
    EXPECT_FALSE(menu()->isVisible());
    // A second reading after five frames shows that the level is being updated and not merely
    // displayed.
    const float time = play->GetTime();
    f().Frames(5);
    EXPECT_GT(play->GetTime(), time) << "the game scene runs the level";

    // Back in the menu, the main page comes up again.
    manager()->RunSceneWithId(ESceneId_Menu, -1);
    f().Frames(1);
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Main);
    EXPECT_EQ(VisiblePages(), std::vector<int>{Page::EPage_Main});
}

TEST_F(MainMenuTest, ShowingTheLayerAgainKeepsTheMainPage) {
    // Hidden and shown while the main page is up: it must not hide the page it shows.
    MenuScene* scene = manager()->GetMenuScene();
    // −1 hides the layer and 0 shows it again on the main page, the page it already had.
    scene->ShowMenu(-1);
    scene->ShowMenu(0);
    ASSERT_GE(f().SettlePage(), 0);
    EXPECT_EQ(VisiblePages(), std::vector<int>{Page::EPage_Main});
    // The same for a page chosen while it slides out to itself.
    Press(MainMenuLayer::ETag_Play);
    Press(MainMenuLayer::ETag_World1);
    f().TapNode(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel)); // slides out to play
    menu()->OnBack();                                                  // ... and back to 3
    // From a resting level page Back leads to the worlds. During the slide into a level it calls
    // off the start instead, so the next page equals the current one, and a page sliding to itself
    // must not end up hidden.
    EXPECT_EQ(menu()->GetNextPage(), Page::EPage_Levels);
}

TEST_F(MainMenuTest, OptionsSwitchMusicAndSounds) {
    Press(MainMenuLayer::ETag_Options);
    MenuItemSprite* sounds = menu()->GetButton(1, MainMenuLayer::ETag_Sounds);
    MenuItemSprite* music = menu()->GetButton(1, MainMenuLayer::ETag_Music);
    // The pictures for the switched-on state are remembered as nodes, and switching on again must
    // bring back the same ones.
    Node* soundsOn = sounds->getNormalImage();
    Node* musicOn = music->getNormalImage();

    f().ClearSounds();
    f().TapNode(sounds);
    EXPECT_FALSE(manager()->IsSoundsOn());
    EXPECT_NE(sounds->getNormalImage(), soundsOn);
    EXPECT_EQ(f().Sounds(), Sounds{}) << "the tap sound is off with the sounds";
    // The sounds are already off, so this tap is silent too, and the list is still empty when they
    // come back on.
    f().TapNode(music);
    EXPECT_FALSE(manager()->IsMusicOn());
    EXPECT_NE(music->getNormalImage(), musicOn);
    EXPECT_EQ(f().harness().getCurrentMusic(), "");

    f().TapNode(sounds);
    f().TapNode(music);
    EXPECT_TRUE(manager()->IsSoundsOn());
    EXPECT_TRUE(manager()->IsMusicOn());
    EXPECT_EQ(sounds->getNormalImage(), soundsOn);
    EXPECT_EQ(music->getNormalImage(), musicOn);
    // The switch acts before the tap sound is played: the tap that turns sounds off is silent, and
    // the one that turns them on is heard. With the music tap that makes two.
    EXPECT_EQ(f().Sounds(), (Sounds{"btn_tap", "btn_tap"}));

    // Options changed elsewhere show when the page comes up.
    manager()->SetSoundsOn(false);
    Press(MainMenuLayer::ETag_Back);
    Press(MainMenuLayer::ETag_Options);
    EXPECT_NE(sounds->getNormalImage(), soundsOn);
}

TEST_F(MainMenuTest, PictureAreasAnswerOnlyWhereTheyShould) {
    // TapPixel takes screen pixels while the cases are in design units, so each coordinate is
    // multiplied by this factor.
    const float k = manager()->GetSizeScaleFactor();
    const Vec2 box = menu()->GetBoxesSprite()->getPosition();
    struct Case {
        const char* what;
        Vec2 design; // in the layer's units
        bool claimed;
    };
    // The two icons lie 40 to either side of the picture's centre and 105 below it. The points
    // above and below them are there to show that the rest of the picture does not react.
    const Case cases[] = {
        {"the twitter icon", {box.x - 40, box.y - 105}, true},
        {"the facebook icon", {box.x + 40, box.y - 105}, true},
        {"the boxes above the icons", {box.x, box.y + 100}, false},
        {"the boxes below the icons", {box.x, box.y - 200}, false},
        {"away from the boxes", {100, 600}, false},
    };
    for (const Case& c : cases) {
        f().ClearSounds();
        f().TapPixel(c.design.x * k, c.design.y * k);
        EXPECT_EQ(f().Sounds(), c.claimed ? Sounds{"btn_tap"} : Sounds{}) << c.what;
        EXPECT_EQ(menu()->GetPage(), Page::EPage_Main) << c.what;
    }

    Press(MainMenuLayer::ETag_Options);
    Press(MainMenuLayer::ETag_AboutUs);
    const float S = manager()->GetUserInterfaceStart();
    f().ClearSounds();
    f().TapPixel((S + 890) * k, 100 * k); // the home-page link
    EXPECT_EQ(menu()->GetPage(), Page::EPage_About);
    EXPECT_EQ(f().Sounds(), Sounds{"btn_tap"});
    f().TapPixel((S + 500) * k, 400 * k); // anywhere else: back to the options at once
    // Nothing waits between the tap and this check, so the page must change within the tap itself,
    // unlike the sliding page changes elsewhere.
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Options);
    EXPECT_EQ(VisiblePages(), std::vector<int>{Page::EPage_Options});
}

TEST_F(MainMenuTest, KeyboardFocusStartsOnThePageAndFollowsTheArrows) {
    Menu* main = menu()->GetPageMenu(0);
    EXPECT_TRUE(main->isFocusEnabled());
    // A move of (0, 0) goes nowhere but puts the focus on the first item when there is none. The
    // second argument is vertical with up positive, so −1 goes down.
    ASSERT_TRUE(main->moveFocus(0, 0));
    EXPECT_EQ(main->getFocusedItem()->getTag(), MainMenuLayer::ETag_Play);
    // The scale follows the focus on the next frame, so one has to run before it is read.
    f().Frames(1);
    EXPECT_FLOAT_EQ(main->getFocusedItem()->getScale(), 1.1f) << "the focus is marked";
    ASSERT_TRUE(main->moveFocus(0, -1));
    EXPECT_EQ(main->getFocusedItem()->getTag(), MainMenuLayer::ETag_Options);
    f().Frames(1);
    EXPECT_FLOAT_EQ(menu()->GetButton(0, MainMenuLayer::ETag_Play)->getScale(), 1.0f);
    // Acts like a tap on the focused button, so the page slides and has to settle.
    ASSERT_TRUE(main->activateFocused());
    ASSERT_GE(f().SettlePage(), 0);
    EXPECT_EQ(menu()->GetPage(), Page::EPage_Options);

    // Off-screen pages are invisible, so the front end drives the page on screen only.
    for (int p = 0; p < MainMenuLayer::kMenuPages; ++p) {
        EXPECT_EQ(menu()->GetPageMenu(p)->isVisible(), p == Page::EPage_Options) << p;
    }
    EXPECT_EQ(FindFocusMenu(manager()->GetMenuScene()), menu()->GetPageMenu(1));
    Press(MainMenuLayer::ETag_AboutUs);
    EXPECT_EQ(FindFocusMenu(manager()->GetMenuScene()), nullptr) << "the about page is a picture";
    Back();
    Menu* options = menu()->GetPageMenu(1);
    ASSERT_TRUE(options->moveFocus(0, 0));
    EXPECT_EQ(options->getFocusedItem()->getTag(), MainMenuLayer::ETag_Sounds);
    ASSERT_TRUE(options->moveFocus(0, -1));
    ASSERT_TRUE(options->moveFocus(0, -1));
    EXPECT_EQ(options->getFocusedItem()->getTag(), MainMenuLayer::ETag_AboutUs);
    // Back stands in the lower left corner and not in the column, yet moving down from the last
    // button of the column must still reach it.
    ASSERT_TRUE(options->moveFocus(0, -1));
    EXPECT_EQ(options->getFocusedItem()->getTag(), MainMenuLayer::ETag_Back);

    // Coming back to a page starts its focus again on the first item.
    Back();
    ASSERT_TRUE(main->moveFocus(0, 0));
    EXPECT_EQ(main->getFocusedItem()->getTag(), MainMenuLayer::ETag_Play);

    // On the level page the arrows walk the grid in screen order; locked cells stay usable
    // so that they can answer with the disabled sound.
    Press(MainMenuLayer::ETag_Play);
    Press(MainMenuLayer::ETag_World1);
    Menu* levels = menu()->GetPageMenu(3);
    ASSERT_TRUE(levels->moveFocus(0, 0));
    EXPECT_EQ(levels->getFocusedItem()->getTag(), MainMenuLayer::ETag_FirstLevel);
    ASSERT_TRUE(levels->moveFocus(1, 0));
    EXPECT_EQ(levels->getFocusedItem()->getTag(), MainMenuLayer::ETag_FirstLevel + 1);
    ASSERT_TRUE(levels->moveFocus(0, -1));
    // From level 2 one row down is seven cells further: 1 + 7 = 8, which is level 9.
    EXPECT_EQ(levels->getFocusedItem()->getTag(), MainMenuLayer::ETag_FirstLevel + 8);
}

} // namespace
