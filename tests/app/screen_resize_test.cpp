// A window that changes size lays every screen out again: a frame drawn after a resize is,
// pixel for pixel, the frame a game started at that size draws at the same moment.
#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "engine/core/view.h"
#include "engine/render/software_backend.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "game/play/play_layer.h"
#include "menus/main_menu_layer.h"
#include "menus/tamsik_ad_layer.h"
#include "tests/menus/menu_fixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Page = MainMenuLayer;

// Brings a freshly started game to one screen; taps go to nodes, so the same steps reach the
// same screen at any size.
struct Screen {
    const char* name;
    bool overlay; // the cross-promotion overlay covers the menu
    std::function<void(MenuFixture&)> reach;
};

void Settle(MenuFixture& f) {
    ASSERT_GE(f.SettlePage(), 0);
}

void Press(MenuFixture& f, int page, int tag) {
    f.TapNode(f.menu()->GetButton(page, tag));
    Settle(f);
}

// Frames until the play layer's message rests (the same count at every size).
void UntilMessageRests(MenuFixture& f, PlayLayer* play) {
    for (int i = 0; i < 300 && play->GetMessagePhase() != EMessagePhase_Shown; ++i)
        f.Frames(1);
    ASSERT_EQ(play->GetMessagePhase(), EMessagePhase_Shown);
}

PlayLayer* Playing(MenuFixture& f) {
    GameManager* gm = f.manager();
    gm->PlayLevel(0, 2);
    f.Frames(2);
    PlayLayer* play = PlayLayer::Current();
    EXPECT_NE(play, nullptr);
    if (!play)
        return nullptr;
    UntilMessageRests(f, play);
    const Size frame = f.harness().getView()->getFrameSize();
    f.TapPixel(frame.width * 0.5f, frame.height * 0.5f);
    for (int i = 0; i < 120 && play->GetPlayState() != EPlayState_Playing; ++i)
        f.Frames(1);
    EXPECT_EQ(play->GetPlayState(), EPlayState_Playing);
    f.Frames(40);
    f.TapPixel(frame.width * 0.75f, frame.height * 0.5f); // a big jump: the world sinks
    f.Frames(12);
    return play;
}

const Screen kScreens[] = {
    {"main menu under the overlay", true,
     [](MenuFixture& f) {
         Settle(f);
         const Node* overlay = f.manager()->GetTamsikAdLayer();
         ASSERT_TRUE(overlay && overlay->getParent() && overlay->isVisible());
     }},
    {"options page", false,
     [](MenuFixture& f) {
         Settle(f);
         Press(f, Page::EPage_Main, Page::ETag_Options);
     }},
    {"about page", false,
     [](MenuFixture& f) {
         Settle(f);
         Press(f, Page::EPage_Main, Page::ETag_Options);
         Press(f, Page::EPage_Options, Page::ETag_AboutUs);
         f.Frames(5);
     }},
    {"world selection", false,
     [](MenuFixture& f) {
         Settle(f);
         Press(f, Page::EPage_Main, Page::ETag_Play);
     }},
    {"level selection", false,
     [](MenuFixture& f) {
         Settle(f);
         Press(f, Page::EPage_Main, Page::ETag_Play);
         Press(f, Page::EPage_Worlds, Page::ETag_World1);
     }},
    {"tap to start", false,
     [](MenuFixture& f) {
         f.manager()->PlayLevel(0, 2);
         f.Frames(2);
         UntilMessageRests(f, PlayLayer::Current());
     }},
    {"play", false, [](MenuFixture& f) { Playing(f); }},
    {"pause menu", false,
     [](MenuFixture& f) {
         PlayLayer* play = Playing(f);
         ASSERT_TRUE(play && play->OnPauseButton());
         f.Frames(40);
     }},
    {"level complete", false,
     [](MenuFixture& f) {
         PlayLayer* play = Playing(f);
         ASSERT_NE(play, nullptr);
         f.manager()->m_iWorldTokens[0] = 1;
         ASSERT_TRUE(play->OnPauseButton());
         f.Frames(40);
         f.TapNode(play->GetMenuButton(2)); // use a token
         f.Frames(61);
         f.TapNode(play->GetMenuButton(3)); // yes
         f.Frames(45);
         EXPECT_EQ(play->GetPlayState(), EPlayState_LevelComplete);
     }},
};

