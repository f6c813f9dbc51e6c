#pragma once

#include "desktop/autoplay.h"
#include "desktop/command_line.h"
#include "desktop/desktop_controls.h"
#include "desktop/input_mapper.h"
#include "engine/core/host_loop.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct WindowPlacement;
class GameApplication;
class RenderBackend;
class Renderer;
class SoftwareBackend;
class Label;
class PlayLayer;
class View;

// The desktop front end: a window with the GPU backend (or, headless, the software backend),
// input from mouse, touch, keyboard and gamepads, and the host loop stepped with the real
// frame time. Headless and autoplaying, the game steps in fixed 1/60 s frames (in a window
// drawn as the display allows), so a schedule plays the same run everywhere.
class DesktopGame : private HostLoop::StepObserver {
public:
    using Clock = std::chrono::steady_clock;

    // `started`: when the process began, as --timings counts.
    explicit DesktopGame(const CommandLineOptions& options,
                         Clock::time_point started = Clock::now());
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    // Opens the window (or the off-screen surface) and starts the game; false with a message
    // on stderr when that fails.
    bool Start();
    // Runs frames until the player quits or the frame count is reached; the exit code.
    int Run();
    // One display frame: events, the steps that are due, screenshots. False once the game
    // should end (the player quit or the frame count is reached). For hosts that own the
    // loop themselves (the browser).
    bool RunFrame(double elapsedSeconds);
    // Saves and closes; Run does it itself.
    void Finish();

    HostLoop& GetHost() { return m_host; }
    Autoplay* GetAutoplay() const { return m_pAutoplay.get(); }

private:
    void beforeStep() override;
    void afterStep() override;
    void PollEvents();
    void Apply(DesktopAction action);
    void SetFullscreen(bool on);
    void RefitView();
    // The window's size and state from the command line, the last run and the display.
    WindowPlacement PlaceWindow() const;
    // Keeps the windowed size and the fullscreen state for the next run.
    void RememberWindow();
    void WriteScreenshot(int frame, bool last);
    void FailRun(int exitCode);
    void Shutdown();
    void StartRequestedLevel();
    void UpdateFpsOverlay(double dt);
    PlayLayer* RunningPlayLayer() const;
    // --timings: the first frame, the first menu frame and the play frames' times.
    void NoteFrameShown(bool playing, uint64_t frameStart);
    // --timings: how long each step of Start took.
    void NoteStartStep(const char* step);
    void ReportTimings();
    bool TourStep();

    CommandLineOptions m_options;
    InputMapper m_inputMapper;
    HostLoop m_host;
    SDL_Window* m_pWindow = nullptr;
    std::unique_ptr<RenderBackend> m_pBackend;
    SoftwareBackend* m_pSoftware = nullptr;
    std::unique_ptr<Renderer> m_pRenderer;
    std::unique_ptr<GameApplication> m_pApplication;
    View* m_pView = nullptr;
    PlayLayer* m_pStepPlay = nullptr; // the play layer autoplay fed before this step
    int m_iFrame = 0;
    bool m_bQuit = false;
    bool m_bFullscreen = false;
    int m_iWindowedWidth = 0;
    int m_iWindowedHeight = 0;
    bool m_bStarted = false;
    float m_fPixelScaleX = 1.0f;
    float m_fPixelScaleY = 1.0f;
    std::unique_ptr<DesktopControls> m_pControls;
    std::unique_ptr<Autoplay> m_pAutoplay;
    Label* m_pFpsLabel = nullptr; // --fps: kept on top of whichever scene runs
    double m_dFpsTime = 0.0;
    int m_iFpsFrames = 0;
    bool m_bLevelRequested = false; // --world/--level (or the demo's first level) not started yet
    int m_iExitCode = 0;            // set with m_bQuit by a run that cannot do what it was asked
    bool m_bVsync = false;          // presents wait for the display (else frames are paced)
    Clock::time_point m_started;
    bool m_bFirstFrameReported = false;
    bool m_bMenuFrameReported = false;
    std::vector<float> m_playFrameSeconds; // --timings: seconds of work per play frame
    std::string m_startSteps;
    double m_dLastStep = 0.0;
    int m_iTourWorld = 0; // --tour: the next world to play
    int m_iTourMenuFrames = 0;
    bool m_bTourLevelStarted = false;
};

// The folder that holds the generated resources next to the binary ("" when not found).
std::string FindAssetFolder(const char* argv0);
// The folder of the levels' proven input schedules ("" when not found).
std::string FindScheduleFolder();
