#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "desktop/menu_focus.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/system/user_default.h"
#include "menus/main_menu_layer.h"
#include "menus/tamsik_ad_layer.h"
#include "tests/menus/menu_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Titles = std::vector<int>;

int Setting(const std::string& key, int fallback = -12345) {
    return UserDefault::getInstance()->getIntegerForKey(key, fallback);
}

Titles StoredRotation() {
    Titles titles;
    const int count = Setting("TamsikAdCount", 0);
    for (int i = 0; i < count; ++i) {
        titles.push_back(Setting("TamsikAdListItem" + std::to_string(i)));
    }
    return titles;
}

// The game started in a store, with the settings the previous launches left behind. The menu
// scene's first run has already shown the overlay once.
class TamsikAdTest : public ::testing::Test {
protected:
    void Start(int store, const std::vector<std::pair<std::string, int>>& settings = {}) {
        MenuFixture::Setup setup;
        setup.storePlatform = store;
        setup.settings = settings;
        m_fixture = std::make_unique<MenuFixture>(setup);
    }
    GameManager* manager() const { return m_fixture->manager(); }
    TamsikAdLayer* overlay() const {
        return dynamic_cast<TamsikAdLayer*>(manager()->GetTamsikAdLayer());
    }
    // Closes the overlay and shows it again, as the next launch would; answers the title.
    int ShowAgain() {
        manager()->HideTamsikAd();
        manager()->ShowTamsikAd(20);
        return overlay()->GetCurrentTitle();
    }

    std::unique_ptr<MenuFixture> m_fixture;
};

TEST(TamsikAdTitles, CandidatesAreTheOtherTitlesOfTheStore) {
    struct Case {
        int store;
        Titles titles;
    };
    const Case cases[] = {
        {EStorePlatform_Unknown, {}},    {EStorePlatform_GooglePlay, {2, 4, 6}},
        {EStorePlatform_Amazon, {2, 4}}, {EStorePlatform_Samsung, {2, 6}},
        {EStorePlatform_Opera, {6}},     {9, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TamsikAdLayer::GetCandidateTitles(c.store, 8), c.titles) << c.store;
    }
    // Another game of the maker would see this one offered instead.
    EXPECT_EQ(TamsikAdLayer::GetCandidateTitles(EStorePlatform_GooglePlay, 4), (Titles{2, 6}));
    EXPECT_EQ(TamsikAdLayer::GetBannerFile(8), nullptr);
}

TEST_F(TamsikAdTest, FirstLaunchStoresAShuffleAndCyclesThroughIt) {
    Start(EStorePlatform_GooglePlay);
    ASSERT_NE(overlay(), nullptr);
    const Titles rotation = overlay()->GetRotation();
    Titles sorted = rotation;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Titles{2, 4, 6})) << "a permutation of every candidate";
    EXPECT_EQ(StoredRotation(), rotation);
    EXPECT_EQ(overlay()->getParent(), manager()->GetMenuScene());
    EXPECT_TRUE(overlay()->isVisible());

    // The first showing promoted entry 0; the next ones go round and start again.
    std::vector<int> shown = {overlay()->GetCurrentTitle()};
    std::vector<int> next = {Setting("TamsikAdNext")};
    for (int i = 0; i < 3; ++i) {
        shown.push_back(ShowAgain());
        next.push_back(Setting("TamsikAdNext"));
    }
    EXPECT_EQ(shown, (Titles{rotation[0], rotation[1], rotation[2], rotation[0]}));
    EXPECT_EQ(next, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(TamsikAdTest, SavedRotations) {
    using Settings = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char* what;
        int store;
        Settings saved;
        Titles rotation;        // after creation
        std::vector<int> shown; // the first showing and two more
    };
    const Settings order = {
        {"TamsikAdListItem0", 6}, {"TamsikAdListItem1", 2}, {"TamsikAdListItem2", 4}};
    auto with = [&](Settings extra) {
        Settings s = order;
        s.insert(s.end(), extra.begin(), extra.end());
        return s;
    };
    const Case cases[] = {
        {"restored as saved",
         1,
         with({{"TamsikAdCount", 3}, {"TamsikAdNext", 1}}),
         {6, 2, 4},
         {2, 4, 6}},
        {"a next index of 99 starts again at 0",
         1,
         with({{"TamsikAdCount", 3}, {"TamsikAdNext", 99}}),
         {6, 2, 4},
         {6, 2, 4}},
        {"a negative next index starts again at 0",
         1,
         with({{"TamsikAdCount", 3}, {"TamsikAdNext", -4}}),
         {6, 2, 4},
         {6, 2, 4}},
        // Saved numbers are kept as they are, but a title no longer offered is passed over.
        {"titles no longer offered are skipped",
         1,
         {{"TamsikAdCount", 3},
          {"TamsikAdListItem0", 9},
          {"TamsikAdListItem1", 4},
          {"TamsikAdListItem2", 8}},
         {9, 4, 8},
         {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.store, c.saved);
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->GetRotation(), c.rotation);
        std::vector<int> shown = {overlay()->GetCurrentTitle()};
        shown.push_back(ShowAgain());
        shown.push_back(ShowAgain());
        EXPECT_EQ(shown, c.shown);
        m_fixture.reset();
    }
}

