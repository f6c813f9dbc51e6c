/*
 * Runs the desktop game from start-up to teardown. Start creates the drawing backend, with or
 * without a window, and starts the host loop; Run then repeats frames until the frame limit, a
 * quit or the game itself ends them. A frame handles the SDL events, lets the host run the steps
 * that are due and then sees to the overlay and screenshots. The hooks around each step drive
 * autoplay, the tour and a level asked for on the command line. Failures during a run only set an
 * exit code and the quit flag, so teardown always goes through the same path.
 */
#include "desktop/desktop_game.h"

#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "app/menu_scene.h"
#include "assembly/game_assembly.h"
#include "desktop/menu_focus.h"
#include "desktop/window_placement.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend_choice.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "game/play/play_layer.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Where the demo taps to dismiss a result message.
constexpr float kSmallJumpTapX = 0.25f;
// Both values are shares of the view's size, not pixels, so the tap lands in the same place at any
// window size.
constexpr float kTapY = 0.5f;
// Room for a title bar and borders, which the window manager adds only once the window shows.
constexpr int kWindowFrameWidth = 16;
constexpr int kWindowFrameHeight = 64;
// Play frame times kept for --timings (a few minutes of play at 60 Hz).
constexpr size_t kMaxTimedFrames = 1 << 16;

// Resident memory now (Linux), 0 when unknown.
double ResidentMegabytes() {
    // The first two numbers of statm are total and resident pages, hence the page size below:
    // 25600 pages of 4096 bytes are 100 MB.
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The highest value the process has reached so far; unlike ResidentMegabytes it never falls when
// memory is given back.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

// The environment variable wins and is returned without a look at the disk. Otherwise the folders
// are tried relative to the executable: /opt/game/bin/zorblet looks at /opt/game/assets,
// /opt/game/bin/assets and /opt/game/share/zorblet/assets, in that order. The answer is "" when
// none of them exists.
std::string FindAssetFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("ZORBLET_ASSETS"); env && *env)
        return env;
    // The link gives the real location even when the game was started through PATH or a symbolic
    // link; argv[0] is only the fallback.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        exe = fs::absolute(argv0, ec);
    for (const fs::path& candidate :
         {exe.parent_path().parent_path() / "assets", exe.parent_path() / "assets",
          exe.parent_path().parent_path() / "share" / "zorblet" / "assets"}) {
        // With the error code passed in, a folder that cannot be examined counts as absent instead
        // of throwing.
        if (fs::is_directory(candidate, ec))
            return candidate.string();
    }
    return "";
}

std::string FindScheduleFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A relative folder names one under the working directory, as on any command line; the
    // file reader would look for it among the asset folders instead.
    if (const char* env = std::getenv("ZORBLET_SCHEDULES"); env && *env) {
        fs::path folder = fs::absolute(env, ec);
        return ec ? std::string(env) : folder.string();
    }
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& candidate :
         {exe.parent_path().parent_path() / "schedules",
          exe.parent_path().parent_path() / "share" / "zorblet" / "schedules"}) {
        if (fs::is_directory(candidate, ec))
            return candidate.string();
    }
    return "";
}

// Only settles the options; SDL and the window wait for Start. The tour has to switch autoplay on
// before the default level is chosen, and is left out of that default because it picks its own
// levels.
DesktopGame::DesktopGame(const CommandLineOptions& options, Clock::time_point started)
    : m_options(options), m_started(started) {
    if (m_options.tour)
        m_options.autoplay = true;
    // Reserved in advance so that storing a time never reallocates in the middle of measured play.
    if (m_options.timings)
        m_playFrameSeconds.reserve(kMaxTimedFrames);
    // The demo plays from the first level when no level is named.
    if (m_options.autoplay && !m_options.tour && m_options.world == 0) {
        m_options.world = 1;
        m_options.level = 1;
    }
    m_bLevelRequested = m_options.world != 0;
    if (m_options.autoplay)
        m_pAutoplay = std::make_unique<Autoplay>(FindScheduleFolder());
}

