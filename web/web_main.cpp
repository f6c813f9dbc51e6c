// The browser front end: the desktop front end's SDL window, input and autoplay on a canvas,
// driven by the browser's animation frames instead of a loop of its own. The page (shell.html
// and pre.js) hands over the arguments, mounts the progress folder from the browser's
// storage before main runs, and copies it back after every save.
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "desktop/autoplay.h"
#include "desktop/command_line.h"
#include "desktop/desktop_game.h"
#include "engine/core/director.h"
#include "engine/core/host_loop.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "game/play/play_layer.h"
#include "game/world/player.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// In sdl_needs.js: brings in what SDL's emscripten code calls.
extern "C" void zorblet_sdl_needs();

namespace {

// Folders of the packed resources and of the progress (IDBFS); the same names as in pre.js.
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kScheduleFolder = "/schedules";
constexpr const char* kProgressFolder = "/progress";

std::unique_ptr<DesktopGame> g_pGame;
double g_dLastFrameMs = 0.0;
bool g_bHidden = false;
bool g_bMenuShown = false;

void RunAnimationFrame() {
    const double now = emscripten_get_now();
    const double elapsed = g_dLastFrameMs > 0.0 ? (now - g_dLastFrameMs) / 1000.0 : 0.0;
    g_dLastFrameMs = now;
    if (g_bHidden)
        return;
    const bool running = g_pGame->RunFrame(elapsed);
    // The page's load time ends with the first frame that shows the main menu, or the game
    // when autoplay leaves the menu within the frame that opened it.
    GameManager* manager = GameManager::Instance();
    const Scene* scene =
        manager->IsInitialised() ? Director::getInstance()->getRunningScene() : nullptr;
    if (!g_bMenuShown && scene != nullptr &&
        (scene == manager->GetMenuScene() || scene == manager->GetGameScene())) {
        g_bMenuShown = true;
        EM_ASM(Module.zorbletMenuShown && Module.zorbletMenuShown());
    }
    if (!running) {
        emscripten_cancel_main_loop();
        g_pGame->Finish();
        g_pGame.reset();
        EM_ASM(Module.zorbletEnded && Module.zorbletEnded());
    }
}

} // namespace

// Called by the page.
extern "C" {

// The tab was hidden or shown again: the game goes to the background as a desktop window
// that loses the focus does (pause, music off), and comes back.
EMSCRIPTEN_KEEPALIVE void zorblet_set_hidden(int hidden) {
    if (!g_pGame || g_bHidden == (hidden != 0))
        return;
    g_bHidden = hidden != 0;
    if (g_bHidden) {
        g_pGame->GetHost().enterBackground();
    } else {
        g_pGame->GetHost().enterForeground();
        g_dLastFrameMs = 0.0; // the hidden time is not a frame
    }
}

// The steps the game has run (-1 before it starts or after it ended); tests and the
// benchmark watch it.
EMSCRIPTEN_KEEPALIVE double zorblet_step_count() {
    return g_pGame ? static_cast<double>(g_pGame->GetHost().getStepCount()) : -1.0;
}

// What the page shows, as one JSON object, for tests and the benchmark: the screen (0 loading,
// 1 menu, 2 game), the steps run, the play state, whether the character is in a jump and
// the game is paused, the score, and the record of world `world` (1..3) level `level` (1..21).
EMSCRIPTEN_KEEPALIVE const char* zorblet_status(int world, int level) {
    static char text[256];
    GameManager* manager = GameManager::Instance();
    if (!g_pGame || !manager->IsInitialised()) {
        std::snprintf(text, sizeof text, "{\"screen\":0,\"steps\":%.0f}", zorblet_step_count());
        return text;
    }
    Scene* running = Director::getInstance()->getRunningScene();
    const int screen = running == manager->GetMenuScene()   ? 1
                       : running == manager->GetGameScene() ? 2
                                                            : 0;
    PlayLayer* play = PlayLayer::Current();
    Player* player = play ? play->GetPlayer() : nullptr;
    const bool known = world >= 1 && world <= 3 && level >= 1 && level <= 21;
    std::snprintf(text, sizeof text,
                  "{\"screen\":%d,\"steps\":%.0f,\"playState\":%d,\"jumping\":%s,"
                  "\"paused\":%s,\"score\":%d,\"levelState\":%d,\"best\":%d,"
                  "\"levelsFinished\":%d}",
                  screen, zorblet_step_count(), play ? play->GetPlayState() : -1,
                  player && player->IsJumping() ? "true" : "false",
                  manager->IsGamePaused() ? "true" : "false", play ? play->GetScore() : 0,
                  known ? manager->m_iLevelState[world - 1][level - 1] : -1,
                  known ? manager->m_iLevelBestScore[world - 1][level - 1] : -1,
                  g_pGame->GetAutoplay() ? g_pGame->GetAutoplay()->GetLevelsFinished() : -1);
    return text;
}

} // extern "C"

int main(int argc, char** argv) {
    zorblet_sdl_needs();
    // The page's arguments come after the folders, so a test can name others.
    std::vector<std::string> args = {"zorblet", "--data-dir", kProgressFolder};
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::vector<const char*> argvWeb;
    for (const std::string& arg : args)
        argvWeb.push_back(arg.c_str());

    CommandLineOptions options;
    std::string error;
    if (ParseCommandLine(static_cast<int>(argvWeb.size()), argvWeb.data(), options, error) !=
        CommandLineResult::Run) {
        std::fprintf(stderr, "zorblet: %s\n",
                     error.empty() ? "--help is not for the page" : error.c_str());
        return 2;
    }
    FileUtils::getInstance()->addSearchPath(kAssetFolder);
    setenv("ZORBLET_SCHEDULES", kScheduleFolder, 1);
    UserDefault::setFlushListener(
        [](const std::string&) { EM_ASM(Module.zorbletPersist && Module.zorbletPersist()); });

    g_pGame = std::make_unique<DesktopGame>(options);
    if (!g_pGame->Start()) {
        std::fprintf(stderr, "zorblet: the game could not start\n");
        return 1;
    }
    EM_ASM(Module.zorbletStarted && Module.zorbletStarted());
    // Every animation frame of the browser (0: as the display refreshes), never returning.
    emscripten_set_main_loop(RunAnimationFrame, 0, 1);
    return 0;
}
