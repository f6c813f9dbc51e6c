#include "desktop/window_placement.h"

#include "desktop/command_line.h"

#include <algorithm>
#include <cmath>

const char* const kWindowWidthKey = "WindowWidth";
const char* const kWindowHeightKey = "WindowHeight";
const char* const kWindowFullscreenKey = "WindowFullscreen";

namespace {
// The sizes --window takes; a kept size outside them is not ours and is passed over.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

bool IsWindowSide(int side) {
    return side >= kMinSide && side <= kMaxSide;
}
} // namespace

WindowPlacement ChooseWindowPlacement(const CommandLineOptions& options, const SavedWindow& saved,
                                      int usableWidth, int usableHeight, int frameWidth,
                                      int frameHeight) {
    WindowPlacement placement;
    placement.width = options.windowWidth;
    placement.height = options.windowHeight;
    if (!options.windowSizeGiven && IsWindowSide(saved.width) && IsWindowSide(saved.height)) {
        placement.width = saved.width;
        placement.height = saved.height;
    }
    // A size named on the command line asks for a window of that size.
    placement.fullscreen = options.fullscreen || (!options.windowSizeGiven && saved.fullscreen);

    const int roomW = usableWidth - frameWidth;
    const int roomH = usableHeight - frameHeight;
    if (roomW < kMinSide || roomH < kMinSide)
        return placement; // the display said nothing useful
    const double scale = std::min({1.0, static_cast<double>(roomW) / placement.width,
                                   static_cast<double>(roomH) / placement.height});
    if (scale < 1.0) {
        placement.width = std::max(kMinSide, static_cast<int>(std::floor(placement.width * scale)));
        placement.height =
            std::max(kMinSide, static_cast<int>(std::floor(placement.height * scale)));
    }
    return placement;
}