TEST_F(TamsikAdTest, ARotationOfAnotherSizeIsShuffledAgain) {
    // Saved for four titles; this store now offers three.
    Start(EStorePlatform_GooglePlay, {{"TamsikAdCount", 4},
                                      {"TamsikAdNext", 2},
                                      {"TamsikAdListItem0", 4},
                                      {"TamsikAdListItem1", 2},
                                      {"TamsikAdListItem2", 6},
                                      {"TamsikAdListItem3", 5}});
    Titles sorted = overlay()->GetRotation();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Titles{2, 4, 6}));
    EXPECT_EQ(Setting("TamsikAdCount"), 3);
    EXPECT_EQ(StoredRotation(), overlay()->GetRotation());
    EXPECT_EQ(overlay()->GetCurrentTitle(), overlay()->GetRotation()[0]);
}

TEST_F(TamsikAdTest, OneTitleIsPromotedEveryTimeWithoutWritingTheIndex) {
    Start(EStorePlatform_Opera);
    EXPECT_EQ(overlay()->GetRotation(), Titles{6});
    EXPECT_EQ(overlay()->GetCurrentTitle(), 6);
    UserDefault::getInstance()->setIntegerForKey("TamsikAdNext", 7);
    EXPECT_EQ(ShowAgain(), 6);
    EXPECT_EQ(ShowAgain(), 6);
    EXPECT_EQ(Setting("TamsikAdNext"), 7) << "never written after the shuffle";
}

TEST_F(TamsikAdTest, WithNothingToPromoteShowingDoesNothing) {
    Start(EStorePlatform_Unknown); // the desktop: the store is never known
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->GetRotation().empty());
    EXPECT_EQ(overlay()->getParent(), nullptr);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(overlay()->GetCurrentTitle(), -1);
    MainMenuLayer* menu = m_fixture->menu();
    EXPECT_TRUE(menu->IsTamsikAdClosed() || !menu->IsTamsikAdShown());

    // A layer that asks for it hears at once that it closed, and the menu keeps its touches.
    menu->ShowTamsikAd(20);
    EXPECT_FALSE(menu->IsTamsikAdShown());
    EXPECT_TRUE(menu->IsTamsikAdClosed());
    EXPECT_EQ(overlay()->getParent(), nullptr);
    ASSERT_GE(m_fixture->SettlePage(), 0);
    m_fixture->TapNode(menu->GetButton(0, MainMenuLayer::ETag_Play));
    EXPECT_EQ(menu->GetNextPage(), MainMenuLayer::EPage_Worlds);
}

