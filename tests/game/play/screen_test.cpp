/*
 * Drives the play screen through the Harness with taps, mouse presses and counted frames, then
 * checks the sounds played, the HUD, the result message, the menus, the saved records and the
 * scrolling background. Start has to run first, since it builds the harness and fills m_gm; Open
 * or OpenPlaying then brings up a level and sets m_play, which the checks read. Time is counted at
 * 60 frames a second, and the tap helpers step one frame themselves, so TapNode followed by
 * Frames(30) makes 31 frames. The tests share the GameManager, AppConfig and PlayServices
 * singletons, which the fixture's TearDown puts back.
 */
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/system/user_default.h"
#include "game/world/player.h"
#include "tests/game/play/screen_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The fixture for tests without a parameter; these choose their frame size in their own call to
// Start.
class PlayScreen : public PlayScreenFixture {};

// --- taps -------------------------------------------------------------------------------------

enum class Expect { SmallJump, BigJump, Nothing, PauseMenu };

// One tap and the single effect it may have. A banner takes its height off the top of the frame:
// with 50 pixels on 768 the band starts at 768 - 50 = 718, so a tap at y 740 falls into it and one
// at 700 lands below it.
struct TapCase {
    const char* what;
    float frameW, frameH;
    float x, y;         // pixels, y up
    float bannerPixels; // banner on screen
    Expect expect;
};

// Positions are pixels of the two screens; 1024 x 768 is the design screen itself, on
// 1920 x 1080 one design unit is 1.40625 pixels and the design width is 1365.3.
const TapCase kPlayingTaps[] = {
    {"left half", 1024, 768, 200, 300, 0, Expect::SmallJump},
    {"left half, edge", 1024, 768, 511, 10, 0, Expect::SmallJump},
    {"right half", 1024, 768, 512, 300, 0, Expect::BigJump},
    {"right half, low", 1024, 768, 1000, 5, 0, Expect::BigJump},
    {"pause button", 1024, 768, 980, 724, 0, Expect::PauseMenu},
    {"banner band, left", 1024, 768, 200, 740, 50, Expect::Nothing},
    {"below the banner, left", 1024, 768, 200, 700, 50, Expect::SmallJump},
    {"left half", 1920, 1080, 300, 400, 0, Expect::SmallJump},
    {"right half", 1920, 1080, 1500, 400, 0, Expect::BigJump},
    {"pause button", 1920, 1080, 1858, 1018, 0, Expect::PauseMenu},
    {"banner band, right", 1920, 1080, 1500, 1050, 70, Expect::Nothing},
    {"pause button under the banner", 1920, 1080, 1858, 1008, 70, Expect::PauseMenu},
};

// Gives every row its own game, so no jump, menu or banner carries over from one tap to the next.
class PlayingTap : public PlayScreenFixture, public ::testing::WithParamInterface<TapCase> {};

// Checks every possible effect for every row, including those that must not happen; an
// Expect::Nothing row therefore needs silence and no menu.
TEST_P(PlayingTap, DecodesToItsEffect) {
    const TapCase& c = GetParam();
    FakeBannerServices banner;
    banner.m_fHeight = c.bannerPixels;
    PlayServices::Set(&banner);
    // The banner and its switch are set before Start, so the screen is built with them. A height
    // of 0 turns banner ads off altogether.
    AppConfig::Instance()->setEnableBannerAds(c.bannerPixels > 0);
    Start(c.frameW, c.frameH);
    OpenPlaying(0, 2);
    Frames(5); // on the ground and running
    // Forgets the sounds made while the level opened, so the counts below belong to this one tap.
    m_harness->clearCaptures();
    m_harness->tap(c.x, c.y);
    Frames(1);
    EXPECT_EQ(CountEffect("jump_small"), c.expect == Expect::SmallJump ? 1 : 0);
    EXPECT_EQ(CountEffect("jump_big"), c.expect == Expect::BigJump ? 1 : 0);
    // GetMenu answers 0 for the pause menu, 1 for the token menu and -1 when neither is open.
    EXPECT_EQ(m_play->GetMenu(), c.expect == Expect::PauseMenu ? 0 : -1);
    EXPECT_EQ(CountEffect("btn_tap"), c.expect == Expect::PauseMenu ? 1 : 0);
    if (c.expect == Expect::PauseMenu) {
        // The pause button lies in the right half (980 is past 512), where a tap otherwise means a
        // big jump. The sound counts would miss a jump that is requested but not yet made, so the
        // requests are checked as well.
        EXPECT_FALSE(m_play->IsSmallJumpRequested());
        EXPECT_FALSE(m_play->IsBigJumpRequested());
    }
}

