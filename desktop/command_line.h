#pragma once

#include "engine/render/window_backend_choice.h"

#include <string>

// What the desktop game was asked to do on its command line.
struct CommandLineOptions {
    int world = 0; // 1..3, 0 when not given
    int level = 0; // 1..21, 0 when not given
    bool fullscreen = false;
    int windowWidth = 1024;
    int windowHeight = 768;
    bool windowSizeGiven = false; // --window was on the command line
    std::string dataDir;          // where the settings file is kept; "" for the user's data folder
    bool mute = false;
    bool headless = false;  // software backend, no window
    bool autoplay = false;  // play the level with the solver's schedule
    int frames = 0;         // stop after this many frames; 0 runs until quit
    std::string screenshot; // PNG of the last frame, or one every 60 frames with "%d"
    bool fps = false;
    // What draws the window (--renderer, else ZORBLET_RENDERER, else auto).
    WindowRenderer renderer = WindowRenderer::Auto;
    bool timings = false; // report start-up times, play frame times and peak memory
    bool tour = false;    // play the first level of each world, back to the menus between
    bool help = false;
};

enum class CommandLineResult { Run, Help, Error };

// Parses argv into `options`. On Error, `error` holds one line naming the option at fault.
// `rendererFromEnvironment` (ZORBLET_RENDERER, null when unset) is the default of --renderer.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error,
                                   const char* rendererFromEnvironment = nullptr);

// The --help text.
const char* CommandLineUsage();