// A fixed rotation of the promoted titles, so both games show the same banner.
std::vector<std::pair<std::string, int>> OverlaySettings() {
    const std::vector<int> titles = TamsikAdLayer::GetCandidateTitles(EStorePlatform_GooglePlay, 8);
    std::vector<std::pair<std::string, int>> settings = {
        {"TamsikAdCount", static_cast<int>(titles.size())}, {"TamsikAdNext", 0}};
    for (size_t i = 0; i < titles.size(); ++i)
        settings.emplace_back("TamsikAdListItem" + std::to_string(i), titles[i]);
    return settings;
}

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Starts the game at `start`, reaches the screen, resizes to `end` (when it differs) and draws
// two more frames; the last one's pixels.
Frame Draw(const Screen& screen, Size start, Size end) {
    MenuFixture::Setup setup;
    setup.frameSize = start;
    setup.backend = Harness::Backend::Software;
    if (screen.overlay) {
        setup.storePlatform = EStorePlatform_GooglePlay;
        setup.settings = OverlaySettings();
    }
    MenuFixture f(setup);
    // The player's face is drawn at random; both games draw the same one.
    srand48(7);
    screen.reach(f);
    if (end.width != start.width || end.height != start.height)
        f.harness().resize(end.width, end.height);
    f.Frames(2);
    Frame frame;
    SDL_Surface* surface = f.harness().getSoftwareBackend()->getSurface();
    frame.width = surface->w;
    frame.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        frame.rgba.insert(frame.rgba.end(), row, row + surface->w * 4);
    }
    return frame;
}

bool IsBlack(const Frame& f, int x, int y) {
    const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// The first column or row that is black from end to end, as "column 1023"; "" when none.
std::string BlackLine(const Frame& f) {
    for (int x = 0; x < f.width; ++x) {
        bool black = true;
        for (int y = 0; y < f.height && black; ++y)
            black = IsBlack(f, x, y);
        if (black)
            return "column " + std::to_string(x);
    }
    for (int y = 0; y < f.height; ++y) {
        bool black = true;
        for (int x = 0; x < f.width && black; ++x)
            black = IsBlack(f, x, y);
        if (black)
            return "row " + std::to_string(y);
    }
    return "";
}

struct Case {
    int screen;
    Size size;
};

class ScreenResize : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenResize, EqualsAFreshStartAtTheNewSize) {
    const Screen& screen = kScreens[GetParam().screen];
    const Size to = GetParam().size;
    const Frame resized = Draw(screen, Size(1024.0f, 768.0f), to);
    const Frame fresh = Draw(screen, to, to);
    ASSERT_EQ(resized.width, static_cast<int>(to.width));
    ASSERT_EQ(resized.height, static_cast<int>(to.height));
    ASSERT_EQ(fresh.rgba.size(), resized.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < fresh.rgba.size(); i += 4)
        differing += std::memcmp(&fresh.rgba[i], &resized.rgba[i], 4) != 0;
    EXPECT_EQ(differing, 0u) << "pixels differ from a fresh start";
    EXPECT_EQ(BlackLine(resized), "");
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Size& size : {Size(1920.0f, 1080.0f), Size(800.0f, 600.0f)})
        for (int i = 0; i < static_cast<int>(std::size(kScreens)); ++i)
            cases.push_back({i, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenResize, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = kScreens[info.param.screen].name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name + "_" +
                                    std::to_string(static_cast<int>(info.param.size.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.size.height));
                         });

} // namespace