DesktopGame::~DesktopGame() {
    Shutdown();
}

// A false answer can leave things half built; Shutdown, which the destructor calls, releases
// whatever exists by then.
bool DesktopGame::Start() {
    if (!m_options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_options.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "zorblet: --data-dir: cannot create '%s': %s\n",
                         m_options.dataDir.c_str(), ec.message().c_str());
            return false;
        }
        // Has to happen before PlaceWindow reads the saved window from the settings, which are
        // kept in this folder.
        std::string dir = m_options.dataDir;
        if (dir.back() != '/')
            dir += '/';
        FileUtils::getInstance()->setWritablePath(dir);
    }

    // Headless runs leave video out, so they need no display; events are still initialised because
    // PollEvents runs in either mode.
    Uint32 subsystems = SDL_INIT_EVENTS;
    if (!m_options.headless)
        subsystems |= SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    NoteStartStep("main");
    if (SDL_Init(subsystems) != 0) {
        std::fprintf(stderr, "zorblet: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }

    int width = m_options.windowWidth;
    int height = m_options.windowHeight;
    if (m_options.headless) {
        auto software = std::make_unique<SoftwareBackend>(width, height);
        // A second, non-owning pointer for WriteScreenshot; it is valid only as long as
        // `m_pBackend` lives.
        m_pSoftware = software.get();
        m_pBackend = std::move(software);
        if (m_options.timings)
            std::printf("zorblet: renderer: software rasteriser (headless)\n");
    } else {
        const WindowPlacement placement = PlaceWindow();
        // Recorded even when the window opens in fullscreen, because this is the size written back
        // to the settings at the end.
        width = m_iWindowedWidth = placement.width;
        height = m_iWindowedHeight = placement.height;
        // The 2D renderer never tests depth: no depth buffer to allocate and clear with
        // every frame (a browser clears it each frame even unused).
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (placement.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        NoteStartStep("SDL");
        m_pWindow = SDL_CreateWindow("Zorblet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
        if (!m_pWindow) {
            std::fprintf(stderr, "zorblet: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        m_bFullscreen = placement.fullscreen;
        NoteStartStep("window");
        WindowBackendChoice choice = createWindowBackend(m_pWindow, m_options.renderer, true);
        if (!choice.backend) {
            std::fprintf(stderr, "zorblet: nothing can draw in the window: %s\n",
                         choice.description.c_str());
            return false;
        }
        m_pBackend = std::move(choice.backend);
        m_pSoftware = choice.software;
        // Without vsync Run has to pace the frames itself.
        m_bVsync = choice.vsync;
        if (m_options.timings)
            std::printf("zorblet: renderer: %s\n", choice.description.c_str());
    }
    // The renderer keeps working on this raw pointer, so the backend must outlive it; Shutdown
    // resets them in that order.
    m_pRenderer = std::make_unique<Renderer>(m_pBackend.get());

    // Muted (and headless, where nobody listens): a backend that plays nothing, so the game's
    // audio logic still runs.
    if (m_options.mute || m_options.headless)
        AudioEngine::getInstance()->setBackend(std::make_unique<SilentAudioBackend>());

    // Schedules name frame numbers, so autoplay needs steps of a fixed length whatever the
    // display's rate; ordinary play follows the measured time.
    m_host.setTiming(m_options.headless || m_pAutoplay ? HostLoop::Timing::Fixed
                                                       : HostLoop::Timing::Measured);
    // Makes the host call beforeStep and afterStep around each step, and is registered before the
    // start so that no step is missed.
    m_host.setStepObserver(this);
    GameAssembly::Install();
    m_pApplication = std::make_unique<GameApplication>();
    NoteStartStep("renderer");
    if (!m_host.start(m_pApplication.get(), m_pBackend->getOutputSize(), m_pRenderer.get()))
        return false;
    NoteStartStep("game start");
    if (m_options.timings)
        std::printf("zorblet: start-up steps (ms):%s\n", m_startSteps.c_str());
    // The view is taken from the host once it has started, so the controls cannot be made earlier.
    m_pView = m_host.getView();
    m_pControls = std::make_unique<DesktopControls>(m_pView);
    // The window may have come out at another size than requested, and the first mouse event
    // already needs the pixel scales.
    RefitView();
    if (m_bFullscreen)
        m_pApplication->OnFullscreenStateChanged(true);
    // Only from here on does Shutdown store the window's size and mode, so a failed start leaves
    // the saved ones alone.
    m_bStarted = true;
    return true;
}

// A width or height of 0 stands for nothing saved. The settings are only read here; RememberWindow
// writes the same three keys.
WindowPlacement DesktopGame::PlaceWindow() const {
    const UserDefault* settings = UserDefault::getInstance();
    SavedWindow saved;
    saved.width = settings->getIntegerForKey(kWindowWidthKey, 0);
    saved.height = settings->getIntegerForKey(kWindowHeightKey, 0);
    saved.fullscreen = settings->getBoolForKey(kWindowFullscreenKey, false);
    // The window opens centred on the first display.
    SDL_Rect usable{};
    // A display whose size cannot be found is passed on as 0 by 0.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = SDL_Rect{};
    return ChooseWindowPlacement(m_options, saved, usable.w, usable.h, kWindowFrameWidth,
                                 kWindowFrameHeight);
}

// A headless run has no window and keeps the values saved earlier. In fullscreen the size stored
// is still the windowed one.
void DesktopGame::RememberWindow() {
    if (!m_pWindow)
        return;
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kWindowWidthKey, m_iWindowedWidth);
    settings->setIntegerForKey(kWindowHeightKey, m_iWindowedHeight);
    settings->setBoolForKey(kWindowFullscreenKey, m_bFullscreen);
}

// The window size and the drawable size differ on high-density displays: a window 1024 wide with a
// drawable 2048 wide gives a scale of 2. PollEvents hands the scales to the input mapper. Call
// this after anything that changes the window's size.
void DesktopGame::RefitView() {
    if (!m_pWindow)
        return;
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(m_pWindow, &windowW, &windowH);
    Size output = m_pBackend->getOutputSize();
    drawableW = static_cast<int>(output.width);
    drawableH = static_cast<int>(output.height);
    // A window reported with no width keeps a scale of 1 instead of dividing by zero.
    m_fPixelScaleX = windowW > 0 ? static_cast<float>(drawableW) / windowW : 1.0f;
    m_fPixelScaleY = windowH > 0 ? static_cast<float>(drawableH) / windowH : 1.0f;
    // Every scene, the running one and those waiting, is laid out again at the new size.
    m_host.resize(output.width, output.height);
}

// The flag changes only after SDL has agreed. The size event that SDL queues is read later by
// PollEvents, when the flag already holds the new mode, so entering fullscreen does not overwrite
// the windowed size.
void DesktopGame::SetFullscreen(bool on) {
    if (!m_pWindow || on == m_bFullscreen)
        return;
    if (SDL_SetWindowFullscreen(m_pWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return;
    m_bFullscreen = on;
    RefitView();
    m_pApplication->OnFullscreenStateChanged(on);
}

// The controls get each action first and answer false only for the two handled here.
void DesktopGame::Apply(DesktopAction action) {
    if (m_pControls->Apply(action))
        return;
    if (action == DesktopAction::Quit)
        m_bQuit = true;
    else if (action == DesktopAction::ToggleFullscreen)
        SetFullscreen(!m_bFullscreen);
}

void DesktopGame::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The size to come back to after fullscreen is the last windowed one.
                if (!m_bFullscreen)
                    SDL_GetWindowSize(m_pWindow, &m_iWindowedWidth, &m_iWindowedHeight);
                RefitView();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Once in the background the director stops animating, which Run notices and
                // answers with a short sleep per turn.
                m_host.enterBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m_host.enterForeground();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                // Only marks the wish to quit: the current frame is completed, including a last
                // screenshot, before the loop ends.
                m_bQuit = true;
                break;
            default:
                break;
            }
            continue;
        }
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            // When a device is added, `which` is its index in the device list; when one is
            // removed, it is an instance id. That is why the removal below has to look the
            // controller up before closing it.
            SDL_GameControllerOpen(event.cdevice.which);
            m_pApplication->OnGamepadConnectStateChanged(true);
            continue;
        }
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which))
                SDL_GameControllerClose(pad);
            // Another pad may still be plugged in, so the state follows the remaining count.
            m_pApplication->OnGamepadConnectStateChanged(SDL_NumJoysticks() > 0);
            continue;
        }
        Apply(m_inputMapper.HandleEvent(event, m_pView, m_fPixelScaleX, m_fPixelScaleY));
    }
}

