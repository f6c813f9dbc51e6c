#include "engine/scene/menu.h"
#include "game/world/player.h"
#include "tests/game/play/screen_fixture.h"

#include <filesystem>
#include <string>

namespace {

// Software-rendered frames of every screen state, written under build/screens for a person
// to look at. The checks on pixels are loose: the fade and the menus darken the screen, and
// something is drawn everywhere.
class ScreenShots : public PlayScreenFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        Start(GetParam().width, GetParam().height, Harness::Backend::Software);
        std::filesystem::create_directories(ZORBLET_SCREENS_DIR);
    }

    std::string Shot(const char* name) {
        const std::string path = std::string(ZORBLET_SCREENS_DIR) + "/" + name + "_" +
                                 std::to_string(static_cast<int>(GetParam().width)) + "x" +
                                 std::to_string(static_cast<int>(GetParam().height)) + ".png";
        EXPECT_TRUE(m_harness->screenshot(path)) << path;
        return path;
    }

    // Mean brightness over a coarse grid of the last frame, 0..765; and how many grid points
    // were left undrawn.
    float Brightness(int* undrawn = nullptr) const {
        const int w = static_cast<int>(GetParam().width), h = static_cast<int>(GetParam().height);
        long sum = 0, n = 0, empty = 0;
        for (int y = 3; y < h; y += 23)
            for (int x = 3; x < w; x += 23) {
                const Color4B c = m_harness->getPixel(x, y);
                sum += c.r + c.g + c.b;
                empty += c.a == 0;
                ++n;
            }
        if (undrawn)
            *undrawn = static_cast<int>(empty);
        return static_cast<float>(sum) / static_cast<float>(n);
    }
};

TEST_P(ScreenShots, EveryStateOfThePlayScreen) {
    Open(0, 2);
    Shot("taptostart");
    int undrawn = -1;
    const float lit = Brightness(&undrawn);
    EXPECT_EQ(undrawn, 0) << "the background covers the screen";

    TapDesign(m_W * 0.5f, m_H * 0.5f);
    StepUntil([&] { return m_play->GetPlayState() == EPlayState_Playing; });
    Frames(10);
    TapDesign(m_W * 0.25f, m_H * 0.5f);
    Frames(14); // near the top of the small jump
    EXPECT_GT(m_play->GetGroundOffsetY() + m_play->GetPlayer()->getPositionY(),
              m_play->GetGroundY());
    Shot("jump");

    m_gm->m_iWorldTokens[0] = 1;
    ASSERT_TRUE(m_play->OnPauseButton());
    Frames(30);
    Shot("pausemenu");
    EXPECT_LT(Brightness(), lit * 0.8f) << "the screen dims behind the menu";

    TapNode(m_play->GetMenuButton(2));
    Frames(61);
    ASSERT_EQ(m_play->GetMenu(), 1);
    Shot("tokenmenu");

    TapNode(m_play->GetMenuButton(3));
    Frames(30);
    ASSERT_EQ(m_play->GetPlayState(), EPlayState_LevelComplete);
    Frames(30);
    Shot("levelcomplete");
}

TEST_P(ScreenShots, FailedFadeAndWorldCompleted) {
    OpenPlaying(0, 2);
    const float lit = Brightness();
    // No jump: the first obstacle ends the attempt.
    StepUntil([&] { return m_play->GetPlayState() == EPlayState_Failed; }, 1200);
    Frames(20);
    Shot("failed");
    EXPECT_LT(Brightness(), lit * 0.6f) << "fading to black";

    m_gm->m_bWorldUnlocked[1] = false;
    m_play->SetWorldAndLevel(0, 21);
    m_play->BeginPlayState(EPlayState_WorldComplete);
    Frames(40);
    Shot("worldcompleted");
}

// The result message for each rating: a new best at three stars, one star at the second
// attempt, two stars when the first try was done before (and no new best).
TEST_P(ScreenShots, ResultMessageForEachRating) {
    struct Case {
        const char* shot;
        bool failFirst, firstTryDone;
        int bestBefore;
    };
    for (const Case& c :
         {Case{"result_3stars_newbest", false, false, 0}, Case{"result_1star", true, false, 0},
          Case{"result_2stars", true, true, 99999}}) {
        if (c.firstTryDone) {
            m_gm->m_iLevelState[0][0] = ELevelState_OneStar;
            m_gm->m_bLevelInFirstTryDone[0][0] = true;
        }
        m_gm->m_iLevelBestScore[0][0] = c.bestBefore;
        Open(0, 1);
        if (c.failFirst) {
            ASSERT_EQ(PlayFirstLevel({}), EPlayState_Failed);
            FadeBack();
        }
        ASSERT_EQ(PlayFirstLevel(kFirstLevelJumps), EPlayState_LevelComplete);
        StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
        Frames(50);
        Shot(c.shot);
        // Back to a level 1 that has not been finished, for the next case.
        m_gm->ResetImportantData();
        for (bool& unlocked : m_gm->m_bWorldUnlocked)
            unlocked = true;
    }
}

TEST_P(ScreenShots, BothTutorials) {
    Open(0, 1);
    TapDesign(m_W * 0.5f, m_H * 0.5f);
    StepUntil([&] {
        return m_play->GetPlayState() == EPlayState_Tutorial &&
               m_play->GetMessagePhase() == EMessagePhase_Shown;
    });
    Shot("tutorial_jumps");

    Open(2, 6);
    TapDesign(m_W * 0.5f, m_H * 0.5f);
    StepUntil([&] {
        return m_play->GetPlayState() == EPlayState_Tutorial &&
               m_play->GetMessagePhase() == EMessagePhase_Shown;
    });
    Shot("tutorial_bouncepad");
}

TEST_P(ScreenShots, TheBackgroundWrapsWithoutASeam) {
    Open(2, 2);
    const float P = m_play->GetBackgroundPiece(2, 1)->getContentSize().width;
    // The same view one cycle (three pieces) apart, the second after the wrap.
    m_play->SetBackgroundScrollX(-0.4f * P);
    m_play->UpdateWorldBackground();
    Frames(1);
    Shot("background_a");
    const int w = static_cast<int>(GetParam().width), h = static_cast<int>(GetParam().height);
    std::vector<Color4B> before;
    for (int x = 0; x < w; x += 3)
        before.push_back(m_harness->getPixel(x, h / 8));
    for (float x = -0.4f * P; x > -3.4f * P; x -= P / 10.0f) {
        m_play->SetBackgroundScrollX(m_play->GetBackgroundScrollX() - P / 10.0f);
        m_play->UpdateWorldBackground();
    }
    Frames(1);
    Shot("background_b");
    EXPECT_NEAR(m_play->GetBackgroundScrollX(), -0.4f * P, 0.5f) << "wrapped once";
    int differ = 0;
    for (int x = 0, i = 0; x < w; x += 3, ++i) {
        const Color4B c = m_harness->getPixel(x, h / 8);
        differ += std::abs(c.r - before[i].r) + std::abs(c.g - before[i].g) > 6;
    }
    EXPECT_LE(differ, 2) << "the row along the bottom looks the same one cycle on";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShots,
                         ::testing::Values(Size(1024, 768), Size(1920, 1080), Size(2400, 1080)));

} // namespace