// Without a name generator gtest numbers the cases by their place in the table, so a row put in
// the middle renames the ones after it.
INSTANTIATE_TEST_SUITE_P(Taps, PlayingTap, ::testing::ValuesIn(kPlayingTaps));

// Finger 0 lands left of the middle (960 pixels) and finger 1 right of it, both before a frame is
// stepped, so one update has to deal with both requests.
TEST_F(PlayScreen, TwoFingersInOneFrameSetBothRequestsAndTheSmallJumpWins) {
    Start(1920, 1080);
    OpenPlaying(0, 2);
    Frames(5);
    m_harness->clearCaptures();
    m_harness->touchBegin(300, 400, 0);
    m_harness->touchBegin(1500, 400, 1);
    Frames(1);
    EXPECT_EQ(CountEffect("jump_small"), 1);
    EXPECT_EQ(CountEffect("jump_big"), 0);
    EXPECT_TRUE(m_play->IsBigJumpRequested()) << "kept for 0.1 s, then dropped in the air";
    // Together with the frame above this makes 9 frames, or 0.15 s, which is past the 0.1 s that a
    // request is kept. The player is still in the air, so the big jump lapses without being made.
    Frames(8);
    EXPECT_FALSE(m_play->IsBigJumpRequested());
    EXPECT_EQ(CountEffect("jump_big"), 0);
}

TEST_F(PlayScreen, ATapMovesARestingMessageOnAndIsIgnoredWhileItMoves) {
    Start(1024, 768);
    // Open is not used here because it waits until the message rests, and this test needs to tap
    // while the message is still moving in. That is why m_play has to be fetched by hand, after
    // the same two frames that Open steps.
    m_gm->PlayLevel(0, 2);
    Frames(2);
    m_play = PlayLayer::Current();
    Frames(5);
    TapDesign(100, 100);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_In) << "still coming in";
    StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
    m_harness->mouseDown(100, 100, EventMouse::MouseButton::Left);
    Frames(1);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_Shown) << "the left button does nothing";
    m_harness->mouseDown(100, 100, EventMouse::MouseButton::Right);
    Frames(1);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_Out);
    StepUntil([&] { return m_play->GetPlayState() == EPlayState_Playing; });
    m_harness->clearCaptures();
    // The point (100, 100) is in the left half, where a touch would give a small jump; with the
    // mouse the button decides and not the position.
    m_harness->mouseDown(100, 100, EventMouse::MouseButton::Right);
    Frames(1);
    EXPECT_EQ(CountEffect("jump_big"), 1) << "while playing the right button is a big jump";
}

TEST_F(PlayScreen, TheLevelCompleteMessageIgnoresTapsDuringItsFirstHalfSecondOfRest) {
    Start(1920, 1080);
    OpenPlaying(0, 2);
    // Enters the state directly, so that the level need not be played to its end.
    m_play->BeginPlayState(EPlayState_LevelComplete);
    StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
    Frames(12); // 0.2 s of rest
    TapDesign(100, 100);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_Shown);
    // The rest so far is 12 + 1 + 20 = 33 frames, or 0.55 s, counting the frame that the first
    // TapDesign stepped. Fewer frames here could leave the second tap inside the half second that
    // ignores taps.
    Frames(20); // past 0.5 s
    TapDesign(100, 100);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_Out);
    EXPECT_TRUE(m_play->GetFadeSprite()->isVisible());
}

