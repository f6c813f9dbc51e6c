#include "app/resource_folder.h"
#include "desktop/command_line.h"
#include "desktop/desktop_game.h"
#include "engine/system/file_utils.h"

#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>

int main(int argc, char** argv) {
    const auto started = DesktopGame::Clock::now();
#if defined(__GLIBC__)
    // Pictures (megabytes each) come and go with the worlds and menus. glibc would move its
    // threshold for mapping blocks of their own up past them after the first free, then keep
    // their memory in the heap for good; mapped, each goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    CommandLineOptions options;
    std::string error;
    switch (ParseCommandLine(argc, argv, options, error, std::getenv("ZORBLET_RENDERER"))) {
    case CommandLineResult::Help:
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    case CommandLineResult::Error:
        std::fprintf(stderr, "zorblet: %s\n", error.c_str());
        return 2;
    case CommandLineResult::Run:
        break;
    }

    std::string assets = FindAssetFolder(argv[0]);
    if (assets.empty()) {
        std::fprintf(stderr, "zorblet: the game's resources were not found (set ZORBLET_ASSETS "
                             "to the folder that holds them)\n");
        return 1;
    }
    // A folder that does not hold the resources would start a black game that never ends.
    assets = FileUtils::absolutePath(assets);
    std::string problem;
    if (!CheckResourceFolder(assets, problem)) {
        std::fprintf(stderr,
                     "zorblet: the game's resources were not found in %s: %s (set "
                     "ZORBLET_ASSETS to the folder that holds them)\n",
                     assets.c_str(), problem.c_str());
        return 1;
    }
    FileUtils::getInstance()->addSearchPath(assets);

    DesktopGame game(options, started);
    if (!game.Start())
        return 1;
    return game.Run();
}
