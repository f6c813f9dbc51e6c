#include "app/game_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "game/play/play_layer.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/star.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A play layer on a 1024 x 768 frame (S = 64), a fresh record, sounds recorded.
class PlayLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dataDir = MakeTempDir("play-test");
        ASSERT_FALSE(m_dataDir.empty());
        FileUtils::getInstance()->setWritablePath(m_dataDir + "/");
        UserDefault::resetInstance();
        auto backend = std::make_unique<RecordingAudioBackend>();
        m_pAudio = backend.get();
        AudioEngine::getInstance()->setBackend(std::move(backend));
        Director::getInstance()->setView(View::create("test", Size(1024.0f, 768.0f)));
        GameManager* gm = GameManager::Instance();
        gm->ResetImportantData();
        for (bool& unlocked : gm->m_bWorldUnlocked)
            unlocked = true;
        m_pLayer = PlayLayer::create();
        ASSERT_NE(m_pLayer, nullptr);
        m_pLayer->retain();
        Director::getInstance()->getScheduler()->scheduleUpdate(m_pLayer, 0, false);
    }

    void TearDown() override {
        if (m_pLayer) {
            Director::getInstance()->getScheduler()->unscheduleUpdate(m_pLayer);
            m_pLayer->release();
        }
        AutoreleasePool::getInstance()->clear();
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    // Builds a level as the play screen does, then skips the message and any tutorial.
    void Play(int world, int level) {
        m_pLayer->SetWorldAndLevel(world, level);
        ASSERT_TRUE(m_pLayer->PreparePlaySelectedLevel());
        m_pLayer->StartPlayingNow();
    }

    // One frame through the real scheduler: objects, ground, player, play layer.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::getInstance()->getScheduler()->update(kDt);
            AutoreleasePool::getInstance()->clear();
            ++m_iFrame;
        }
    }

    // Runs with small jumps at the given frames until play stops or `limit` frames pass.
    void RunWithSmallJumps(const std::vector<int>& frames, int limit = 3000) {
        for (int k = 0; k < limit && m_pLayer->GetPlayState() == EPlayState_Playing; ++k) {
            if (std::find(frames.begin(), frames.end(), k) != frames.end())
                m_pLayer->RequestSmallJump();
            Step();
        }
    }

    int CountEffect(const std::string& name) const {
        int n = 0;
        for (const std::string& path : m_pAudio->getPlayedEffects())
            n += path.find(name) != std::string::npos;
        return n;
    }

    PlayLayer* m_pLayer = nullptr;
    RecordingAudioBackend* m_pAudio = nullptr;
    std::string m_dataDir;
    int m_iFrame = 0;
};

// The fixed schedule that clears both obstacles of world 1 level 1 and picks all five stars.
const std::vector<int> kLevel1Jumps = {49, 167};

TEST_F(PlayLayerTest, FirstLevelCompletesWithAFixedScheduleAndIsSaved) {
    Play(0, 1);
    RunWithSmallJumps(kLevel1Jumps);
    ASSERT_EQ(m_pLayer->GetPlayState(), EPlayState_LevelComplete);
    EXPECT_EQ(m_pLayer->GetStarsPicked(), 5);
    EXPECT_EQ(m_pLayer->GetStarsTotal(), 5);
    EXPECT_EQ(CountEffect("level_complete"), 1);
    EXPECT_EQ(CountEffect("jump_small"), 2);

    const int runScore = m_pLayer->GetScore();
    EXPECT_EQ(runScore % 2, 0);
    EXPECT_TRUE(m_pLayer->GotoNextLevel(false));
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->m_iLevelState[0][0], ELevelState_ThreeStars);
    EXPECT_EQ(gm->m_iLevelBestScore[0][0], runScore + 2000);
    EXPECT_EQ(gm->m_iLevelState[0][1], ELevelState_Open);
    EXPECT_EQ(m_pLayer->GetLevel(), 2);
}