TEST_F(PlayScreen, TheWorldCompletedMessageLeavesOnTheFirstTapAndStopsTheMusic) {
    Start(1024, 768);
    OpenPlaying(0, 21);
    // Unlike the level-complete message, this one has no half second of deafness: the second tap
    // below comes as soon as the message rests and already sends it out.
    m_play->BeginPlayState(EPlayState_WorldComplete);
    TapDesign(100, 100);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_In) << "not yet in";
    StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
    EXPECT_NE(m_harness->getCurrentMusic(), "");
    TapDesign(100, 100);
    EXPECT_EQ(m_play->GetMessagePhase(), EMessagePhase_Out);
    EXPECT_EQ(m_harness->getCurrentMusic(), "");
}

TEST_F(PlayScreen, TheHUDReadsTheRunAndMovesBelowTheBanner) {
    FakeBannerServices banner;
    banner.m_fHeight = 100.0f;
    PlayServices::Set(&banner);
    AppConfig::Instance()->setEnableBannerAds(true);
    Start(1024, 768);
    // Set after Start, which fills m_gm, and before the level opens, so the HUD finds two tokens
    // for world index 1.
    m_gm->m_iWorldTokens[1] = 2;
    OpenPlaying(1, 4);
    Frames(1);
    EXPECT_EQ(m_play->GetLevelLabel()->getString(), "LEVEL: 4");
    EXPECT_EQ(m_play->GetTokensLabel()->getString(), "TOKENS: 2");
    EXPECT_EQ(m_play->GetScoreLabel()->getString(),
              "SCORE: " + std::to_string(m_play->GetPreviousLevelsScore() + m_play->GetScore()));
    // On a 1024 x 768 frame one design unit is one pixel, so the banner's 100 pixels shift the HUD
    // by exactly 100. The score label then sits at 10 + 100 below the top and the tokens label at
    // 110 + 100.
    EXPECT_FLOAT_EQ(m_play->GetHUDDeltaY(), 100.0f);
    EXPECT_FLOAT_EQ(m_play->GetScoreLabel()->getPositionY(), 768 - 110);
    EXPECT_FLOAT_EQ(m_play->GetTokensLabel()->getPositionY(), 768 - 210);
    const float half = m_play->GetPauseButton()->getContentSize().height * 0.5f;
    EXPECT_FLOAT_EQ(m_play->GetPauseButton()->getPositionY(), 768 - half - 100);
}

// --- progress bar, attempt counter, result ---------------------------------------------------

TEST_F(PlayScreen, TheProgressBarFollowsTheDistanceAndTheBestAttemptIsKept) {
    // Fails once without jumping to leave a best attempt behind, then plays the level through
    // frame by frame. The record holds whole percent from 0 to 100, while GetLevelProgress runs
    // from 0 to 1.
    Start(1024, 768);
    Open(0, 1);
    ASSERT_EQ(PlayFirstLevel({}), EPlayState_Failed);
    const int best = m_gm->m_iLevelBestProgress[0][0];
    EXPECT_GT(best, 0);
    EXPECT_LT(best, 50) << "the first obstacle comes early";
    FadeBack();

    // Steps the second attempt by hand instead of through PlayFirstLevel, because the bar has to
    // be checked after each frame.
    m_play->StartPlayingNow();
    Frames(1);
    EXPECT_EQ(m_play->GetAttemptLabel()->getString(), "ATTEMPT 2");
    EXPECT_TRUE(m_play->GetProgressBestMark()->isVisible()) << "marks the best attempt";
    float last = 0.0f;
    // Starts at 1 because the Frames(1) above was already frame 0 of this attempt. Starting at 0
    // would make both jumps one frame later than PlayFirstLevel makes them.
    for (int k = 1; k < 1200 && m_play->GetPlayState() == EPlayState_Playing; ++k) {
        if (k == kFirstLevelJumps[0] || k == kFirstLevelJumps[1])
            m_play->RequestSmallJump();
        Frames(1);
        // The frame that ends the level is left out of the checks, so last keeps the progress of
        // the final frame still in play. That is why the bound after the loop is 0.98 and not 1.
        if (m_play->GetPlayState() != EPlayState_Playing)
            break;
        const float progress = m_play->GetLevelProgress();
        ASSERT_GE(progress, last) << "frame " << k;
        // A bar that moves by at most a hundredth per frame needs at least 100 frames to fill; a
        // larger step would show as a leap.
        ASSERT_LE(progress - last, 0.01f) << "no jump, frame " << k;
        EXPECT_FLOAT_EQ(m_play->GetProgressFill()->getScaleX(), progress);
        last = progress;
    }
    ASSERT_EQ(m_play->GetPlayState(), EPlayState_LevelComplete);
    EXPECT_GE(last, 0.98f) << "the bar is full where the level ends";
    EXPECT_EQ(m_gm->m_iLevelBestProgress[0][0], 100);
}

