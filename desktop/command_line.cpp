/*
 * Fills the options in one pass from left to right, checking each value as it is read, and
 * afterwards tests the combinations that can be judged only when all options are known. The first
 * problem ends the work with a one-line message; the options may be partly filled by then, so they
 * are meant for use only when the answer is Run. The renderer from the environment is applied
 * before the pass, which is how a --renderer argument overrides it.
 */
#include "desktop/command_line.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// The whole text must be a number that fits an int: "", "+5", " 5" and "12a" are refused. For
// "12a" `value` has already become 12 when false comes back, so callers should not rely on it
// after a failure.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Both bounds are allowed values. Parsing into a local keeps `value` untouched when the text is
// malformed or out of range.
bool ParseIntInRange(std::string_view text, int lo, int hi, int& value) {
    int v = 0;
    if (!ParseInt(text, v) || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

// "WxH" with both sides in 64..16384.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
    // "600x2" is not a number. The width is stored before the height is checked, so a failure can
    // leave a new width behind.
    size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    return ParseIntInRange(text.substr(0, x), 64, 16384, width) &&
           ParseIntInRange(text.substr(x + 1), 64, 16384, height);
}

// A screenshot pattern may hold one "%d" and no other conversion, since it is fed to snprintf.
bool IsSafeScreenshotPattern(std::string_view text) {
    int conversions = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // The 'd' must follow at once, so "%05d", "%%" and a '%' at the very end are all refused.
        if (i + 1 < text.size() && text[i + 1] == 'd') {
            ++conversions;
            ++i;
        } else {
            return false;
        }
    }
    // A second conversion would make snprintf read an argument that is not passed to it. A name
    // without any is fine and means a single picture.
    return conversions <= 1;
}

} // namespace

// The ranges and the default window size are spelled out here a second time; keep them in step
// with the checks in ParseCommandLine and the defaults in CommandLineOptions.
const char* CommandLineUsage() {
    return "Usage: zorblet [options]\n"
           "  --world W --level L  start level L (1..21) of world W (1..3) directly\n"
           "  --fullscreen         start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --window WxH         window size in pixels (default 1024x768)\n"
           "  --data-dir DIR       keep the settings and progress in DIR\n"
           "  --mute               no music and no sound effects\n"
           "  --headless           no window: software rendering only\n"
           "  --autoplay           play the level with the solver's schedule\n"
           "  --frames N           stop after N frames\n"
           "  --screenshot FILE    with --headless: write a PNG of the last frame (with %d: one\n"
           "                       every 60 frames)\n"
           "  --fps                show the frame rate\n"
           "  --renderer R         what draws the window: auto (the GPU, or our software\n"
           "                       rasteriser when there is none), gpu or software;\n"
           "                       ZORBLET_RENDERER sets the default\n"
           "  --timings            print start-up times, play frame times and peak memory\n"
           "  --tour               play the first level of each world by itself, back to the\n"
           "                       menus after each (needs --data-dir: its progress stays there)\n"
           "  --help               show this text\n";
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error, const char* rendererFromEnvironment) {
    // Stores the message and yields the Error answer, so a check can report and leave in one
    // return statement.
    auto fail = [&](const std::string& message) {
        error = message;
        return CommandLineResult::Error;
    };
    // An unset and an empty variable both keep the default. A wrong value is an error even when
    // --renderer or --help follows on the command line.
    if (rendererFromEnvironment && *rendererFromEnvironment &&
        !parseWindowRenderer(rendererFromEnvironment, options.renderer))
        return fail(std::string("ZORBLET_RENDERER: '") + rendererFromEnvironment +
                    "' is not auto, gpu or software");
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves `i` on, so the loop does not read the value again as an option. The next argument
        // is taken whatever it looks like: "--data-dir --mute" names a folder "--mute" and does
        // not mute.
        auto nextValue = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Later arguments are not read and the combination checks below are skipped, so
            // "--tour --help" still shows the help.
            return CommandLineResult::Help;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--fps") {
            options.fps = true;
        } else if (arg == "--timings") {
            options.timings = true;
        } else if (arg == "--tour") {
            options.tour = true;
        } else if (arg == "--world" || arg == "--level" || arg == "--frames" || arg == "--window" ||
                   arg == "--data-dir" || arg == "--screenshot" || arg == "--renderer") {
            std::string name(arg);
            const char* value = nextValue();
            if (!value)
                return fail(name + ": a value is missing");
            std::string_view v = value;
            // A repeated option simply overwrites the earlier value, so the last one counts.
            if (arg == "--world") {
                if (!ParseIntInRange(v, 1, 3, options.world))
                    return fail("--world: '" + std::string(v) + "' is not a world number 1..3");
            } else if (arg == "--level") {
                if (!ParseIntInRange(v, 1, 21, options.level))
                    return fail("--level: '" + std::string(v) + "' is not a level number 1..21");
            } else if (arg == "--frames") {
                // Starts at 1 because 0 in the options stands for no limit.
                if (!ParseIntInRange(v, 1, 100000000, options.frames))
                    return fail("--frames: '" + std::string(v) + "' is not a positive frame count");
            } else if (arg == "--window") {
                if (!ParseWindowSize(v, options.windowWidth, options.windowHeight))
                    return fail("--window: '" + std::string(v) +
                                "' is not a size WxH with both sides in 64..16384");
                options.windowSizeGiven = true;
            } else if (arg == "--renderer") {
                if (!parseWindowRenderer(v, options.renderer))
                    return fail("--renderer: '" + std::string(v) +
                                "' is not auto, gpu or software");
            } else if (arg == "--data-dir") {
                if (v.empty())
                    return fail("--data-dir: the folder name is empty");
                options.dataDir = value;
            } else {
                if (v.empty() || !IsSafeScreenshotPattern(v))
                    return fail("--screenshot: '" + std::string(v) +
                                "' must be a file name with at most one %d");
                options.screenshot = value;
            }
        } else {
            return fail(std::string(arg) + ": unknown option (see --help)");
        }
    }
    // These checks wait until the loop is done so that the order of the options does not matter.
    if (options.tour && options.dataDir.empty())
        return fail("--tour: needs --data-dir, so the levels it opens stay out of your own "
                    "progress record");
    // Testing the world is enough here: "--tour --level 3" passes this line and is stopped by the
    // pair check below for its missing world.
    if (options.tour && options.world != 0)
        return fail("--tour: plays its own levels; leave out --world and --level");
    // 0 stands for not given, and the accepted ranges start at 1, so the two sides differ exactly
    // when one option of the pair is absent.
    if ((options.world == 0) != (options.level == 0))
        return fail(options.world == 0 ? "--world: needed with --level"
                                       : "--level: needed with --world");
    // Only the headless renderer keeps its frames where they can be written out.
    if (!options.screenshot.empty() && !options.headless)
        return fail("--screenshot: needs --headless (a window's frames are not written)");
    return CommandLineResult::Run;
}