TEST_F(PlayLayerTest, NoInputFailsAtTheFirstObstacleFadesAndComesBack) {
    Play(0, 1);
    RunWithSmallJumps({});
    ASSERT_EQ(m_pLayer->GetPlayState(), EPlayState_Failed);
    EXPECT_EQ(CountEffect("collided"), 1);
    EXPECT_EQ(m_pLayer->GetStarsPicked(), 0);
    // The knock-back ends just before the first obstacle's block.
    EXPECT_LT(m_pLayer->GetGround()->GetBlockAtPos(m_pLayer->GetPlayer()->GetPositionX()), 10);

    // Fade to black in 0.5 s: 30 frames counting the failing one, then tap-to-start.
    Step(28);
    EXPECT_EQ(m_pLayer->GetPlayState(), EPlayState_Failed);
    Step(1);
    EXPECT_EQ(m_pLayer->GetPlayState(), EPlayState_ReadyAfterFade);
    EXPECT_EQ(m_pLayer->GetPlayer()->GetAttempts(), 2);
    EXPECT_EQ(m_pLayer->GetStarsTotal(), 0); // counted again when play starts
    m_pLayer->StartPlayingNow();
    EXPECT_EQ(m_pLayer->GetStarsTotal(), 5);
}

TEST_F(PlayLayerTest, FallingIntoAHoleFails) {
    // World 1 level 16 has a hole at block 42; running straight jumps the first obstacle
    // never, so use level 19, whose first hole is at block 10, before any obstacle.
    Play(0, 19);
    RunWithSmallJumps({});
    ASSERT_EQ(m_pLayer->GetPlayState(), EPlayState_Failed);
    EXPECT_TRUE(m_pLayer->GetPlayer()->IsFallingOut());
    Step(30);
    EXPECT_EQ(m_pLayer->GetPlayState(), EPlayState_ReadyAfterFade);
    EXPECT_EQ(m_pLayer->GetPlayer()->GetAttempts(), 2);
}

TEST_F(PlayLayerTest, JumpRequestsLiveATenthOfASecondAndFreezeWhilePaused) {
    Play(0, 1);
    Step(5);
    m_pLayer->RequestBigJump();
    m_pLayer->RequestSmallJump(); // the small one is served, the big one waits
    Step();
    EXPECT_FALSE(m_pLayer->IsSmallJumpRequested());
    EXPECT_TRUE(m_pLayer->IsBigJumpRequested());
    Step(5); // 6 frames = 0.1 s: still alive
    EXPECT_TRUE(m_pLayer->IsBigJumpRequested());
    Step(1);
    EXPECT_FALSE(m_pLayer->IsBigJumpRequested());

    // Paused: the clock stands still and the request survives.
    m_pLayer->RequestBigJump();
    const float clock = m_pLayer->GetPlayTime();
    m_pLayer->ShowMenu(0);
    m_pLayer->PauseGame(true);
    const float x = m_pLayer->GetGround()->GetFirstBlockX();
    Step(60);
    EXPECT_EQ(m_pLayer->GetPlayTime(), clock);
    EXPECT_TRUE(m_pLayer->IsBigJumpRequested());
    EXPECT_EQ(m_pLayer->GetGround()->GetFirstBlockX(), x);
}

TEST_F(PlayLayerTest, ARequestMadeInTheAirJumpsOnLandingWithinATenthOfASecond) {
    Play(0, 1);
    m_pLayer->RequestSmallJump();
    Step();
    int landing = 0;
    for (int k = 1; k < 200 && landing == 0; ++k) {
        Step();
        if (m_pLayer->GetPlayer()->IsMoving())
            landing = k;
    }
    ASSERT_GT(landing, 0);
    // Replay with a second tap 5 frames before that landing: it jumps on touchdown.
    TearDown();
    SetUp();
    Play(0, 1);
    m_pLayer->RequestSmallJump();
    Step();
    Step(landing - 6);
    m_pLayer->RequestSmallJump();
    Step(6);
    EXPECT_TRUE(m_pLayer->GetPlayer()->IsJumping());
    EXPECT_EQ(CountEffect("jump_small"), 2);
}

