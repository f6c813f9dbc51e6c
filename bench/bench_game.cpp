/*
 * Drives the game frame by frame for measurements, on a harness with silent audio, a scratch
 * folder and either the software or the null backend. StartToMenu comes first, then Play or
 * PlayScheduled opens a level, then Step runs single frames until it returns false and Restart
 * begins the next attempt. The attempt frame counter, set back at each start, tells Step when a
 * tap or a scheduled jump is due.
 */
#include "bench/bench_game.h"

#include "app/app_config.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "assembly/game_assembly.h"
#include "bench/frame_stats.h"
#include "desktop/autoplay.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/director.h"
#include "engine/system/file_utils.h"
#include "engine/testing/harness.h"
#include "game/play/play_layer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

// Left half: small jump; also starts play from a message.
constexpr float kTapY = 300.0f;

} // namespace

BenchGame::BenchGame() : BenchGame(Options{}) {}

BenchGame::BenchGame(const Options& options) {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/zorblet-bench-XXXXXX";
    if (mkdtemp(pattern))
        m_dir = pattern;
    Harness::Options h;
    h.frameSize = Size(static_cast<float>(options.width), static_cast<float>(options.height));
    h.backend = options.software ? Harness::Backend::Software : Harness::Backend::Null;
    h.writablePath = m_dir + "/";
    if (!AssetsDir().empty())
        h.searchPaths = {AssetsDir()};
    m_pHarness = std::make_unique<Harness>(h);
    AudioEngine::getInstance()->setBackend(std::make_unique<SilentAudioBackend>());
}

