/*
 * Checks how a command line and the environment turn into options, a result code and an error
 * text, and how the schedules folder is found. The command-line tests go through one helper that
 * adds a program name and passes on an optional renderer value, so none of them touches the real
 * environment. The folder test does set a process-wide variable and clears it again at its end.
 * Options and error are outputs filled by the call, and the result says which of them matters.
 */
#include "desktop/command_line.h"
#include "desktop/desktop_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace {

CommandLineResult Parse(std::vector<const char*> args, CommandLineOptions& options,
                        std::string& error, const char* rendererFromEnvironment = nullptr) {
    // The parser takes argc and argv as main gets them, so slot 0 must hold a program name;
    // without it the first option would sit there. The list is taken by value, which leaves the
    // caller's table row as it was.
    args.insert(args.begin(), "zorblet");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), options, error,
                            rendererFromEnvironment);
}

TEST(CommandLine, AcceptsEveryOption) {
    CommandLineOptions o;
    std::string error;
    ASSERT_EQ(Parse({"--world", "2", "--level", "21", "--fullscreen", "--window", "800x600",
                     "--data-dir", "/tmp/z", "--mute", "--headless", "--autoplay", "--frames",
                     "900", "--screenshot", "shot%d.png", "--fps"},
                    o, error),
              CommandLineResult::Run)
        << error;
    EXPECT_EQ(o.world, 2);
    EXPECT_EQ(o.level, 21);
    EXPECT_TRUE(o.fullscreen && o.mute && o.headless && o.autoplay && o.fps);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.dataDir, "/tmp/z");
    EXPECT_EQ(o.frames, 900);
    EXPECT_EQ(o.screenshot, "shot%d.png");
}

// The option wins over ZORBLET_RENDERER, which wins over auto; a bad environment value is an
// error naming the variable.
TEST(CommandLine, TheRendererComesFromTheOptionThenTheEnvironment) {
    struct Case {
        std::vector<const char*> args;
        const char* environment;
        WindowRenderer expected;
    };
    // An empty environment value counts as unset. The last row shows that an explicit "auto" is a
    // choice of its own: it still beats "gpu" from the environment.
    const Case cases[] = {
        {{}, nullptr, WindowRenderer::Auto},
        {{}, "", WindowRenderer::Auto},
        {{}, "software", WindowRenderer::Software},
        {{"--renderer", "gpu"}, "software", WindowRenderer::Gpu},
        {{"--renderer", "auto"}, "gpu", WindowRenderer::Auto},
    };
    for (const Case& c : cases) {
        CommandLineOptions o;
        std::string error;
        ASSERT_EQ(Parse(c.args, o, error, c.environment), CommandLineResult::Run) << error;
        EXPECT_EQ(o.renderer, c.expected) << (c.environment ? c.environment : "unset");
    }
    CommandLineOptions o;
    std::string error;
    EXPECT_EQ(Parse({}, o, error, "vulkan"), CommandLineResult::Error);
    // rfind with start position 0 can match only at the front, so 0 means that the message begins
    // with this text.
    EXPECT_EQ(error.rfind("ZORBLET_RENDERER: 'vulkan'", 0), 0u) << error;
    // No environment value is passed here, and --tour gets a data folder because the parser
    // refuses it alone.
    ASSERT_EQ(Parse({"--tour", "--data-dir", "/tmp/z", "--timings"}, o, error),
              CommandLineResult::Run)
        << error;
    EXPECT_TRUE(o.tour && o.timings);
}

TEST(CommandLine, HelpStopsParsing) {
    CommandLineOptions o;
    std::string error;
    // The unknown option after --help would give Error if it were reached.
    EXPECT_EQ(Parse({"--help", "--bogus"}, o, error), CommandLineResult::Help);
}

TEST(CommandLine, BadValuesNameTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* option;
    };
    // World and level belong together: when one is missing, the error names the absent one, so
    // "--world 1" is reported under --level. Numbers must be used up to their last character,
    // which is why "12abc" fails.
    const Case cases[] = {
        {{"--world", "4", "--level", "1"}, "--world"},
        {{"--world", "1", "--level", "0"}, "--level"},
        {{"--world", "x", "--level", "1"}, "--world"},
        {{"--world", "1"}, "--level"},
        {{"--level", "3"}, "--world"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--window", "800"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--screenshot", "a%s.png"}, "--screenshot"},
        {{"--screenshot", "a%d%d.png"}, "--screenshot"},
        // Only the headless renderer's frames can be written.
        {{"--screenshot", "shot.png"}, "--screenshot"},
        {{"--screenshot", "shot.png", "--autoplay", "--frames", "10"}, "--screenshot"},
        {{"--speed"}, "--speed"},
        {{"--renderer", "opengl"}, "--renderer"},
        {{"--renderer"}, "--renderer"},
        {{"--tour"}, "--tour"},
        {{"--tour", "--data-dir", "/tmp/z", "--world", "1", "--level", "1"}, "--tour"},
    };
    for (const Case& c : cases) {
        CommandLineOptions o;
        std::string error;
        EXPECT_EQ(Parse(c.args, o, error), CommandLineResult::Error) << c.args[0];
        EXPECT_EQ(error.rfind(c.option, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

} // namespace

namespace {

// The schedules folder named by the environment is read by the file reader, which takes a
// relative path as one under the asset folders: it must come back absolute.
TEST(ScheduleFolder, ARelativeFolderIsTakenFromTheWorkingDirectory) {
    struct Case {
        const char* env;
        std::string expected;
    };
    const std::string cwd = std::filesystem::current_path().string();
    const Case cases[] = {
        {"build/schedules", cwd + "/build/schedules"},
        {"/opt/zorblet/schedules", "/opt/zorblet/schedules"},
    };
    for (const Case& c : cases) {
        // The last argument, 1, overwrites the value left by the round before.
        setenv("ZORBLET_SCHEDULES", c.env, 1);
        EXPECT_EQ(FindScheduleFolder(), c.expected) << c.env;
    }
    // The variable outlives the test in this process. The loop uses EXPECT, which goes on after a
    // mismatch, so this line is still reached.
    unsetenv("ZORBLET_SCHEDULES");
}

} // namespace