TEST_F(PlayLayerTest, TwoStarsInOneFrameBothCountAndTwoObstaclesCollideOnce) {
    m_pLayer->SetWorldAndLevel(0, 1);
    m_pLayer->ResetLevel(false);
    m_pLayer->SetGroundLength(30);
    m_pLayer->CreateStar(3);
    m_pLayer->CreateStar(3);
    m_pLayer->CreateObstacle(6, 0, 5, 4, 0);
    m_pLayer->CreateObstacle(6, 0, 5, 4, 0);
    m_pLayer->GetGround()->PostSetupUpdate();
    m_pLayer->StartPlayingNow();
    RunWithSmallJumps({}, 200);
    EXPECT_EQ(m_pLayer->GetStarsPicked(), 2);
    EXPECT_EQ(CountEffect("star_pickup"), 2);
    EXPECT_EQ(CountEffect("collided"), 1);
    EXPECT_TRUE(m_pLayer->GetPlayer()->IsCollided() || m_pLayer->GetPlayer()->IsLevelFailed());
}

TEST_F(PlayLayerTest, RestartsAndAWholeLevelAllocateNothingAfterTheFirstAttempt) {
    // Sound file names are built per call; keep them out of the count.
    GameManager::Instance()->SetSoundsOn(false);
    Play(0, 1);
    RunWithSmallJumps(kLevel1Jumps); // the first attempt fills the pools
    ASSERT_EQ(m_pLayer->GetPlayState(), EPlayState_LevelComplete);
    m_pLayer->RestartLevel();
    m_pLayer->StartPlayingNow();
    const int pooled = m_pLayer->GetPooledObjectCount();

    const long before = AllocationCount();
    RunWithSmallJumps({}); // fails at the first obstacle
    Step(30);              // fade, restart
    EXPECT_EQ(m_pLayer->GetPlayState(), EPlayState_ReadyAfterFade);
    m_pLayer->StartPlayingNow();
    RunWithSmallJumps(kLevel1Jumps); // the whole level
    EXPECT_EQ(m_pLayer->GetPlayState(), EPlayState_LevelComplete);
    m_pLayer->RestartLevel();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(m_pLayer->GetPooledObjectCount(), pooled);
}

TEST_F(PlayLayerTest, RestartsReuseThePooledObjects) {
    Play(0, 21);
    RunWithSmallJumps({}, 2000);
    m_pLayer->RestartLevel();
    const int pooled = m_pLayer->GetPooledObjectCount();
    EXPECT_GT(pooled, 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_pLayer->StartPlayingNow();
        RunWithSmallJumps({40}, 2000);
        m_pLayer->RestartLevel();
    }
    EXPECT_EQ(m_pLayer->GetPooledObjectCount(), pooled);
    EXPECT_EQ(m_pLayer->GetStars().Count(), 13);
}

TEST_F(PlayLayerTest, ReleasingAnObjectTwiceOrOneNotInPlayChangesNothing) {
    Play(0, 1);
    Obstacle* first = *m_pLayer->GetObstacles().begin();
    m_pLayer->MoveToTrash(first);
    EXPECT_EQ(m_pLayer->GetObstacles().Count(), 1);
    m_pLayer->ReleaseObstacle(first);
    m_pLayer->MoveToTrash(first);
    m_pLayer->MoveToTrash(nullptr);
    EXPECT_EQ(m_pLayer->GetObstacles().Count(), 1);
    // One free entry: the next two obstacles are the released one and a new one.
    Obstacle* a = m_pLayer->GetObstacleFromFreeList();
    Obstacle* b = m_pLayer->GetObstacleFromFreeList();
    EXPECT_EQ(a, first);
    EXPECT_NE(b, first);
    // Taken from the free list, they are ours now.
    a->release();
    b->release();
}

TEST_F(PlayLayerTest, AWorldOrLevelOutsideTheCatalogueBuildsNothing) {
    for (auto [world, level] : {std::pair{-1, 1}, {3, 1}, {0, 0}, {0, 22}}) {
        m_pLayer->SetWorldAndLevel(world, level);
        EXPECT_FALSE(m_pLayer->PreparePlaySelectedLevel());
    }
    // Past the last world the frame update leaves everything alone.
    m_pLayer->SetWorldAndLevel(-1, 1);
    Step(3);
    EXPECT_EQ(m_pLayer->GetScore(), 0);
}

} // namespace