TEST_F(TamsikAdTest, TouchesAreLockedForASecondAndNeverReachTheMenu) {
    Start(EStorePlatform_GooglePlay);
    TamsikAdLayer* ad = overlay();
    MainMenuLayer* menu = m_fixture->menu();
    ASSERT_GE(m_fixture->SettlePage(), 0);
    m_fixture->ClearSounds();

    // Keys and gamepad have no menu to work while the overlay is up.
    m_fixture->Frames(1);
    EXPECT_EQ(FindFocusMenu(manager()->GetMenuScene()), nullptr);

    // During the first second even the close button does nothing.
    m_fixture->TapNode(ad->GetCloseSprite());
    EXPECT_EQ(ad->getParent(), manager()->GetMenuScene());
    m_fixture->Frames(60);
    EXPECT_LE(ad->GetInputLock(), 0.0f);

    // Beneath the overlay: the play button, which the overlay's dim background covers.
    m_fixture->TapNode(menu->GetButton(0, MainMenuLayer::ETag_Play));
    EXPECT_EQ(menu->GetPagePhase(), MainMenuLayer::EPagePhase_Resting);
    EXPECT_TRUE(m_fixture->Sounds().empty());

    // The banner opens the store page and the overlay stays; the close button removes it.
    m_fixture->TapNode(ad->GetBannerSprite());
    EXPECT_EQ(ad->getParent(), manager()->GetMenuScene());
    m_fixture->TapNode(ad->GetCloseSprite());
    EXPECT_EQ(ad->getParent(), nullptr);
    EXPECT_FALSE(ad->isVisible());
    EXPECT_FALSE(ad->HasTouchListener());

    // Now the menu has its touches and its keys back.
    m_fixture->Frames(1);
    EXPECT_EQ(FindFocusMenu(manager()->GetMenuScene()), menu->GetPageMenu(0));
    m_fixture->TapNode(menu->GetButton(0, MainMenuLayer::ETag_Play));
    EXPECT_EQ(menu->GetNextPage(), MainMenuLayer::EPage_Worlds);
}

TEST_F(TamsikAdTest, ButtonsSitOnTheBannerCorners) {
    Start(EStorePlatform_GooglePlay);
    TamsikAdLayer* ad = overlay();
    const float W = manager()->GetDesignScreenWidthIPad();
    const float H = manager()->GetDesignScreenHeightIPad();
    EXPECT_EQ(ad->getContentSize(), Size(W, H));
    EXPECT_FLOAT_EQ(ad->getScale(), manager()->GetSizeScaleFactorIPad());
    Sprite* banner = ad->GetBannerSprite();
    EXPECT_EQ(banner->getPosition(), Vec2(std::trunc(W) * 0.5f, std::trunc(H) * 0.5f - 60));
    const Size b = banner->getContentSize() * 0.8f;
    ASSERT_GT(b.width, 0.0f);
    const Vec2 close = ad->GetCloseSprite()->getPosition();
    EXPECT_EQ(close, banner->getPosition() + Vec2(b.width / 2, b.height / 2));
    const Size c = ad->GetCloseSprite()->getContentSize();
    const Size p = ad->GetPlayNowSprite()->getContentSize();
    EXPECT_EQ(ad->GetPlayNowSprite()->getPosition(),
              Vec2(close.x - (0.1f * c.width + 0.5f * p.width),
                   banner->getPositionY() - b.height / 2 + (0.1f * c.height + 0.5f * p.height)));

    // Shown again over the same scene, it is not added a second time.
    ShowAgain();
    manager()->ShowTamsikAd(20);
    int children = 0;
    for (Node* child : manager()->GetMenuScene()->getChildren()) {
        children += child == ad ? 1 : 0;
    }
    EXPECT_EQ(children, 1);
}

TEST(TamsikAdScreenshot, TheOverlayCoversTheMenu) {
    for (const Size& size : {Size(1024, 768), Size(1920, 1080), Size(2400, 1080)}) {
        MenuFixture::Setup setup;
        setup.frameSize = size;
        setup.backend = Harness::Backend::Software;
        setup.storePlatform = EStorePlatform_GooglePlay;
        MenuFixture fixture(setup);
        fixture.Frames(40);
        std::filesystem::create_directories(ZORBLET_SCREENSHOT_DIR);
        const std::string path = std::string(ZORBLET_SCREENSHOT_DIR) + "/tamsikad_" +
                                 std::to_string(static_cast<int>(size.width)) + "x" +
                                 std::to_string(static_cast<int>(size.height)) + ".png";
        EXPECT_TRUE(fixture.harness().screenshot(path));
        // Dimmed everywhere: the corners are darker than the menu's sky.
        for (const Vec2& corner : {Vec2(2, 2), Vec2(size.width - 3, size.height - 3)}) {
            const Color4B pixel =
                fixture.harness().getPixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
            EXPECT_LT(pixel.b, 140) << path << " at " << corner.x << "," << corner.y;
        }
    }
}

} // namespace