// The bar and the counter sit between the score labels and the pause button on screens from 4:3
// to 20:9, with the longest score a world can add up to (21 levels of about 2700 at most).
TEST_F(PlayScreen, TheProgressBarAndAttemptCounterKeepClearOfTheHUD) {
    for (const Size& frame : {Size(1024, 768), Size(1280, 720), Size(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        Start(frame.width, frame.height);
        OpenPlaying(0, 2);
        Frames(1);
        // No frame is stepped between here and the box checks, so the long texts are still in
        // place when they are measured. The largest score, 21 x 2700 = 56700, has five digits, as
        // 99999 has.
        m_play->GetScoreLabel()->setString("SCORE: 99999");
        m_play->GetTokensLabel()->setString("TOKENS: 99");
        // World bounding boxes are in pixels of the frame, so they are held against the frame size
        // and not against the design size.
        const Rect screen(0, 0, frame.width, frame.height);
        // The casts give the braced list a single element type; with different pointer types the
        // loop would not compile.
        for (Node* item : {static_cast<Node*>(m_play->GetProgressTrack()),
                           static_cast<Node*>(m_play->GetAttemptLabel())}) {
            const Rect box = item->getWorldBoundingBox();
            EXPECT_TRUE(screen.containsPoint(box.origin) &&
                        screen.containsPoint(Vec2(box.getMaxX(), box.getMaxY())));
            for (Node* other : {static_cast<Node*>(m_play->GetScoreLabel()),
                                static_cast<Node*>(m_play->GetLevelLabel()),
                                static_cast<Node*>(m_play->GetTokensLabel()),
                                static_cast<Node*>(m_play->GetPauseButton())})
                EXPECT_FALSE(box.intersectsRect(other->getWorldBoundingBox()));
        }
        // Takes the game, the harness and the temporary directory down before the next Start
        // builds new ones. gtest calls TearDown once more after the last round, so it has to stand
        // being run twice in a row.
        TearDown();
    }
}

// What the record holds before the run, how the run goes, and what the message must then show.
struct ResultCase {
    const char* name;
    bool failFirst;          // the level completes at the second attempt
    bool firstTryDone;       // the record's flag before the run
    int bestBefore;          // the record's best score before the run
    int stars;               // rating shown
    const char* attemptLine; // line 1: first try or the attempt
    int attemptBonus;        // its amount
    bool newBest;
};

// All three runs pick every star, so the rating hangs on the attempt: three stars on the first
// try, one on the second, and two on the second when an earlier first try is on record. The 99999
// in the last row is beyond what the run can reach, so no new best is shown.
const ResultCase kResultCases[] = {
    {"first try with every star", false, false, 0, 3, "FIRST TRY", 500, true},
    {"second attempt with every star", true, false, 0, 1, "ATTEMPT 2", 100, true},
    {"second attempt, first try done before", true, true, 99999, 2, "ATTEMPT 2", 100, false},
};

TEST_F(PlayScreen, TheLevelCompleteMessageShowsTheRatingAndWhatMadeTheScore) {
    for (const ResultCase& c : kResultCases) {
        SCOPED_TRACE(c.name);
        Start(1024, 768);
        // The record is seeded after Start has made the GameManager and before the level opens and
        // the run is rated.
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
        // The expected lines are built from the score of this run, so a change in how running is
        // scored does not break the test.
        const int runScore = m_play->GetScore();
        StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
        Frames(60); // the stars pop in while it rests

        int earned = 0;
        // Each place has two sprites: the one asked for with false shows whatever the rating, the
        // one asked for with true only when that star is earned. A scale above 0.9 tells that its
        // pop-in is over.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(m_play->GetResultStar(i, false)->isVisible());
            const Sprite* star = m_play->GetResultStar(i, true);
            if (star->isVisible()) {
                ++earned;
                EXPECT_GT(star->getScale(), 0.9f);
            }
        }
        EXPECT_EQ(earned, c.stars);
        const int threeStar = c.stars == 3 && !c.failFirst ? 1000 : 0;
        // Three stars on the first try give run score + 500 + 500 + 1000; the two second-attempt
        // rows give run score + 100 + 500 + 0. The bonus line stays in the message even then and
        // reads +0.
        const int total = runScore + c.attemptBonus + 500 + threeStar;
        const std::pair<std::string, std::string> lines[] = {
            {"RUN SCORE", std::to_string(runScore)},
            {c.attemptLine, "+" + std::to_string(c.attemptBonus)},
            {"ALL STARS 5/5", "+500"},
            {"THREE-STAR BONUS", "+" + std::to_string(threeStar)},
            {"TOTAL", std::to_string(total)},
        };
        // The table above needs one entry for each of PlayLayer::kResultLines, in the order shown
        // on screen, or this loop reads past its end.
        for (int line = 0; line < PlayLayer::kResultLines; ++line) {
            EXPECT_EQ(m_play->GetResultName(line)->getString(), lines[line].first);
            EXPECT_EQ(m_play->GetResultValue(line)->getString(), lines[line].second);
        }
        EXPECT_EQ(m_play->GetNewBestBadge()->isVisible(), c.newBest);

        // What the message said is what the record keeps.
        TapDesign(m_W * 0.5f, m_H * 0.5f);
        // Level 2 coming up shows that the message has left, and the record is read after that. In
        // the last row the total is below 99999, so the old best must survive.
        StepUntil([&] { return m_play->GetLevel() == 2; });
        EXPECT_EQ(m_gm->m_iLevelState[0][0], c.stars);
        EXPECT_EQ(m_gm->m_iLevelBestScore[0][0], std::max(total, c.bestBefore));
        TearDown();
    }
}

// --- menus ------------------------------------------------------------------------------------

TEST_F(PlayScreen, PauseMenuSlidesUpInHalfASecondAndResumeSlidesItBack) {
    // The menu phases are 0 while opening, 2 when open and 1 while closing. A slide takes 30
    // frames, and the frame inside TapNode is the first of them.
    Start(1024, 768);
    OpenPlaying(0, 2);
    TapNode(m_play->GetPauseButton());
    ASSERT_EQ(m_play->GetMenu(), 0);
    EXPECT_TRUE(m_play->IsGamePaused());
    const float slide = m_play->GetPauseMenuSlide();
    // Comes to -(549 - 44 + 55) = -560, so the menu rises 560 design units to rest at 0.
    EXPECT_FLOAT_EQ(slide, -((768 + 330) / 2 - 44 + 55));
    Menu* menu = m_play->GetPauseMenu();
    EXPECT_TRUE(menu->isVisible());
    // The frame that delivered the tap already moved the menu by one frame (1/30 of the way).
    EXPECT_NEAR(menu->getPositionY(), slide * (1.0f - 1.0f / 30.0f), 0.01f);
    // Brings the count to 1 + 14 = 15 of 30 frames: the menu stands at -280 and the dimming at
    // half of 127.
    Frames(14);
    EXPECT_NEAR(menu->getPositionY(), slide * 0.5f, 0.01f);
    EXPECT_NEAR(m_play->GetFadeSprite()->getOpacity(), 63, 1) << "half way to half dark";
    Frames(14);
    EXPECT_EQ(m_play->GetMenuPhase(), 0) << "still opening after 29 frames";
    Frames(1);
    EXPECT_EQ(m_play->GetMenuPhase(), 2) << "open after 30 frames";
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0.0f);
    EXPECT_EQ(m_play->GetFadeSprite()->getOpacity(), 127);

    const float playTime = m_play->GetPlayTime();
    const float playerX = m_play->GetPlayer()->getPositionX();
    Frames(20);
    EXPECT_FLOAT_EQ(m_play->GetPlayTime(), playTime) << "the clock stands while paused";
    EXPECT_FLOAT_EQ(m_play->GetPlayer()->getPositionX(), playerX);

    TapNode(m_play->GetMenuButton(0));
    EXPECT_EQ(m_play->GetMenuPhase(), 1);
    // The frame inside TapNode and these 28 make 29, one short of the full slide.
    Frames(28);
    EXPECT_EQ(m_play->GetMenu(), 0) << "still closing after 29 frames";
    Frames(1);
    EXPECT_EQ(m_play->GetMenu(), -1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(m_play->GetFadeSprite()->isVisible());
    EXPECT_FALSE(m_play->IsGamePaused());
    EXPECT_EQ(m_play->GetPlayState(), EPlayState_Playing);
}

TEST_F(PlayScreen, QuitToMenuGoesBackToTheMainMenu) {
    Start(1920, 1080);
    OpenPlaying(0, 2);
    ASSERT_TRUE(m_play->OnPauseButton());
    Frames(30);
    TapNode(m_play->GetMenuButton(1));
    // The menu first slides away for 30 frames; the extra ones let the scene change happen.
    Frames(31);
    EXPECT_TRUE(m_gm->IsSceneRunning(ESceneId_Menu));
    // The pause stopped the sound effects; leaving for the menu lets them go again, so none
    // stays paused for the rest of the run.
    using Op = RecordingAudioBackend::Op;
    const auto& calls = m_harness->getAudio()->getCalls();
    // Finds the place of the last call of a kind by walking back from the end, or -1 when there
    // was none. The index is unsigned, so it is tested before it is lowered.
    auto lastOf = [&](Op op) {
        for (size_t i = calls.size(); i-- > 0;)
            if (calls[i].op == op)
                return static_cast<long>(i);
        return -1L;
    };
    // Makes sure that a pause was recorded at all; otherwise the comparison below would pass on
    // any resume, since a missing pause counts as -1.
    ASSERT_GE(lastOf(Op::PauseAllEffects), 0);
    EXPECT_GT(lastOf(Op::ResumeAllEffects), lastOf(Op::PauseAllEffects));
}

// The buttons are numbered across both menus: 0 resumes, 1 quits to the main menu, 2 opens the
// token menu, 3 spends the token and 4 declines.
TEST_F(PlayScreen, UsingATokenSkipsTheLevelSpendsTheTokenAndSaves) {
    Start(1024, 768);
    m_gm->m_iWorldTokens[0] = 1;
    OpenPlaying(0, 2);
    ASSERT_TRUE(m_play->OnPauseButton());
    Frames(30);
    ASSERT_TRUE(m_play->GetMenuButton(2)->isVisible());
    TapNode(m_play->GetMenuButton(2));
    // With the frame of the tap this is 31: 30 to close the pause menu and one in which the token
    // menu has begun to open.
    Frames(30);
    EXPECT_EQ(m_play->GetMenu(), 1) << "the pause menu closed, the token menu opens";
    EXPECT_EQ(m_play->GetFadeSprite()->getOpacity(), 127) << "the screen stays dimmed";
    Frames(30);
    EXPECT_EQ(m_play->GetMenuPhase(), 2);
    TapNode(m_play->GetMenuButton(3));
    Frames(30);
    EXPECT_EQ(m_play->GetMenu(), -1);
    EXPECT_EQ(m_play->GetPlayState(), EPlayState_LevelComplete);
    EXPECT_TRUE(m_play->IsSkippingLevel());
    // In, a second of rest, out: then the next level.
    StepUntil([&] { return m_play->GetLevel() == 3; }, 200);
    EXPECT_EQ(m_gm->m_iWorldTokens[0], 0);
    // Levels are counted from 1 on screen and from 0 in the record, so level 2 is index 1.
    EXPECT_EQ(m_gm->m_iLevelState[0][1], ELevelState_Skipped);
    // Written through to the settings file, as a fresh start would read it.
    std::ifstream file(UserDefault::getFilePath());
    const std::string saved((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("LevelState0001"), std::string::npos);
    // Drops the settings held in memory, so the values below come from the file. The default of -1
    // makes a key that was not saved fail the check.
    UserDefault::resetInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("LevelState0001", -1),
              ELevelState_Skipped);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("WorldTokens0", -1), 0);
}

