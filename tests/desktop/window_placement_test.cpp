/*
 * Checks how the window's size and fullscreen state are chosen from the command line, the last
 * run's saved window and the display's usable area. The function gets all of this as arguments, so
 * the cases need no real display. Sizes that don't fit are scaled down by one factor for both
 * sides, after room for the window frame is taken off.
 */
#include "desktop/command_line.h"
#include "desktop/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, FitsTheUsableAreaKeepingItsShape) {
    struct Case {
        const char* what;
        bool windowGiven;
        int askedW, askedH;
        bool askedFullscreen;
        SavedWindow saved;
        int usableW, usableH;
        WindowPlacement expected;
    };
    // Worked example for 1366x740: less 16 and 64 that leaves 1350x676. The height is the tighter
    // limit, 676/768 = 0.880, so 1024 becomes 901. For 2400x1200 the width decides instead:
    // 1904/2400 gives 952 in height.
    const Case cases[] = {
        {"the default fits a big display",
         false,
         1024,
         768,
         false,
         {},
         1920,
         1050,
         {1024, 768, false}},
        {"a 720-line laptop: shrunk 4:3 with room for the title",
         false,
         1024,
         768,
         false,
         {},
         1366,
         740,
         {901, 676, false}},
        {"the last run's size comes back",
         false,
         1024,
         768,
         false,
         {1280, 720, false},
         1920,
         1050,
         {1280, 720, false}},
        {"and its fullscreen state",
         false,
         1024,
         768,
         false,
         {1280, 720, true},
         1920,
         1050,
         {1280, 720, true}},
        {"a kept size too big for this display shrinks",
         false,
         1024,
         768,
         false,
         {2400, 1200, false},
         1920,
         1050,
         {1904, 952, false}},
        {"a kept size that is no window size is passed over",
         false,
         1024,
         768,
         false,
         {0, 40000, false},
         1920,
         1050,
         {1024, 768, false}},
        {"--window wins over the last run and means a window",
         true,
         800,
         600,
         false,
         {1280, 720, true},
         1920,
         1050,
         {800, 600, false}},
        {"--fullscreen", false, 1024, 768, true, {}, 1920, 1050, {1024, 768, true}},
        {"an unknown display changes nothing",
         false,
         1024,
         768,
         false,
         {},
         0,
         0,
         {1024, 768, false}},
    };
    for (const Case& c : cases) {
        CommandLineOptions options;
        // This flag, not the size itself, tells a size the user asked for from the default; only
        // without it does the saved size count.
        options.windowSizeGiven = c.windowGiven;
        options.windowWidth = c.askedW;
        options.windowHeight = c.askedH;
        options.fullscreen = c.askedFullscreen;
        const WindowPlacement p =
            ChooseWindowPlacement(options, c.saved, c.usableW, c.usableH, 16, 64);
        EXPECT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
        EXPECT_EQ(p.fullscreen, c.expected.fullscreen) << c.what;
    }
}

} // namespace
