// The whole game with keys only, as the desktop front end maps them: main menu, world, level,
// play, pause, quit to the menu.
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "desktop/desktop_controls.h"
#include "engine/core/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "game/play/play_layer.h"
#include "game/world/player.h"
#include "menus/main_menu_layer.h"
#include "tests/menus/menu_fixture.h"

#include <gtest/gtest.h>

namespace {

class KeyboardWalk : public ::testing::Test {
protected:
    KeyboardWalk() : m_game(MenuFixture::Setup{}), m_controls(Director::getInstance()->getView()) {}

    // One key, then frames until the screen rests.
    void Press(DesktopAction action, int frames = 60) {
        m_controls.Apply(action);
        m_game.Frames(1);
        m_controls.Update();
        m_game.Frames(frames);
    }

    bool MenuRuns() const {
        return Director::getInstance()->getRunningScene() ==
               static_cast<Scene*>(m_game.manager()->GetMenuScene());
    }
    bool GameRuns() const {
        return Director::getInstance()->getRunningScene() ==
               static_cast<Scene*>(m_game.manager()->GetGameScene());
    }

    MenuFixture m_game;
    DesktopControls m_controls;
};

TEST_F(KeyboardWalk, FromTheMenuIntoPlayAndBack) {
    ASSERT_TRUE(MenuRuns());
    ASSERT_GE(m_game.SettlePage(), 0);
    ASSERT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Main);

    Press(DesktopAction::Confirm); // Play
    EXPECT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Worlds);
    Press(DesktopAction::Confirm); // World 1
    EXPECT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Levels);
    Press(DesktopAction::Confirm); // Level 1
    ASSERT_TRUE(GameRuns());
    PlayLayer* play = PlayLayer::Current();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetWorld(), 0);
    EXPECT_EQ(play->GetLevel(), 1);
    EXPECT_EQ(play->GetPlayState(), EPlayState_Ready);
    m_game.Frames(60); // "tap to start" comes in and rests

    Press(DesktopAction::Confirm); // away with "tap to start": the first level's tutorial
    EXPECT_EQ(play->GetPlayState(), EPlayState_Tutorial);
    Press(DesktopAction::Confirm); // away with the tutorial
    EXPECT_EQ(play->GetPlayState(), EPlayState_Playing);

    Press(DesktopAction::SmallJump, 2);
    EXPECT_EQ(play->GetPlayer()->GetState(), Player::EState::JumpSmall);

    Press(DesktopAction::Back); // the pause button
    EXPECT_TRUE(m_game.manager()->IsGamePaused());
    Press(DesktopAction::BigJump); // in the pause menu the jump keys move the focus
    EXPECT_TRUE(m_game.manager()->IsGamePaused());

    Press(DesktopAction::FocusUp);
    Press(DesktopAction::FocusUp);
    Press(DesktopAction::FocusDown); // resume, quit, use token: down from the top is quit
    Press(DesktopAction::Confirm, 90);
    EXPECT_TRUE(MenuRuns());
}

TEST_F(KeyboardWalk, TheBackKeysResumeFromThePauseMenuAndTheFocusShows) {
    m_game.manager()->m_iWorldTokens[0] = 1;
    m_game.manager()->PlayLevel(0, 2);
    m_game.Frames(62);
    PlayLayer* play = PlayLayer::Current();
    ASSERT_NE(play, nullptr);
    play->StartPlayingNow();
    m_game.Frames(2);
    ASSERT_FALSE(m_game.manager()->IsGamePaused());

    // Escape and P are one action, and so are a gamepad's Start and Back.
    Press(DesktopAction::Back);
    ASSERT_EQ(play->GetMenu(), 0) << "the pause menu";
    Press(DesktopAction::FocusDown);
    MenuItem* focused = play->GetPauseMenu()->getFocusedItem();
    ASSERT_NE(focused, nullptr);
    for (int tag = 0; tag < 3; ++tag) {
        MenuItem* button = play->GetMenuButton(tag);
        EXPECT_EQ(button->getScale() > 1.0f, button == focused)
            << "only the focused button is drawn as focused: " << tag;
    }
    Press(DesktopAction::Back);
    EXPECT_EQ(play->GetMenu(), -1);
    EXPECT_FALSE(m_game.manager()->IsGamePaused()) << "back in the pause menu resumes";
    EXPECT_EQ(play->GetPlayState(), EPlayState_Playing);

    // In the use-token menu back says no: the pause menu comes back, the game stays paused.
    Press(DesktopAction::Back);
    ASSERT_EQ(play->GetMenu(), 0);
    play->MenuCallback(play->GetMenuButton(2));
    m_game.Frames(70);
    ASSERT_EQ(play->GetMenu(), 1);
    Press(DesktopAction::Back, 70);
    EXPECT_EQ(play->GetMenu(), 0);
    EXPECT_TRUE(m_game.manager()->IsGamePaused());
}

TEST_F(KeyboardWalk, BackLeavesEveryPageForTheOneBefore) {
    ASSERT_GE(m_game.SettlePage(), 0);
    Press(DesktopAction::Confirm);
    Press(DesktopAction::PadSmall); // a gamepad's A
    ASSERT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Levels);
    Press(DesktopAction::PadBig); // a gamepad's B
    EXPECT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Worlds);
    Press(DesktopAction::Back);
    EXPECT_EQ(m_game.menu()->GetPage(), MainMenuLayer::EPage_Main);
}

} // namespace