BenchGame::~BenchGame() {
    // Taken down in reverse order of creation; the scratch folder goes last, after the objects
    // that were given it as their writable path.
    m_pApp.reset();
    m_pHarness.reset();
    delete GameManager::Instance();
    delete AppConfig::Instance();
    if (!m_dir.empty()) {
        // With an error code, remove_all reports file errors instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
}

std::string BenchGame::AssetsDir() {
    // The environment variable wins and is returned unchecked, while the built-in folder counts
    // only if it exists.
    if (const char* dir = std::getenv("ZORBLET_RESOURCES"))
        return dir;
#ifdef ZORBLET_BENCH_ASSETS_DIR
    if (std::filesystem::exists(ZORBLET_BENCH_ASSETS_DIR))
        return ZORBLET_BENCH_ASSETS_DIR;
#endif
    return "";
}

std::string BenchGame::SchedulesDir() {
    if (const char* dir = std::getenv("ZORBLET_SCHEDULES"))
        return dir;
#ifdef ZORBLET_BENCH_SCHEDULES_DIR
    return ZORBLET_BENCH_SCHEDULES_DIR;
#else
    return "";
#endif
}

void BenchGame::StartToMenu() {
    GameAssembly::Install();
    m_pApp = std::make_unique<GameApplication>();
    m_pApp->applicationDidFinishLaunching();
    GameManager* gm = GameManager::Instance();
    // Stops after ten frames even if the menu is not running yet, and reports nothing.
    for (int k = 0; k < 10 && !gm->IsSceneRunning(ESceneId_Menu); ++k)
        m_pHarness->step(1);
}

PlayLayer* BenchGame::GetPlayLayer() const {
    return PlayLayer::Current();
}

void BenchGame::OpenAndPlay(int world, int level) {
    GameManager* gm = GameManager::Instance();
    // Unlocks the worlds first, so that progress in the fresh scratch folder does not matter.
    for (int w = 0; w < kWorldCount; ++w)
        gm->UnlockWorld(w);
    gm->OpenLevel(world, level);
    gm->PlayLevel(world, level);
    m_pHarness->step(1);
}

void BenchGame::Play(int world, int level) {
    OpenAndPlay(world, level);
    TapToPlay();
}

bool BenchGame::PlayScheduled(int world, int level) {
    const std::string path = SchedulesDir() + "/" + Autoplay::ScheduleFileName(world, level);
    std::vector<Autoplay::Input> inputs;
    std::string error;
    // Parsed before any member changes: a missing, faulty or empty schedule returns false and
    // leaves the running level alone.
    if (!Autoplay::ParseSchedule(FileUtils::getInstance()->getStringFromFile(path), inputs,
                                 error) ||
        inputs.empty())
        return false;
    m_schedule.clear();
    for (const Autoplay::Input& input : inputs)
        m_schedule.emplace_back(input.frame, input.big);
    m_bScheduled = true;
    // Turns off the periodic taps, which would add jumps to the scheduled ones.
    m_iJumpInterval = 0;
    OpenAndPlay(world, level);
    StartAttempt();
    return true;
}

void BenchGame::StartAttempt() {
    // Skips the message and its tap, so frame 0 is the first frame of play, the point from which
    // schedule frames are counted.
    GetPlayLayer()->StartPlayingNow();
    m_iAttemptFrame = 0;
    m_uNextInput = 0;
}

void BenchGame::StepTimed(FrameStats* times) {
    const auto start = std::chrono::steady_clock::now();
    m_pHarness->step(1);
    // With null times the same frame runs but is not recorded.
    if (times)
        times->Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BenchGame::TapToPlay(FrameStats* times) {
    PlayLayer* layer = GetPlayLayer();
    // Taps only while the message is fully shown and gives up after 600 frames, so the loop ends
    // even if play never begins.
    for (int k = 0; k < 600 && layer->GetPlayState() != EPlayState_Playing; ++k) {
        if (layer->GetMessagePhase() == EMessagePhase_Shown)
            m_pHarness->tap(100.0f, kTapY);
        StepTimed(times);
    }
    m_iAttemptFrame = 0;
}

bool BenchGame::Step() {
    PlayLayer* layer = GetPlayLayer();
    // An interval of 30 taps on frames 29, 59, 89 and so on; 0 means no taps and also keeps the
    // modulo from dividing by zero.
    if (m_iJumpInterval > 0 && m_iAttemptFrame % m_iJumpInterval == m_iJumpInterval - 1)
        m_pHarness->tap(100.0f, kTapY);
    // As the simulator feeds a schedule: the jump is requested just before its frame runs.
    for (; m_uNextInput < m_schedule.size() && m_schedule[m_uNextInput].first <= m_iAttemptFrame;
         ++m_uNextInput) {
        // An input whose frame has already passed is dropped, not played late. Two inputs for the
        // same frame are both requested.
        if (m_schedule[m_uNextInput].first != m_iAttemptFrame)
            continue;
        if (m_schedule[m_uNextInput].second)
            layer->RequestBigJump();
        else
            layer->RequestSmallJump();
    }
    m_pHarness->step(1);
    ++m_iAttemptFrame;
    const int state = layer->GetPlayState();
    // Any state but Playing counts as an end, so restart before stepping again or the same end is
    // counted twice.
    if (state != EPlayState_Playing) {
        ++m_iEnded;
        m_iCompleted += state == EPlayState_LevelComplete || state == EPlayState_WorldComplete;
    }
    return state == EPlayState_Playing;
}

void BenchGame::Restart(FrameStats* times) {
    PlayLayer* layer = GetPlayLayer();
    // A failed attempt is left to the layer, which gets up to 120 frames to leave that state;
    // other states are restarted by hand.
    if (layer->GetPlayState() != EPlayState_Failed) {
        layer->RestartLevel();
        layer->BeginPlayState(EPlayState_ReadyAfterFade);
    }
    for (int k = 0; k < 120 && layer->GetPlayState() == EPlayState_Failed; ++k)
        StepTimed(times);
    // A schedule has to start again from its first input at frame 0; otherwise play begins with a
    // tap.
    if (m_bScheduled)
        StartAttempt();
    else
        TapToPlay(times);
}

int BenchGame::GetLastBatchCount() const {
    return m_pHarness->getLastBatchCount();
}

int BenchGame::GetLastQuadCount() const {
    return m_pHarness->getLastQuadCount();
}
