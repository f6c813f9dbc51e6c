/*
 * Walks the main menu from page to page at several screen sizes, saving a PNG at each stop and
 * checking the layout there. The walk is a single test because each page is reached by tapping a
 * button on the one before, so the steps depend on their order. Press taps and waits for rest,
 * while Shoot captures the screen and then measures the nodes without running a frame in between.
 * The level and world states that the pages show are written into the GameManager singleton before
 * the first tap.
 */
#include "app/game_manager.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/sprite.h"
#include "menus/main_menu_layer.h"
#include "tests/menus/menu_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Every page at rest, drawn by the software backend, written under the build folder, and
// checked: the page's items lie on the screen and keep clear of each other and of the title,
// the boxes picture and the character.
class MainMenuScreenshot : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        MenuFixture::Setup setup;
        setup.frameSize =
            Size(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        setup.backend = Harness::Backend::Software;
        m_fixture = std::make_unique<MenuFixture>(setup);
        std::filesystem::create_directories(ZORBLET_SCREENSHOT_DIR);
    }
    MainMenuLayer* menu() const { return m_fixture->menu(); }

    void Press(int tag) {
        MenuItemSprite* item = menu()->GetButton(menu()->GetPage(), tag);
        // A fatal assertion leaves only this function, so the test body still goes on to its next
        // step.
        ASSERT_NE(item, nullptr) << tag;
        m_fixture->TapNode(item);
        Rest();
    }
    // Until the page, the title and the character have all stopped moving.
    void Rest() {
        // SettlePage watches the page phase alone and answers -1 when the page never rests; the
        // fixed frames after it cover the rest of the motion.
        ASSERT_GE(m_fixture->SettlePage(), 0);
        m_fixture->Frames(40);
    }

    void Shoot(const std::string& name) {
        // For "main" at 1024 by 768 the file is menu_main_1024x768.png, so the sizes never
        // overwrite each other's pictures.
        const std::string path = std::string(ZORBLET_SCREENSHOT_DIR) + "/menu_" + name + "_" +
                                 std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(m_fixture->harness().screenshot(path)) << path;
        CheckLayout(name);
    }

    void CheckLayout(const std::string& name) {
        const Rect screen(0.0f, 0.0f, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height));
        std::vector<std::pair<std::string, Rect>> boxes;
        if (Menu* page = menu()->GetPageMenu(menu()->GetPage())) {
            for (Node* child : page->getChildren()) {
                if (child->isVisible()) {
                    boxes.emplace_back("item " + std::to_string(child->getTag()),
                                       child->getWorldBoundingBox());
                }
            }
        }
        // This runs before the pictures join the list, so only the page's items must lie on the
        // screen. Two opposite corners are enough for an upright rectangle.
        for (const auto& [what, box] : boxes) {
            EXPECT_TRUE(screen.containsPoint(Vec2(box.getMinX(), box.getMinY())) &&
                        screen.containsPoint(Vec2(box.getMaxX(), box.getMaxY())))
                << name << ": " << what << " leaves the screen";
        }
        // These three are dereferenced below and must exist on every page; the locked answer is
        // added only when there is one.
        std::vector<std::pair<std::string, Node*>> pictures = {
            {"title", menu()->GetTitleSprite(2)},
            {"boxes", menu()->GetBoxesSprite()},
            {"character", menu()->GetCharacterSprite()},
        };
        if (Node* hint = menu()->GetLockedHint()) {
            pictures.emplace_back("locked answer", hint);
        }
        for (const auto& [what, node] : pictures) {
            if (node->isVisible()) {
                boxes.emplace_back(what, node->getWorldBoundingBox());
            }
        }
        // Starting j at i + 1 tests each pair once and no box against itself: four boxes give six
        // tests. The pictures are also compared with each other.
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].second.intersectsRect(boxes[j].second))
                    << name << ": " << boxes[i].first << " overlaps " << boxes[j].first;
            }
        }
    }

    // googletest builds a new test object for each size, so the game is started and torn down once
    // per size.
    std::unique_ptr<MenuFixture> m_fixture;
};

TEST_P(MainMenuScreenshot, EveryPageFitsTheScreen) {
    // SetUp has already launched the game, so nothing done during launch can overwrite the values
    // set here.
    GameManager* manager = GameManager::Instance();
    // World 1 with every state; world 2 open, world 3 locked.
    const int states[kLevelsPerWorld] = {3, 2, 1, 3, 4, 0, 2, 1, 0, 5, 5,
                                         5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        manager->m_iLevelState[0][i] = states[i];
    }
    manager->m_bWorldUnlocked[1] = true;
    manager->m_iLevelState[1][0] = ELevelState_Open;
    manager->m_bWorldUnlocked[2] = false;
    // Tried but not finished: an open level and a skipped one show their best progress.
    manager->m_iLevelBestProgress[0][5] = 57;
    // Index 4 has state 4 in the table above, while indexes 5 and 8 have state 0.
    manager->m_iLevelBestProgress[0][4] = 38;
    manager->m_iLevelBestProgress[0][8] = 9;

    Rest();
    Shoot("main");
    Press(MainMenuLayer::ETag_Options);
    Shoot("options");
    Press(MainMenuLayer::ETag_AboutUs);
    Shoot("about");
    // A touch away from the home-page link returns to the options at once.
    m_fixture->TapPixel(10.0f, static_cast<float>(GetParam().height) - 10.0f);
    Rest();
    // Press looks up its tag on the current page, so a wrong page stops the test here instead of
    // showing up as a missing button.
    ASSERT_EQ(menu()->GetPage(), MainMenuLayer::EPage_Options);
    Press(MainMenuLayer::ETag_Back);
    Press(MainMenuLayer::ETag_Play);
    Shoot("worlds");
    // A tap on the locked world says what opens it.
    m_fixture->TapNode(menu()->GetButton(2, MainMenuLayer::ETag_World3));
    // With the frame that TapNode runs, 11 frames pass before the answer is looked for, fewer than
    // the 40 or more of Rest.
    m_fixture->Frames(10);
    ASSERT_NE(menu()->GetLockedHint(), nullptr);
    Shoot("worlds_locked");
    Press(MainMenuLayer::ETag_World1);
    Shoot("levels");
    m_fixture->TapNode(menu()->GetButton(3, MainMenuLayer::ETag_FirstLevel + 14));
    m_fixture->Frames(10);
    ASSERT_NE(menu()->GetLockedHint(), nullptr);
    Shoot("levels_locked");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuScreenshot,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1920, 1080},
                                           ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, so a size may be listed
                             // only once.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
