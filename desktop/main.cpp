#include "app/resource_folder.h"
#include "desktop/command_line.h"
#include "desktop/desktop_game.h"
#include "engine/platform/file_utils.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CommandLineOptions options;
    std::string error;
    switch (ParseCommandLine(argc, argv, options, error)) {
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

    DesktopGame game(options);
    if (!game.Start())
        return 1;
    return game.Run();
}