TEST_F(PlayScreen, NoInTheTokenMenuSlidesBackToThePauseMenuAndStaysPaused) {
    Start(1920, 1080);
    m_gm->m_iWorldTokens[0] = 1;
    OpenPlaying(0, 2);
    m_play->OnPauseButton();
    Frames(30);
    TapNode(m_play->GetMenuButton(2));
    Frames(60);
    TapNode(m_play->GetMenuButton(4));
    // The token menu needs 30 frames to leave, and the pause menu another 30 to come back, which
    // is why the two waits are checked apart.
    Frames(30);
    EXPECT_EQ(m_play->GetMenu(), 0);
    EXPECT_FALSE(m_play->GetTokenMenu()->isVisible());
    Frames(30);
    EXPECT_EQ(m_play->GetMenuPhase(), 2);
    EXPECT_TRUE(m_play->IsGamePaused());
    EXPECT_EQ(m_play->GetPlayState(), EPlayState_Playing);
    EXPECT_EQ(m_gm->m_iWorldTokens[0], 1);
}

TEST_F(PlayScreen, WithoutATokenTheButtonIsMissingAndATapThereDoesNothing) {
    Start(1024, 768);
    m_gm->m_iWorldTokens[0] = 0;
    OpenPlaying(0, 2);
    m_play->OnPauseButton();
    Frames(30);
    MenuItem* button = m_play->GetMenuButton(2);
    EXPECT_FALSE(button->isVisible());
    // The button is shown just while its box is read and hidden again before any frame is stepped,
    // so the tap arrives at the right place with the button hidden.
    button->setVisible(true);
    const Rect box = button->getWorldBoundingBox();
    button->setVisible(false);
    m_harness->tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    // Longer than the 30 frames of a slide, so a menu change set off by the tap would show in the
    // checks.
    Frames(40);
    EXPECT_EQ(m_play->GetMenu(), 0);
    EXPECT_EQ(m_play->GetMenuPhase(), 2);
}