// With "%d" the name gets the frame number and `last` plays no part: a run of 150 frames writes
// pictures for 60 and 120 only. Without it there is one picture, on the last frame.
void DesktopGame::WriteScreenshot(int frame, bool last) {
    if (m_options.screenshot.empty() || !m_pSoftware)
        return;
    const bool numbered = m_options.screenshot.find("%d") != std::string::npos;
    if (numbered) {
        if (frame % 60 != 0)
            return;
        char path[4096];
        // The pattern comes from the command line, where ParseCommandLine has refused any
        // conversion but a single "%d"; this call depends on that check.
        std::snprintf(path, sizeof path, m_options.screenshot.c_str(), frame);
        if (!m_pSoftware->saveScreenshot(path))
            FailRun(1);
    } else if (last && !m_pSoftware->saveScreenshot(m_options.screenshot)) {
        FailRun(1); // the reason is logged with the file's name
    }
}

// Nothing is torn down here, so it can be called in the middle of a step; RunFrame sees the flag
// at its end and Run returns the code.
void DesktopGame::FailRun(int exitCode) {
    m_iExitCode = exitCode;
    m_bQuit = true;
}

// Null unless the game scene is the one running, so callers do not act on a play layer while
// another scene is shown. The manager's scenes are asked for only once it is initialised.
PlayLayer* DesktopGame::RunningPlayLayer() const {
    GameManager* manager = GameManager::Instance();
    if (!manager->IsInitialised() ||
        Director::getInstance()->getRunningScene() != manager->GetGameScene())
        return nullptr;
    return PlayLayer::Current();
}

