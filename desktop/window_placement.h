#pragma once

struct CommandLineOptions;

// Where the desktop window opens: the size asked for on the command line, else the last run's
// (kept in the settings), else 1024 x 768; shrunk, keeping its shape, until the window and its
// frame fit the display's usable area. Fullscreen when asked for, or when the last run ended
// so and no size was asked for.
struct WindowPlacement {
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
};

// The window of the last run as the settings keep it; zero sizes when none was kept.
struct SavedWindow {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// Settings keys of the last window, outside the progress record and its digest.
extern const char* const kWindowWidthKey;
extern const char* const kWindowHeightKey;
extern const char* const kWindowFullscreenKey;

// `usableWidth` x `usableHeight` is the display's area outside panels and docks (0 when not
// known); `frameWidth`, `frameHeight` what the window's title bar and borders take.
WindowPlacement ChooseWindowPlacement(const CommandLineOptions& options, const SavedWindow& saved,
                                      int usableWidth, int usableHeight, int frameWidth,
                                      int frameHeight);
