#include "app/game_application.h"
#include "app/game_manager.h"
#include "assembly/game_assembly.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/system/jni_helper.h"
#include "engine/testing/harness.h"
#include "game/play/play_layer.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Allocates once in the next frame it is armed for.
class AllocatingNode : public Node {
public:
    void update(float) override {
        if (m_bArmed)
            m_pKept.reset(new int(1));
        m_bArmed = false;
    }
    bool m_bArmed = false;
    std::unique_ptr<int> m_pKept;
};

// The whole game on the Harness (1024 x 768, null backend, so every frame walks the scene for
// rendering), with the generated art when the build has it, started as the front end starts
// it, sounds on. Levels are played with taps, as
// a player plays them: a tap starts play from a message, a tap in the left half jumps.
class PlayAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("perf");
        ASSERT_FALSE(m_dir.empty());
        // Sound files that exist resolve once; missing ones would be looked for on every play.
        std::filesystem::create_directories(m_dir + "/res");
        for (const char* sound :
             {"jump_small", "jump_big", "star_pickup", "collided", "bounce", "forcefield_enter",
              "speed_up", "speed_down", "level_complete", "btn_tap"})
            std::fclose(std::fopen((m_dir + "/res/" + sound + ".wav").c_str(), "w"));
        Harness::Options options;
        options.writablePath = m_dir + "/";
#ifdef ZORBLET_ASSETS_DIR
        options.searchPaths = {ZORBLET_ASSETS_DIR, m_dir + "/res/"};
#else
        options.searchPaths = {m_dir + "/res/"};
#endif
        m_harness = std::make_unique<Harness>(options);
        // The harness's own record of calls into Java is not the game's to pay for; the game's
        // side of each call (the lookup that finds no VM) is still counted.
        JniHelper::setLookupHook({});
        auto audio = std::make_unique<SilentAudioBackend>();
        m_pAudio = audio.get();
        AudioEngine::getInstance()->setBackend(std::move(audio));
        GameAssembly::Install();
        m_app = std::make_unique<GameApplication>();
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
        m_harness->step(3);
        GameManager* gm = GameManager::Instance();
        for (int w = 0; w < kWorldCount; ++w)
            gm->m_bWorldUnlocked[w] = true;
        ASSERT_TRUE(gm->IsSoundsOn());
    }

    void TearDown() override {
        m_app.reset();
        m_harness.reset();
        delete GameManager::Instance();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    PlayLayer* Layer() const {
        return PlayLayer::Current();
    }

    void OpenLevel(int world, int level) {
        GameManager::Instance()->m_iLevelState[world][level - 1] = ELevelState_Open;
        GameManager::Instance()->PlayLevel(world, level);
        m_harness->step(1);
    }

    // Taps away the message of a ready or tutorial state until play runs.
    void TapToPlay() {
        for (int k = 0; k < 600 && Layer()->GetPlayState() != EPlayState_Playing; ++k) {
            if (Layer()->GetMessagePhase() == EMessagePhase_Shown)
                m_harness->tap(100.0f, 300.0f);
            m_harness->step(1);
        }
        ASSERT_EQ(Layer()->GetPlayState(), EPlayState_Playing);
    }

    // One attempt: taps (left half: small jump, right half: big) before the given frames of
    // play, until play stops. Answers the state it stopped in.
    int Attempt(const std::vector<int>& small, const std::vector<int>& big = {}) {
        for (int k = 0; k < 20000 && Layer()->GetPlayState() == EPlayState_Playing; ++k) {
            if (std::find(small.begin(), small.end(), k) != small.end())
                m_harness->tap(100.0f, 300.0f);
            if (std::find(big.begin(), big.end(), k) != big.end())
                m_harness->tap(900.0f, 300.0f);
            m_harness->step(1);
        }
        return Layer()->GetPlayState();
    }

    // A failed attempt fades and comes back ready; a tap starts the next one.
    void RestartAfterFailure() {
        for (int k = 0; k < 120 && Layer()->GetPlayState() == EPlayState_Failed; ++k)
            m_harness->step(1);
        ASSERT_EQ(Layer()->GetPlayState(), EPlayState_ReadyAfterFade);
        TapToPlay();
    }

    std::unique_ptr<Harness> m_harness;
    std::unique_ptr<GameApplication> m_app;
    SilentAudioBackend* m_pAudio = nullptr;
    std::string m_dir;
};

// Small jumps that clear both obstacles of world 1 level 1 and pick all its stars.
const std::vector<int> kLevel1Jumps = {49, 167};

// Without this the other tests could pass on a counter that sees nothing.
TEST_F(PlayAllocationTest, OneAllocationAddedToAPlayFrameIsCounted) {
    OpenLevel(0, 1);
    TapToPlay();
    AllocatingNode node;
    Director::getInstance()->getScheduler()->scheduleUpdate(&node, 0, false);
    m_harness->step(2);
    const long before = AllocationCount();
    m_harness->step(3);
    EXPECT_EQ(AllocationCount() - before, 0);
    node.m_bArmed = true;
    m_harness->step(1);
    EXPECT_EQ(AllocationCount() - before, 1);
    Director::getInstance()->getScheduler()->unscheduleUpdate(&node);
}

TEST_F(PlayAllocationTest,
       AfterTheFirstAttemptFailingRestartingAndCompletingALevelAllocateNothing) {
    OpenLevel(0, 1);
    TapToPlay();
    ASSERT_EQ(Attempt({}), EPlayState_Failed); // the first attempt fills the pools
    RestartAfterFailure();

    const long before = AllocationCount();
    const int effects = m_pAudio->getEffectCount();
    ASSERT_EQ(Attempt({}), EPlayState_Failed);
    RestartAfterFailure();
    ASSERT_EQ(Attempt(kLevel1Jumps), EPlayState_LevelComplete);
    m_harness->step(60); // the message comes in and rests
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GE(m_pAudio->getEffectCount() - effects, 9)
        << "a collision, two jumps, five stars and the completion sounded";
}

// The level with the most objects on screen at once (world 3 level 21) and the last levels of
// the other worlds, with bounce pads, force fields and speed zones reached by jumping at fixed
// intervals.
TEST_F(PlayAllocationTest, AttemptsAtBusyLevelsAllocateNothingAfterTheFirst) {
    struct Case {
        int world, level;
    };
    for (const Case& c : {Case{2, 21}, Case{1, 21}, Case{0, 21}}) {
        SCOPED_TRACE(testing::Message() << "world " << c.world + 1 << " level " << c.level);
        OpenLevel(c.world, c.level);
        TapToPlay();
        std::vector<int> everyForty, everyFiftyFive;
        for (int k = 20; k < 4000; k += 40)
            everyForty.push_back(k);
        for (int k = 30; k < 4000; k += 55)
            everyFiftyFive.push_back(k);
        const std::vector<std::pair<std::vector<int>, std::vector<int>>> schedules = {
            {everyForty, {}}, {{}, everyFiftyFive}, {everyFiftyFive, everyForty}};
        Attempt({});
        RestartAfterFailure();

        const long before = AllocationCount();
        for (const auto& [small, big] : schedules) {
            if (Attempt(small, big) != EPlayState_Failed)
                break;
            RestartAfterFailure();
        }
        EXPECT_EQ(AllocationCount() - before, 0);
    }
}

} // namespace