// Starts the level of --world/--level once the main menu runs, if the record has it open.
void DesktopGame::StartRequestedLevel() {
    GameManager* manager = GameManager::Instance();
    if (!m_bLevelRequested || !manager->IsInitialised() ||
        Director::getInstance()->getRunningScene() != manager->GetMenuScene())
        return;
    // Cleared before the lock is tested, so the request is tried once: the message is not repeated
    // each step, and coming back to the menu later does not start the level again.
    m_bLevelRequested = false;
    const int world = m_options.world - 1;
    const int level = m_options.level;
    // The world index counts from 0 and the level from 1: "--world 2 --level 5" tests entry [1][4]
    // and then plays world 1, level 5.
    if (!manager->m_bWorldUnlocked[world] ||
        manager->m_iLevelState[world][level - 1] == ELevelState_Locked) {
        std::fprintf(stderr,
                     "zorblet: --world %d --level %d: that level is still locked in this "
                     "progress record\n",
                     m_options.world, m_options.level);
        // Nobody can pick another level in a headless demo: it would wait for ever.
        if (m_options.headless && m_options.autoplay)
            FailRun(2);
        return;
    }
    manager->PlayLevel(world, level);
}

// Keeps the layer for afterStep, so autoplay's two hooks see the same one. If play first appears
// during a step, autoplay takes no part until the next.
void DesktopGame::beforeStep() {
    m_pStepPlay = m_pAutoplay ? RunningPlayLayer() : nullptr;
    if (m_pStepPlay)
        m_pAutoplay->BeforeFrame(m_pStepPlay);
}

