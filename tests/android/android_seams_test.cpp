// The Android build's seams on their own: its log lines on Android's log, links only through
// the activity's opener, and the platform it answers.
#include "android/android_log.h"
#include "engine/base/log.h"
#include "engine/system/open_url.h"
#include "engine/system/platform_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A prefix counts only when a known priority letter, a slash, a tag without spaces and a colon
// followed by a space come in that order. "E/zorblet: the game did not start" splits into 6,
// zorblet and the rest, and "V/x: " is still tagged although its text is empty. A line that fails
// on one of these points goes out at priority 4 under the tag zorblet.
TEST(AndroidLog, LinesCarryTheirPriorityAndTagOrGoOutAsInfo) {
    struct Case {
        const char* line;
        int priority;
        const char* tag;
        const char* text;
    } cases[] = {
        {"D/main: starting the application", 3, "main", "starting the application"},
        {"E/zorblet: the game did not start", 6, "zorblet", "the game did not start"},
        {"W/audio.sdl: no sound", 5, "audio.sdl", "no sound"},
        {"V/x: ", 2, "x", ""},
        // Lines that only look tagged keep all their text.
        {"texture \"a.png\": file not found", 4, "zorblet", "texture \"a.png\": file not found"},
        {"X/main: not a priority", 4, "zorblet", "X/main: not a priority"},
        {"D/: no tag", 4, "zorblet", "D/: no tag"},
        {"D/two words: spaces", 4, "zorblet", "D/two words: spaces"},
        {"D/main:no space", 4, "zorblet", "D/main:no space"},
        {"", 4, "zorblet", ""},
    };
    for (const Case& c : cases) {
        const AndroidLogLine parsed = ParseAndroidLogLine(c.line);
        EXPECT_EQ(parsed.priority, c.priority) << c.line;
        EXPECT_EQ(parsed.tag, c.tag) << c.line;
        EXPECT_EQ(parsed.text, c.text) << c.line;
    }
}

// Filled by Record and never emptied, so the exact comparison below relies on one test alone
// logging through it.
std::vector<std::string> g_written;

void Record(int priority, const char* tag, const char* text) {
    g_written.push_back(std::to_string(priority) + " " + tag + " " + text);
}

TEST(AndroidLog, TheEngineLogGoesToTheWriter) {
    // The writer is in place before the engine log is redirected, so the first line already ends
    // in Record. The second line shows the order of work: the %s is filled in first, then the
    // finished text is parsed, finds no priority letter and becomes "4 zorblet audio: cannot load
    // x.wav".
    SetAndroidLogWriter(Record);
    InstallAndroidLog();
    engineLog("D/main: starting the application");
    engineLog("audio: cannot load %s", "x.wav");
    // The hook goes before the writer, so the engine log never leads to a writer that has been
    // taken away.
    setEngineLogHook({});
    SetAndroidLogWriter(nullptr);
    EXPECT_EQ(g_written, (std::vector<std::string>{"3 main starting the application",
                                                   "4 zorblet audio: cannot load x.wav"}));
}

TEST(AndroidLinks, OnlyTheActivityOpensThemAndOnlyAcceptedAddressesReachIt) {
    std::vector<std::string> lines;
    setEngineLogHook([&lines](const std::string& line) { lines.push_back(line); });
    // Before the activity started there is nothing to open with (no xdg-open on a device).
    EXPECT_FALSE(openURL("https://example.com/"));
    // Stops the test here if nothing was logged, because lines[0] would then read past the end of
    // an empty vector.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no opener"), std::string::npos) << lines[0];

    std::vector<std::string> opened;
    // This opener accepts whatever it is given, so a false from openURL below can only be
    // openURL's own refusal, and the list shows that the refused addresses never got this far.
    setOpenURLHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(openURL("market://details?id=com.tamsik.zorblet"));
    EXPECT_TRUE(openURL("https://example.com/"));
    EXPECT_FALSE(openURL("file:///data/data/com.tamsik.zorblet/files/UserDefault.xml"));
    EXPECT_FALSE(openURL("intent://scan/#Intent;scheme=zxing;end"));
    // Both lambdas refer to local vectors, so they are replaced while those vectors still exist.
    setOpenURLHandler({});
    setEngineLogHook({});
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.tamsik.zorblet",
                                                "https://example.com/"}));
}

TEST(AndroidPlatform, AnswersAndroid) {
    // Comparing with a plain number means that renumbering the platforms shows up here.
    EXPECT_EQ(PlatformInfo::getTargetPlatform(), 3);
}

} // namespace
