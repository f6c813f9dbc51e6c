#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "engine/core/director.h"
#include "engine/core/event_keyboard.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "menus/main_menu_layer.h"
#include "tests/menus/menu_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Page = MainMenuLayer::EPage;
using Sounds = std::vector<std::string>;

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void Start(const MenuFixture::Setup& setup) {
        m_fixture.reset();
        m_fixture = std::make_unique<MenuFixture>(setup);
        ASSERT_NE(menu(), nullptr);
        ASSERT_GE(m_fixture->SettlePage(), 0);
        m_fixture->ClearSounds();
    }
    MainMenuLayer* menu() const { return m_fixture->menu(); }
    GameManager* manager() const { return m_fixture->manager(); }
    MenuFixture& f() { return *m_fixture; }

    // Taps the button `tag` of the page on screen and waits until the next page rests.
    void Press(int tag) {
        MenuItemSprite* item = menu()->GetButton(menu()->GetPage(), tag);
        ASSERT_NE(item, nullptr) << "tag " << tag << " on page " << menu()->GetPage();
        f().TapNode(item);
        ASSERT_GE(f().SettlePage(), 0);
    }
    void Back() {
        f().harness().pressKey(EventKeyboard::KeyCode::KEY_ESCAPE);
        f().Frames(1);
        ASSERT_GE(f().SettlePage(), 0);
    }
    // The pages whose menus (or, for the about page, picture) are visible.
    std::vector<int> VisiblePages() const {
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
    EXPECT_LT(play.height, 110.0f) << play.width << "x" << play.height;
}

} // namespace