// OnPauseButton answers whether the pause was taken. The captures are not cleared here, so the
// single btn_tap at the end also shows that the two refused calls and the tap on the message made
// no such sound.
TEST_F(PlayScreen, ThePauseKeyActsOnlyWhilePlaying) {
    Start(1024, 768);
    Open(0, 2);
    EXPECT_FALSE(m_play->OnPauseButton()) << "the tap-to-start message rests";
    TapDesign(100, 100);
    StepUntil([&] { return m_play->GetPlayState() == EPlayState_Playing; });
    EXPECT_TRUE(m_play->OnPauseButton());
    EXPECT_FALSE(m_play->OnPauseButton()) << "already paused";
    EXPECT_EQ(CountEffect("btn_tap"), 1);
}

TEST_F(PlayScreen, GoingToTheBackgroundPausesOnlyWhilePlaying) {
    Start(1024, 768);
    Open(0, 2);
    // The message is resting and nothing is running yet, so there is nothing to pause.
    m_gm->OnApplicationEnterBackground();
    EXPECT_EQ(m_play->GetMenu(), -1);
    m_gm->OnApplicationEnterForeground();
    TapDesign(100, 100);
    StepUntil([&] { return m_play->GetPlayState() == EPlayState_Playing; });
    m_gm->OnApplicationEnterBackground();
    // Checked without stepping a frame: the pause has to be in force as soon as the call returns.
    EXPECT_EQ(m_play->GetMenu(), 0);
    EXPECT_TRUE(m_play->IsGamePaused());
}

