#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class FrameStats;
class GameApplication;
class Harness;
class PlayLayer;

// The whole game, headless, for benchmarks: the Harness with a null or software backend,
// started as the front end starts it, sounds on but silent, the generated art when the build
// has it. Levels are played with taps, as a player plays them, or with their proven input
// schedules from the first frame (as the simulator and --autoplay play them), so whole runs
// get timed; an attempt that ended fades and is started again, so a benchmark can run play
// frames for as long as it likes.
class BenchGame {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        bool software = false;
    };

    BenchGame();
    explicit BenchGame(const Options& options);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Runs frames until the main menu has been drawn.
    void StartToMenu();
    // Opens the level (world 0..2, level 1..21) and taps until play runs.
    void Play(int world, int level);
    // Opens the level and plays it with its proven schedule from the first frame on (every
    // attempt); false, with nothing opened, when the level has no readable schedule.
    bool PlayScheduled(int world, int level);
    // One play frame (with a tap before it when a jump is due); false when the attempt ended.
    bool Step();
    // After an attempt ended: a failed one fades, a completed one is built again; then taps
    // until play runs. None of these frames are play frames; `times`, when given, gets the
    // time of each of them.
    void Restart(FrameStats* times = nullptr);
    // Small jumps every `interval` frames of an attempt (0: none), so attempts go further.
    void SetJumpInterval(int interval) { m_iJumpInterval = interval; }
    // Attempts that ended completing the level, and all that ended.
    int GetCompletedAttempts() const { return m_iCompleted; }
    int GetEndedAttempts() const { return m_iEnded; }
    // Where the schedules are looked for (ZORBLET_SCHEDULES, else the source tree's).
    static std::string SchedulesDir();

    Harness* GetHarness() const { return m_pHarness.get(); }
    PlayLayer* GetPlayLayer() const;
    int GetLastBatchCount() const;
    int GetLastQuadCount() const;
    // Where the generated art is looked for ("" when the build has none).
    static std::string AssetsDir();

private:
    // Unlocks every world, opens the level and starts it, as the player's level pick does.
    void OpenAndPlay(int world, int level);
    void TapToPlay(FrameStats* times = nullptr);
    void StartAttempt();
    void StepTimed(FrameStats* times);

    std::unique_ptr<Harness> m_pHarness;
    std::unique_ptr<GameApplication> m_pApp;
    std::string m_dir;
    int m_iJumpInterval = 0;
    int m_iAttemptFrame = 0;
    bool m_bScheduled = false;
    std::vector<std::pair<int, bool>> m_schedule; // frame of the attempt, big jump
    size_t m_uNextInput = 0;
    int m_iCompleted = 0;
    int m_iEnded = 0;
};