void DesktopGame::afterStep() {
    if (PlayLayer* play = m_pStepPlay) {
        // Comes before the tour may leave the scene, because autoplay still reads the result from
        // the layer.
        m_pAutoplay->AfterFrame(play);
        const int state = play->GetPlayState();
        // A level is also not in play before it starts, so the state alone cannot tell a finished
        // level from a waiting one; `m_bTourLevelStarted` can, as it is set only once play has
        // been seen.
        if (m_options.tour) {
            // The tour goes back to the menus as soon as a level ends.
            if (state != EPlayState_Playing && m_bTourLevelStarted) {
                m_bTourLevelStarted = false;
                GameManager::Instance()->RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
            } else if (state == EPlayState_Playing) {
                m_bTourLevelStarted = true;
            }
        } else if ((state == EPlayState_LevelComplete || state == EPlayState_WorldComplete) &&
                   (m_host.getStepCount() - 1) % 30 == 0) {
            // The result messages wait for a tap; the demo gives one twice a second.
            m_pControls->Tap(kSmallJumpTapX, kTapY);
        }
    }
    m_pStepPlay = nullptr;
    // Runs after the layer has been dropped, since this and the tour below may change the scene.
    StartRequestedLevel();
    if (m_options.tour && !TourStep())
        m_bQuit = true;
    // Comes last so that a menu opened during this step, or by the lines above, has its focus
    // before the next one.
    m_pControls->Update();
}

// Answers whether another frame should follow. The clock starts before the events are read, so
// their handling is part of the measured work.
bool DesktopGame::RunFrame(double elapsedSeconds) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    PollEvents();
    // Read before the host runs: a step may end the level, and that frame still counts as a play
    // frame.
    PlayLayer* play = RunningPlayLayer();
    const bool playing = play && play->GetPlayState() == EPlayState_Playing;
    // A display frame that ran no step (fixed timing, none due yet) drew nothing.
    if (m_host.frame(elapsedSeconds) > 0)
        NoteFrameShown(playing, frameStart);
    if (m_options.fps)
        UpdateFpsOverlay(elapsedSeconds);
    ++m_iFrame;
    // Frames count from 1, so a limit of 1 stops after the first; 0 sets no limit.
    const bool lastFrame = m_options.frames > 0 && m_iFrame >= m_options.frames;
    // A quit counts as the last frame too, so the single screenshot is still written. A failed
    // write sets `m_bQuit`, which the return below then picks up.
    WriteScreenshot(m_iFrame, lastFrame || m_bQuit);
    return !lastFrame && !m_bQuit && !m_host.isEndRequested();
}

int DesktopGame::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Without vsync a window's frames are paced to the display's rate instead.
    double framePeriod = 0.0;
    // Headless runs skip this and go as fast as the machine allows.
    if (m_pWindow && !m_bVsync) {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(m_pWindow);
        const int rate =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        // A rate below 30, which includes 0 for unknown, is replaced by 60, a period of about 16.7
        // ms.
        framePeriod = 1.0 / (rate >= 30 ? rate : 60);
    }
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    bool running = !m_bQuit && !m_host.isEndRequested();
    while (running) {
        // Headless frames pass exactly one fixed step instead of real time, so the outcome does
        // not depend on the machine's speed.
        double elapsed = HostLoop::kFixedStep;
        if (!m_options.headless) {
            Uint64 now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - last) / frequency;
            last = now;
            if (!Director::getInstance()->isAnimating())
                SDL_Delay(16); // in the background: no frames, no busy loop
        }
        running = RunFrame(elapsed);
        if (running && framePeriod > 0.0) {
            // Each deadline is set from the previous one and not from now, so rounding the wait
            // down to whole milliseconds does not add up. At 60 Hz, 5 ms of work leaves about 11.7
            // ms and a wait of 11.
            nextFrame += static_cast<Uint64>(framePeriod * frequency);
            const Uint64 now = SDL_GetPerformanceCounter();
            if (nextFrame > now)
                SDL_Delay(
                    static_cast<Uint32>(static_cast<double>(nextFrame - now) / frequency * 1000.0));
            else
                nextFrame = now; // late: no burst of frames to catch up
        }
    }
    Finish();
    return m_iExitCode;
}