// --- background -------------------------------------------------------------------------------

// The pieces on screen, left edge to right edge, in design units.
std::vector<std::pair<float, float>> VisibleSpans(PlayLayer* play, int world) {
    // Each of the three pieces has a second sprite, its copy, so up to six can be on show. Sorting
    // by left edge puts neighbours next to each other, which the seam check relies on.
    std::vector<std::pair<float, float>> spans;
    for (int piece = 1; piece <= 3; ++piece)
        for (bool copy : {false, true}) {
            Sprite* s = play->GetBackgroundPiece(world, piece, copy);
            if (!s->isVisible())
                continue;
            // A piece's position is the middle of its width.
            const float half = s->getContentSize().width * 0.5f;
            spans.emplace_back(s->getPositionX() - half, s->getPositionX() + half);
        }
    std::sort(spans.begin(), spans.end());
    return spans;
}

class BackgroundWrap : public PlayScreenFixture, public ::testing::WithParamInterface<Size> {};

// A cycle is three pieces long. Steps of a seventh of a piece over four piece widths cross the
// wrap at -3P and go on for another piece.
TEST_P(BackgroundWrap, PiecesAbutAndCoverTheScreenAcrossAWholeCycle) {
    Start(GetParam().width, GetParam().height);
    Open(1, 2);
    const float P = m_play->GetBackgroundPiece(1, 1)->getContentSize().width;
    ASSERT_GT(P, 0.0f);
    EXPECT_FALSE(m_play->GetBackgroundPiece(0, 1)->isVisible()) << "another world's pieces";
    for (float x = 0.0f; x > -4.0f * P; x -= P / 7.0f) {
        // Moves on from the layer's own value because that one wraps; x only counts the distance
        // covered and does not wrap.
        m_play->SetBackgroundScrollX(m_play->GetBackgroundScrollX() - P / 7.0f);
        m_play->UpdateWorldBackground();
        const auto spans = VisibleSpans(m_play, 1);
        ASSERT_FALSE(spans.empty());
        EXPECT_LE(spans.front().first, 0.0f);
        EXPECT_GE(spans.back().second, m_W);
        for (size_t i = 1; i < spans.size(); ++i)
            EXPECT_NEAR(spans[i].first, spans[i - 1].second, 0.01f) << "a seam or an overlap";
        EXPECT_GE(m_play->GetBackgroundScrollX(), -3.0f * P);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundWrap,
                         ::testing::Values(Size(1024, 768), Size(1920, 1080), Size(2400, 1080)));

class BackgroundHeight : public PlayScreenFixture, public ::testing::WithParamInterface<Size> {};

// A piece's y is its bottom edge, so the screen is covered when y is at most 0 and y plus the
// height reaches m_H.
TEST_P(BackgroundHeight, CoversTheScreenFromBottomToTopWhateverTheWorldSinks) {
    Start(GetParam().width, GetParam().height);
    OpenPlaying(1, 2);
    // From a small hop to far above any arc of a level: the pieces follow the sinking world
    // by a third, and stop before their tops come down into the screen.
    float previous = 1.0f;
    // A third of 30 puts the pieces at -10 and a third of 96 at -32; large offsets such as 1200
    // meet the stop. The starting value of 1 lies above any allowed position, so the first
    // comparison always holds.
    for (float offset : {0.0f, 30.0f, 96.0f, 200.0f, 450.0f, 1200.0f}) {
        SCOPED_TRACE(offset);
        m_play->SetGroundOffsetY(offset);
        m_play->UpdateWorldBackground();
        for (int piece = 1; piece <= 3; ++piece) {
            Sprite* s = m_play->GetBackgroundPiece(1, piece);
            if (!s->isVisible())
                continue;
            EXPECT_LE(s->getPositionY(), 0.0f) << "the bottom edge shows";
            EXPECT_GE(s->getPositionY() + s->getContentSize().height, m_H) << "the top edge shows";
            EXPECT_LE(s->getPositionY(), previous) << "the pieces sink with the world";
            previous = s->getPositionY();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundHeight,
                         ::testing::Values(Size(1024, 768), Size(1280, 720), Size(2400, 1080)));

TEST_F(PlayScreen, TheBackgroundScrollsAtATenthOfTheWorldSpeedAndFollowsTheJump) {
    Start(1024, 768);
    OpenPlaying(0, 2);
    const float x0 = m_play->GetBackgroundScrollX();
    Frames(60);
    // 60 frames are one second, so the distance scrolled equals a tenth of the speed, to the left.
    EXPECT_NEAR(m_play->GetBackgroundScrollX() - x0, -m_play->GetGameSpeed() * 0.1f, 0.5f);
    m_play->SetGroundOffsetY(30.0f);
    m_play->UpdateWorldBackground();
    EXPECT_FLOAT_EQ(m_play->GetBackgroundPiece(0, 1)->getPositionY(), -10.0f);
}

} // namespace
