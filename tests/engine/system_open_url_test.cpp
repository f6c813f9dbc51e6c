/*
 * Checks which addresses openURL accepts and how they reach the system's opener. The filter tests
 * set a hook that stands in for opening, so nothing is launched. The launch tests leave the hook
 * unset and change PATH, either to put a fake xdg-open first or to have none at all. The fixture
 * collects log lines, keeps the old PATH and puts everything back, since hooks and environment
 * belong to the whole process.
 */
#include "engine/system/open_url.h"

#include "engine/base/log.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Owns the temporary folder with its bin directory, which stays empty unless installFakeOpener is
// called.
class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("url");
        ASSERT_FALSE(m_dir.empty());
        fs::create_directories(m_dir / "bin");
        // Copied into a string because the pointer getenv gives may not survive a later setenv.
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setEngineLogHook([this](const std::string& line) { m_log.push_back(line); });
    }
    // The hooks go first: they refer to this fixture or to locals of the test body, which are
    // already gone at this point.
    void TearDown() override {
        setOpenURLHook({});
        setEngineLogHook({});
        ::setenv("PATH", m_oldPath.c_str(), 1);
        ::unsetenv("ZORBLET_FAKE_OPEN_LOG");
        fs::remove_all(m_dir);
    }
    // A fake xdg-open first on PATH that writes its arguments, NUL-separated, to a file.
    fs::path installFakeOpener() {
        // The script writes to a .tmp file and renames it at the end, so the log file appears
        // complete or not at all. The old PATH is kept behind the bin folder because the script
        // needs mv.
        fs::path script = m_dir / "bin" / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$ZORBLET_FAKE_OPEN_LOG\"\n"
                                 ": > \"$out.tmp\"\n"
                                 "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.tmp\"; done\n"
                                 "mv \"$out.tmp\" \"$out\"\n";
        // The script needs the execute permission to be run as a program from PATH.
        fs::permissions(script, fs::perms::owner_all);
        fs::path log = m_dir / "argv";
        ::setenv("ZORBLET_FAKE_OPEN_LOG", log.c_str(), 1);
        ::setenv("PATH", ((m_dir / "bin").string() + ":" + m_oldPath).c_str(), 1);
        return log;
    }
    // The opener is a separate process, so the test polls for its file for up to 1000 x 10 ms,
    // about ten seconds. On a timeout the result is empty and the caller's size check fails. NUL
    // separates the arguments because it is the one byte an argument cannot contain.
    static std::vector<std::string> waitForArguments(const fs::path& log) {
        for (int i = 0; i < 1000 && !fs::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log, std::ios::binary);
        std::vector<std::string> args;
        std::string arg;
        while (std::getline(in, arg, '\0'))
            args.push_back(arg);
        return args;
    }

    fs::path m_dir;
    std::string m_oldPath;
    std::vector<std::string> m_log;
};

// Refused are other schemes, addresses without a host or target, a leading space, and control
// characters within the text. The scheme may be in capitals. The last address is built with its
// length of 28, since the plain literal would end at the NUL and look valid.
TEST_F(OpenURLTest, OnlyWebAndStoreAddressesAreAccepted) {
    struct Case {
        std::string url;
        bool accepted;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/games?id=1&x=2", true},
        {"HTTPS://Example.com/", true},
        {"market://details?id=com.example.game", true},
        {"market:", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {" http://example.com", false},
        {"", false},
        {"https://example.com/\nsecond line", false},
        {std::string("https://example.com/\0--extra", 28), false},
    };
    std::vector<std::string> opened;
    // Answers true, so a false from openURL can only come from the address check.
    setOpenURLHook([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const auto& c : cases) {
        m_log.clear();
        size_t before = opened.size();
        EXPECT_EQ(isOpenableURL(c.url), c.accepted) << c.url;
        EXPECT_EQ(openURL(c.url), c.accepted) << c.url;
        // A refused address must not even reach the hook.
        EXPECT_EQ(opened.size(), before + (c.accepted ? 1 : 0)) << c.url;
        if (!c.accepted) {
            // Both calls above share this log, so one refusal means one line in total.
            ASSERT_EQ(m_log.size(), 1u) << c.url;
            EXPECT_NE(m_log[0].find("refused"), std::string::npos);
        }
    }
}

TEST_F(OpenURLTest, HookAnswerIsOpenURLsAnswer) {
    setOpenURLHook([](const std::string&) { return false; });
    EXPECT_FALSE(openURL("https://example.com"));
}

// If the address passed through a shell, the semicolon, $( ), backticks or redirection would
// create the marker file. It is looked for after the opener has reported, and the argument has to
// arrive unchanged.
TEST_F(OpenURLTest, ShellCharactersReachXdgOpenAsOneArgument) {
    fs::path log = installFakeOpener();
    const std::string marker = (m_dir / "pwned").string();
    const std::string url = "https://example.com/a b?x=1;touch " + marker + "&y=$(touch " + marker +
                            ")|`touch " + marker + "`'\"*> " + marker + " \\";
    ASSERT_TRUE(openURL(url));
    auto args = waitForArguments(log);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], url);
    EXPECT_FALSE(fs::exists(marker)) << "part of the address ran as a command";
}

// installFakeOpener is not called here, and the old PATH is replaced rather than extended, so an
// xdg-open installed on the machine is not found either.
TEST_F(OpenURLTest, MissingXdgOpenFailsWithALogLine) {
    ::setenv("PATH", (m_dir / "bin").c_str(), 1); // an empty folder
    EXPECT_FALSE(openURL("https://example.com"));
    ASSERT_FALSE(m_log.empty());
    EXPECT_NE(m_log.back().find("xdg-open"), std::string::npos);
}

} // namespace