// The reports come before Shutdown, while the manager and its record are still there. This is also
// the only check of the last level's record, as no further level starts to trigger it.
void DesktopGame::Finish() {
    if (m_pAutoplay)
        m_pAutoplay->ReportRecord();
    if (m_options.timings)
        ReportTimings();
    Shutdown();
}

// The name belongs to the step that has just ended, and the time is counted from the previous
// note: one at 30.5 ms after one at 12.0 adds 18.5.
void DesktopGame::NoteStartStep(const char* step) {
    if (!m_options.timings)
        return;
    const double now = std::chrono::duration<double, std::milli>(Clock::now() - m_started).count();
    char text[64];
    std::snprintf(text, sizeof text, " %s %.1f,", step, now - m_dLastStep);
    m_startSteps += text;
    m_dLastStep = now;
}

// RunFrame calls this only for frames that ran a step, so display frames with nothing new do not
// pull the averages down.
void DesktopGame::NoteFrameShown(bool playing, Uint64 frameStart) {
    if (!m_options.timings)
        return;
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    // Once the store is full, later frames are left out of the statistics.
    if (playing && m_playFrameSeconds.size() < kMaxTimedFrames)
        m_playFrameSeconds.push_back(static_cast<float>(seconds));
    auto sinceStart = [this] {
        return std::chrono::duration<double, std::milli>(Clock::now() - m_started).count();
    };
    GameManager* manager = GameManager::Instance();
    if (!m_bFirstFrameReported) {
        m_bFirstFrameReported = true;
        // The null test matters: with no loading scene and no running scene the two pointers would
        // otherwise compare equal.
        const bool loading =
            manager->GetLoadingScene() != nullptr &&
            Director::getInstance()->getRunningScene() == manager->GetLoadingScene();
        std::printf("zorblet: first frame (%s) shown %.1f ms after start\n",
                    loading ? "loading picture" : "no loading picture", sinceStart());
        std::fflush(stdout);
    }
    // Printed once, separately from the first frame, which may show another scene.
    if (!m_bMenuFrameReported && manager->IsInitialised() &&
        Director::getInstance()->getRunningScene() == manager->GetMenuScene()) {
        m_bMenuFrameReported = true;
        std::printf("zorblet: first menu frame shown %.1f ms after start\n", sinceStart());
        std::fflush(stdout);
    }
}

// The tour: the first level of each world in turn, each from the main menu; false once it has
// been back in the menus for a second after the last one.
bool DesktopGame::TourStep() {
    GameManager* manager = GameManager::Instance();
    // While a level or another scene runs the counters stand still, so the waits below measure
    // time in the main menu only.
    if (!manager->IsInitialised() ||
        Director::getInstance()->getRunningScene() != manager->GetMenuScene())
        return true;
    // Counts the worlds already started, so reaching the world count means that the last level has
    // been played.
    if (m_iTourWorld >= kWorldCount) {
        // The equality makes the line appear once, half way through the final wait of 60 steps.
        if (++m_iTourMenuFrames == 30 && m_options.timings) {
            std::printf("zorblet: back in the menus after world %d: resident memory %.1f MB\n",
                        m_iTourWorld, ResidentMegabytes());
            std::fflush(stdout);
        }
        return m_iTourMenuFrames < 60;
    }
    if (++m_iTourMenuFrames < 30)
        return true; // a moment in the menus, as a player would spend there
    // `m_iTourWorld` has already moved on to the next world, so read as a count from 1 it names
    // the one just played. Before the first level there is none to report.
    if (m_options.timings && m_iTourWorld > 0) {
        std::printf("zorblet: back in the menus after world %d: resident memory %.1f MB\n",
                    m_iTourWorld, ResidentMegabytes());
        std::fflush(stdout);
    }
    // Starts the wait afresh for the next visit to the menu.
    m_iTourMenuFrames = 0;
    // The level is opened first because it may still be locked in the progress record.
    manager->OpenLevel(m_iTourWorld, 1);
    manager->PlayLevel(m_iTourWorld, 1);
    ++m_iTourWorld;
    return true;
}

// Sorts a copy, so the recorded times keep their order of play.
void DesktopGame::ReportTimings() {
    std::vector<float> times = m_playFrameSeconds;
    std::sort(times.begin(), times.end());
    // Takes the value at the rounded-up rank: with 5 times the median is rank 3, index 2, and a
    // quantile of 1.0 gives the largest. The clamp needs at least one time, which the test for an
    // empty list below ensures.
    auto quantile = [&times](double q) {
        const size_t n = times.size();
        const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(n)));
        return times[std::clamp<size_t>(rank, 1, n) - 1] * 1000.0;
    };
    if (!times.empty()) {
        double sum = 0.0;
        for (float t : times)
            sum += t;
        std::printf("zorblet: play frames: %zu, mean %.2f ms, median %.2f ms, p99 %.2f ms, "
                    "worst %.2f ms (the work of a frame, without waiting for the display)\n",
                    times.size(), sum * 1000.0 / static_cast<double>(times.size()), quantile(0.5),
                    quantile(0.99), quantile(1.0));
    }
    std::printf("zorblet: peak memory %.1f MB\n", PeakResidentMegabytes());
    std::fflush(stdout);
}

void DesktopGame::UpdateFpsOverlay(double dt) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    if (!m_pFpsLabel) {
        m_pFpsLabel = Label::createWithBMFont("font_nooutline.fnt", "-- FPS");
        if (!m_pFpsLabel) {
            // Without the font the overlay is switched off for the rest of the run instead of
            // being tried again on each frame.
            m_options.fps = false;
            return;
        }
        // This reference is our own: it keeps the label alive while it moves between scenes or
        // when its scene is destroyed. Shutdown gives it back.
        m_pFpsLabel->retain();
        m_pFpsLabel->setAnchorPoint(Vec2(0.0f, 0.0f));
        m_pFpsLabel->setScale(0.5f);
        m_pFpsLabel->setPosition(8.0f, 8.0f);
    }
    // After a scene change the label moves to the new scene; the high order value puts it above
    // the scene's other children.
    if (m_pFpsLabel->getParent() != scene) {
        m_pFpsLabel->removeFromParentAndCleanup(false);
        scene->addChild(m_pFpsLabel, 1 << 20);
    }
    m_dFpsTime += dt;
    ++m_iFpsFrames;
    // Averages over at least half a second so the figure stays readable: 30 frames in 0.5 s show
    // "60 FPS".
    if (m_dFpsTime >= 0.5) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f FPS", m_iFpsFrames / m_dFpsTime);
        m_pFpsLabel->setString(text);
        m_dFpsTime = 0.0;
        m_iFpsFrames = 0;
    }
}

// Finish calls this and the destructor calls it again, so pointers are cleared and the window is
// remembered only once. It also has to cope with a start that stopped half way.
void DesktopGame::Shutdown() {
    if (m_pFpsLabel) {
        m_pFpsLabel->removeFromParentAndCleanup(true);
        m_pFpsLabel->release();
        m_pFpsLabel = nullptr;
    }
    if (m_bStarted) {
        RememberWindow();
        m_bStarted = false;
    }
    // Saves the progress (and the window just remembered) and tears the director down.
    m_host.stop();
    Director::getInstance()->reset();
    // The order follows who uses whom: the renderer draws through the backend, and the backend
    // draws into the window, so the window goes last.
    m_pRenderer.reset();
    m_pBackend.reset();
    m_pSoftware = nullptr;
    if (m_pWindow) {
        SDL_DestroyWindow(m_pWindow);
        m_pWindow = nullptr;
    }
}
