/*
 * Exercises the UserDefault settings store through its public calls and checks the outcome on
 * disk, in the log and after a reload. A fixture gives each test its own temporary folder, points
 * the store's file into it and collects log lines through the engine's hook. A typical test plants
 * a file, sets values, calls flush() and then drops the singleton, so that later reads come from
 * disk. Cases needing fewer rights, a time limit or rival savers run in forked children that
 * report by exit status. Path, log hook and flush listener are set globally, so a test has to put
 * back what it changes.
 */
#include "engine/system/user_default.h"

#include "engine/base/log.h"
#include "engine/system/file_utils.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Before a test body runs, the path is set and the folder is empty, but the fixture itself has not
// asked for an instance. A test can therefore plant files first and let its own first
// getInstance() or reopen() find them.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("ud");
        ASSERT_FALSE(m_dir.empty());
        m_file = (m_dir / "UserDefault.xml").string();
        UserDefault::setFilePath(m_file);
        // The hook captures this fixture by pointer, so it must be taken out before the fixture is
        // destroyed; otherwise a later log line would write into a dead m_log.
        setEngineLogHook([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        setEngineLogHook({});
        UserDefault::setFilePath("");
        // Tests take write permission off the folder, and one that stops early at a failed ASSERT
        // never restores it. Without the owner's rights back, remove_all could not delete the
        // contents.
        fs::permissions(m_dir, fs::perms::owner_all);
        fs::remove_all(m_dir);
    }
    // Stands in for a restart of the game: whatever was set but not flushed is gone, and values
    // come from the file again. Callers take the returned pointer instead of using one obtained
    // before the reset.
    static UserDefault* reopen() {
        UserDefault::resetInstance();
        return UserDefault::getInstance();
    }
    void writeFile(const std::string& path, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, so the text is written
        // out and the file closed before the store looks at it. Binary mode keeps the bytes exact,
        // and an existing file is truncated first.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so existence is checked separately
    // where it matters.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Files in the folder other than the store itself.
    std::vector<std::string> brokenFiles() const {
        // Only names that begin with the broken- prefix count, so the store, its temporary files
        // and anything else a test plants are left out.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(m_dir))
            if (e.path().filename().string().rfind("UserDefault.xml.broken-", 0) == 0)
                out.push_back(e.path().string());
        return out;
    }
    // Tests cut this text at fixed lengths: the XML line takes 22 characters and the root tag with
    // its newline 18, so the first 40 end just before the entry and the first 50 end inside it, at
    // "<entry k". Changing the layout moves those cuts.
    std::string goodFile(int score) const {
        return "<?xml version=\"1.0\"?>\n<userDefaultRoot>\n  <entry key=\"Score\">" +
               std::to_string(score) + "</entry>\n</userDefaultRoot>\n";
    }

    // Searches every line since SetUp or the last m_log.clear(), so a test that cares about one
    // call must clear the log just before it.
    bool logMentions(const std::string& text) const {
        for (const auto& line : m_log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    fs::path m_dir;
    std::string m_file;
    std::vector<std::string> m_log;
};

// The values are those a text format loses most easily: both ends of int, a third that needs 17
// significant digits, the smallest positive double, padding, line breaks, tabs, markup characters
// and UTF-8, in a key as well as in values.
TEST_F(UserDefaultTest, EveryTypeSurvivesAFlushAndReload) {
    const std::string strings[] = {
        "",         "plain", "  padded  ", " ", "<&>\"'", "two\nlines", "caf\xc3\xa9 \xe6\x97\xa5",
        "tab\there"};
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("IntMax", INT_MAX);
    ud->setIntegerForKey("IntMin", INT_MIN);
    ud->setIntegerForKey("Zero", 0);
    ud->setBoolForKey("True", true);
    ud->setBoolForKey("False", false);
    ud->setFloatForKey("Float", 0.1f);
    ud->setDoubleForKey("Double", 1.0 / 3.0);
    ud->setDoubleForKey("Tiny", 5e-324);
    for (size_t i = 0; i < std::size(strings); ++i)
        ud->setStringForKey("String" + std::to_string(i), strings[i]);
    ud->setStringForKey("odd key <&\"> name", "v");
    ASSERT_TRUE(ud->flush());

    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("IntMax"), INT_MAX);
    EXPECT_EQ(ud->getIntegerForKey("IntMin"), INT_MIN);
    // The defaults here differ from the stored values on purpose: 7 against 0, and true against
    // false below. A store that dropped zero or false as if unset would answer the default and
    // fail.
    EXPECT_EQ(ud->getIntegerForKey("Zero", 7), 0);
    EXPECT_TRUE(ud->getBoolForKey("True"));
    EXPECT_FALSE(ud->getBoolForKey("False", true));
    EXPECT_EQ(ud->getFloatForKey("Float"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("Double"), 1.0 / 3.0);
    EXPECT_EQ(ud->getDoubleForKey("Tiny"), 5e-324);
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(ud->getStringForKey("String" + std::to_string(i), "default"), strings[i]) << i;
    EXPECT_EQ(ud->getStringForKey("odd key <&\"> name"), "v");
    EXPECT_TRUE(ud->getMovedAsidePath().empty());
}

TEST_F(UserDefaultTest, ReadsAnswerTheDefaultForMissingKeysAndWrongTypes) {
    // The file is written before the first getInstance(), because the store takes its values from
    // the file when it loads.
    writeFile(m_file, "<userDefaultRoot>"
                      "<entry key=\"Word\">hello</entry>"
                      "<entry key=\"Real\">2.7</entry>"
                      "<entry key=\"Huge\">99999999999</entry>"
                      "<entry key=\"Trailing\">12abc</entry>"
                      "<entry key=\"One\">1</entry>"
                      "<entry key=\"Empty\"></entry>"
                      "<entry key=\"Spaced\"> 42 </entry>"
                      "<entry key=\"Bytes\">\xff\xfe\xc0</entry>"
                      "<entry key=\"Dup\">first</entry>"
                      "<entry key=\"Dup\">second</entry>"
                      "<entry>no key</entry>"
                      "</userDefaultRoot>");
    auto* ud = UserDefault::getInstance();
    // A number counts only if the whole text fits the type, apart from surrounding spaces. "2.7"
    // is a double but no int, 99999999999 exceeds INT_MAX (2147483647) yet reads as a double,
    // "12abc" is neither, and " 42 " is 42. The bool column gives the default for everything but
    // "One" and "Spaced".
    struct Case {
        const char* key;
        int intValue;
        bool boolValue;
        double doubleValue;
    } cases[] = {
        // defaults: int -5, bool true, double -1.5
        {"Missing", -5, true, -1.5},       {"Word", -5, true, -1.5},     {"Real", -5, true, 2.7},
        {"Huge", -5, true, 99999999999.0}, {"Trailing", -5, true, -1.5}, {"One", 1, true, 1.0},
        {"Empty", -5, true, -1.5},         {"Spaced", 42, true, 42.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ud->getIntegerForKey(c.key, -5), c.intValue) << c.key;
        EXPECT_EQ(ud->getBoolForKey(c.key, true), c.boolValue) << c.key;
        EXPECT_EQ(ud->getDoubleForKey(c.key, -1.5), c.doubleValue) << c.key;
    }
    // Every bool expected in the table is true, the same as its default. Asking again with false
    // shows that "Word" really yields the caller's default and not a parsed true.
    EXPECT_FALSE(ud->getBoolForKey("Word", false));
    EXPECT_EQ(ud->getStringForKey("Missing", "fallback"), "fallback");
    EXPECT_EQ(ud->getStringForKey("Empty", "fallback"), "");
    EXPECT_EQ(ud->getStringForKey("Dup"), "first");
    EXPECT_EQ(ud->getStringForKey("Bytes"), "\xff\xfe\xc0") << "bytes are kept as they are";
    EXPECT_EQ(ud->getIntegerForKey("Bytes", 9), 9);
    // Odd entries are no reason to reject the file: a missing key, a repeated key or invalid UTF-8
    // leaves the rest usable, so nothing may be moved aside.
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(UserDefaultTest, UnsavedChangesAreLostAndDeletedKeysStayDeleted) {
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Kept", 1);
    ud->setIntegerForKey("Deleted", 2);
    ASSERT_TRUE(ud->flush());
    // Neither this set nor the delete after it is flushed. In memory the key is gone at once, but
    // after the reload "Unflushed" is missing and "Deleted" is back with 2; only a delete followed
    // by flush() lasts.
    ud->setIntegerForKey("Unflushed", 3);
    ud->deleteValueForKey("Deleted");
    EXPECT_FALSE(ud->hasKey("Deleted"));
    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("Unflushed", -1), -1);
    EXPECT_EQ(ud->getIntegerForKey("Deleted", -1), 2);
    ud->deleteValueForKey("Deleted");
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("Deleted", -1), -1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("Kept"), 1);
}

TEST_F(UserDefaultTest, TornTemporaryFileNextToAGoodFileIsIgnored) {
    writeFile(m_file, goodFile(10));
    // The leftover holds a newer score, 11, but is cut before its entry. The store must answer 10
    // from the real file and never try to recover from the temporary one.
    writeFile(m_file + ".tmp", goodFile(11).substr(0, 40));
    auto* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("Score"), 10);
    ud->setIntegerForKey("Score", 12);
    ASSERT_TRUE(ud->flush());
    EXPECT_FALSE(fs::exists(m_file + ".tmp"));
    EXPECT_EQ(reopen()->getIntegerForKey("Score"), 12);
}

// Each unusable file is moved aside untouched, the store answers defaults, and the next flush
// writes a fresh file without touching the moved one.
TEST_F(UserDefaultTest, UnusableFilesAreMovedAsideAndKept) {
    const std::string huge = "<userDefaultRoot>" + std::string(17 * 1024 * 1024, ' ');
    struct Case {
        const char* name;
        // The garbage content is built with an explicit length because its first byte is NUL,
        // which would otherwise end the string at once: 3 bytes, 9 characters of text with spaces
        // and 2 bytes make 14.
        std::string content;
    } cases[] = {
        {"garbage bytes", std::string("\x00\xff\xfe garbage \x01\x02", 14)},
        {"empty file", ""},
        {"truncated XML", goodFile(5).substr(0, 50)},
        {"another root", "<plist><dict/></plist>"},
        {"larger than any store", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round expects exactly one moved file, so those of the round before go first.
        // brokenFiles() returns a finished list, so deleting while looping over it does not
        // disturb a directory iterator.
        for (const auto& f : brokenFiles())
            fs::remove(f);
        writeFile(m_file, c.content);
        auto* ud = reopen();
        EXPECT_EQ(ud->getIntegerForKey("Score", 77), 77);
        auto moved = brokenFiles();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ud->getMovedAsidePath(), moved[0]);
        EXPECT_FALSE(fs::exists(m_file));
        // The comparison is wrapped in EXPECT_TRUE because EXPECT_EQ would print both strings on a
        // mismatch, and one case is 17 MiB long.
        EXPECT_TRUE(readFile(moved[0]) == c.content) << "the moved file must hold the original";
        EXPECT_TRUE(logMentions(moved[0]));

        ud->setIntegerForKey("Score", 3);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(reopen()->getIntegerForKey("Score"), 3);
        EXPECT_TRUE(readFile(moved[0]) == c.content);
    }
}

// Both reopens normally fall within the same second, so a name made from the time alone would be
// the same twice and the second move would overwrite the first file. Each file must still hold its
// own junk.
TEST_F(UserDefaultTest, SecondBrokenFileInTheSameSecondGetsItsOwnName) {
    writeFile(m_file, "junk one");
    std::string first = reopen()->getMovedAsidePath();
    writeFile(m_file, "junk two");
    std::string second = reopen()->getMovedAsidePath();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "junk one");
    EXPECT_EQ(readFile(second), "junk two");
}

TEST_F(UserDefaultTest, DirectoryWhereTheFileShouldBeIsMovedAside) {
    fs::create_directories(m_file + "/inside");
    // A file inside shows that the folder is moved whole, contents included, and is not emptied or
    // deleted to make room.
    writeFile(m_file + "/inside/keep.txt", "mine");
    auto* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("Score", 4), 4);
    ASSERT_FALSE(ud->getMovedAsidePath().empty());
    EXPECT_EQ(readFile(ud->getMovedAsidePath() + "/inside/keep.txt"), "mine");
    ud->setIntegerForKey("Score", 8);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("Score"), 8);
}

TEST_F(UserDefaultTest, FlushFailsWhenTheFolderCannotBeMade) {
    writeFile((m_dir / "file").string(), "x");
    // "file" is a regular file, so no folder can be created beneath it, whatever rights the
    // process has. That makes the failure work even when the tests run as root.
    UserDefault::setFilePath((m_dir / "file" / "sub" / "UserDefault.xml").string());
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Score", 1);
    // Drops what loading may have logged, so that the message found below comes from flush().
    m_log.clear();
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(logMentions("cannot create the folder")) << "a failed save is logged";
}

// The web page copies the file to the browser's storage when told; a save that did not
// replace the file must not be copied as if it had.
TEST_F(UserDefaultTest, FlushListenerHearsOfEverySaveThatReplacedTheFile) {
    std::vector<std::string> heard;
    // The listener holds a reference to the local vector, so it has to be removed before this test
    // returns.
    UserDefault::setFlushListener([&](const std::string& path) { heard.push_back(path); });
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Score", 1);
    EXPECT_TRUE(ud->flush());
    EXPECT_TRUE(ud->flush());
    // By now UserDefault.xml exists as a regular file, so using it as a folder makes the flush
    // fail. The listener must stay silent for it, leaving two entries: one for each successful
    // flush, including the second, which had nothing new to save.
    UserDefault::setFilePath((m_dir / "UserDefault.xml" / "sub" / "UserDefault.xml").string());
    EXPECT_FALSE(UserDefault::getInstance()->flush());
    UserDefault::setFlushListener({});
    EXPECT_EQ(heard, (std::vector<std::string>{m_file, m_file}));
}

TEST_F(UserDefaultTest, CreatesAMissingFolderOnFlush) {
    std::string nested = (m_dir / "a" / "b" / "UserDefault.xml").string();
    UserDefault::setFilePath(nested);
    UserDefault::getInstance()->setBoolForKey("On", true);
    EXPECT_TRUE(UserDefault::getInstance()->flush());
    UserDefault::setFilePath(nested);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("On"));
}

// Runs `body` in a child process without root's power to ignore permissions; the child's
// exit status is the result (0 = the expectations held).
int runUnprivileged(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to change before the user, since a process that has given up root may no
        // longer change its group. Exit status 90 tells a failed change of user apart from the
        // codes the body returns.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // 100 means the child was ended by a signal. The child leaves through _exit, so it runs
    // neither TearDown nor static destructors and cannot delete the folder the parent still uses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(UserDefaultTest, ReadOnlyFolderFailsTheFlushAndKeepsTheOldFile) {
    writeFile(m_file, goodFile(21));
    ::chmod(m_file.c_str(), 0644);
    ::chmod(m_dir.c_str(), 0555);
    // The unprivileged child must be able to reach the folder.
    for (fs::path p = m_dir.parent_path(); p != p.root_path(); p = p.parent_path())
        ASSERT_TRUE(fs::status(p).permissions() == fs::perms::none ||
                    (fs::status(p).permissions() & fs::perms::others_exec) != fs::perms::none)
            << p;
    // Root would write into the 0555 folder regardless, hence the child. It inherits the store's
    // path through fork; 1 means the old score could not be read, 2 that flush() claimed success.
    int rc = runUnprivileged([] {
        UserDefault::resetInstance();
        auto* ud = UserDefault::getInstance();
        if (ud->getIntegerForKey("Score") != 21)
            return 1;
        ud->setIntegerForKey("Score", 22);
        if (ud->flush())
            return 2;
        return 0;
    });
    EXPECT_EQ(rc, 0);
    ::chmod(m_dir.c_str(), 0755);
    EXPECT_EQ(readFile(m_file), goodFile(21));
    EXPECT_EQ(reopen()->getIntegerForKey("Score"), 21);
}

// A file the process may not read is not damaged: it is neither moved aside nor saved over,
// the store answers defaults, and the log says so once however often the game saves.
TEST_F(UserDefaultTest, UnreadableFileIsLeftAloneAndNeverSavedOver) {
    struct Case {
        const char* name;
        // Renaming or replacing a file needs write permission on its folder, not on the file. In
        // the writable case the system would allow both, so only the store's own restraint keeps
        // the file in place.
        fs::perms folder;
    } cases[] = {
        {"writable folder", fs::perms::all},
        {"read-only folder", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(m_dir, fs::perms::owner_all);
        for (const auto& e : fs::directory_iterator(m_dir))
            fs::remove_all(e.path());
        writeFile(m_file, goodFile(30));
        ::chmod(m_file.c_str(), 0600); // unreadable for the child
        fs::permissions(m_dir, c.folder);
        const std::string file = m_file;
        int rc = runUnprivileged([file] {
            int told = 0;
            // Replaces the inherited hook, which would fill the child's copy of m_log, with a
            // counter of lines that name the file.
            setEngineLogHook([&told, file](const std::string& line) {
                told += line.find(file) != std::string::npos ? 1 : 0;
            });
            UserDefault::resetInstance();
            auto* ud = UserDefault::getInstance();
            if (ud->getIntegerForKey("Score", -1) != -1)
                return 1;
            for (int i = 0; i < 3; ++i) {
                ud->setIntegerForKey("Score", 31 + i);
                if (ud->flush())
                    return 2;
            }
            if (ud->keepFileAside("rejected"))
                return 3;
            if (!ud->getMovedAsidePath().empty())
                return 4;
            // One load, three refused flushes and a refused keepFileAside() may name the file in
            // one line altogether. Any other count comes back as 10 plus the count, so four lines
            // give 14 and none gives 10.
            return told == 1 ? 0 : 10 + told;
        });
        EXPECT_EQ(rc, 0) << "1: read, 2: saved, 3/4: moved aside, 1x: told x times";
        fs::permissions(m_dir, fs::perms::owner_all);
        EXPECT_TRUE(brokenFiles().empty());
        EXPECT_EQ(readFile(m_file), goodFile(30));
    }
}

// The settings file is read from its own path, never looked up among the resource folders;
// a relative path is taken from the folder the game started in, once.
TEST_F(UserDefaultTest, RelativePathsAreResolvedOnceAndReadDirectly) {
    struct Case {
        const char* name;
        const char* writable; // set as the writable folder, the store at its default name
        const char* file;     // set as the store's file
    } cases[] = {
        {"relative file", nullptr, "d/UserDefault.xml"},
        {"relative file with ./", nullptr, "./d/UserDefault.xml"},
        {"relative writable folder", "d", nullptr},
        {"relative writable folder with a slash", "d/", nullptr},
    };
    const fs::path start = fs::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir / "d");
        fs::create_directories(m_dir / "d");
        fs::current_path(m_dir);
        // The game has its resource folders set by the time the store is first read.
        FileUtils::getInstance()->setSearchPaths({(m_dir / "assets").string()});
        if (c.writable) {
            FileUtils::getInstance()->setWritablePath(c.writable);
            UserDefault::setFilePath("");
        } else {
            UserDefault::setFilePath(c.file);
        }
        EXPECT_EQ(UserDefault::getFilePath(), (m_dir / "d" / "UserDefault.xml").string());
        auto* ud = UserDefault::getInstance();
        ud->setIntegerForKey("Score", 800);
        EXPECT_TRUE(ud->flush());
        // Leaving the folder before reopening is the heart of the test: a path still kept as
        // relative would now be looked up under the starting folder, and the score of 800 would
        // not be found.
        fs::current_path(start);
        ud = reopen();
        EXPECT_EQ(ud->getIntegerForKey("Score"), 800);
        EXPECT_EQ(ud->getMovedAsidePath(), "");
        EXPECT_FALSE(logMentions("unusable"));
        FileUtils::getInstance()->setWritablePath("");
        FileUtils::getInstance()->setSearchPaths({});
    }
    UserDefault::setFilePath(m_file);
}

// Runs `body` in a child process that may take at most `seconds`; its exit status, or 100 when
// it was killed (a save that blocks hangs instead of failing).
int runWithTimeout(const std::function<int()>& body, unsigned seconds) {
    pid_t pid = ::fork();
    // The alarm is set in the child before the body runs. SIGALRM ends a process by default, so a
    // blocked save dies by signal and is reported as 100.
    if (pid == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Whatever waits at the temporary name of older builds, a save goes through a file of its own:
// a link is not followed (the file it points to stays as it was), a FIFO does not block, a
// folder does not fail the save. The next start clears what is left at that name, folders
// aside.
TEST_F(UserDefaultTest, ThingsPlantedAtTheTemporaryNameCannotTakeASaveOver) {
    // Lies beside the test folder, so neither the cleaning in each round nor TearDown reaches it;
    // the last line of the test removes it.
    const fs::path outside = m_dir.parent_path() / (m_dir.filename().string() + "_outside");
    const std::string planted = m_file + ".tmp";
    struct Case {
        const char* name;
        // Returns void because ASSERT_EQ, used when making the FIFO, can only appear in a function
        // that returns nothing.
        std::function<void()> plant;
        bool cleared; // gone after the next start
    } cases[] = {
        {"a link to a file outside the folder", [&] { fs::create_symlink(outside, planted); },
         true},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0); }, true},
        {"a folder", [&] { fs::create_directories(planted + "/inside"); }, false},
        {"a stale temporary file", [&] { writeFile(planted, goodFile(1).substr(0, 20)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(m_dir))
            fs::remove_all(e.path());
        // Written before planting, so the link has a real target. A save that followed the link
        // would replace this text, which the check after the child compares.
        writeFile(outside.string(), "not the game's");
        writeFile(m_file, goodFile(40));
        c.plant();
        int rc = runWithTimeout(
            [] {
                UserDefault::resetInstance();
                auto* ud = UserDefault::getInstance();
                ud->setIntegerForKey("Score", 41);
                return ud->flush() ? 0 : 1;
            },
            10);
        EXPECT_EQ(rc, 0) << "1: the save failed, 100: it hung";
        EXPECT_EQ(readFile(outside.string()), "not the game's");
        // This reopen is the next start that clears the planted name, so it has to come before the
        // check for it.
        EXPECT_EQ(reopen()->getIntegerForKey("Score"), 41);
        // symlink_status looks at the link itself; a plain exists() would follow it and answer for
        // the file outside.
        EXPECT_EQ(fs::exists(fs::symlink_status(planted)), !c.cleared);
        for (const auto& e : fs::directory_iterator(m_dir))
            EXPECT_FALSE(e.path().filename().string().starts_with("UserDefault.xml.tmp-"))
                << e.path() << " left behind";
    }
    fs::remove(outside);
}

// At start the store removes the temporary files of saves that are over: those of processes
// that are gone, and any older than ten minutes. A live process's recent file stays, and so do
// names that are not the store's.
TEST_F(UserDefaultTest, StaleTemporaryFilesAreRemovedAtStart) {
    // The child exits at once and is reaped by waitpid, which leaves a process id that was real
    // but no longer belongs to a running process.
    pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string live = std::to_string(::getpid());
    // The rows separate the two reasons for removal. A dead process's file goes even when new, and
    // the live process's -8 goes because it is an hour old while its fresh -7 stays. "tmpfile" and
    // "Other.xml" stay despite their age because the names do not match.
    struct Case {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {"UserDefault.xml.tmp-" + std::to_string(dead) + "-3", false, true},
        {"UserDefault.xml.tmp-" + live + "-7", false, false},
        {"UserDefault.xml.tmp-" + live + "-8", true, true},
        {"UserDefault.xml.tmp", false, true},
        {"UserDefault.xml.tmpfile", true, false},
        {"UserDefault.xml.tmp-notapid", false, false},
        {"Other.xml.tmp-" + std::to_string(dead) + "-1", true, false},
    };
    writeFile(m_file, goodFile(50));
    for (const auto& c : cases) {
        writeFile((m_dir / c.name).string(), "x");
        if (c.old) {
            const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
            fs::last_write_time(m_dir / c.name, hourAgo);
        }
    }
    EXPECT_EQ(reopen()->getIntegerForKey("Score"), 50);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(m_dir / c.name), !c.removed) << c.name;
}

// Two games saving into one folder each finish every save; the file is always one of theirs.
TEST_F(UserDefaultTest, TwoGamesSavingIntoOneFolderLoseNoSave) {
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        if (children[i] == 0) {
            UserDefault::resetInstance();
            auto* ud = UserDefault::getInstance();
            for (int n = 0; n < 300; ++n) {
                ud->setIntegerForKey(i == 0 ? "First" : "Second", n);
                if (!ud->flush())
                    ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    auto* ud = reopen();
    // Each save writes one process's whole view of the store, so the savers replace each other's
    // file and one key may be missing or behind. The last save of all is some child's final one,
    // with n at 299, so at least one key must hold that.
    EXPECT_TRUE(ud->getIntegerForKey("First", -1) == 299 ||
                ud->getIntegerForKey("Second", -1) == 299);
    EXPECT_EQ(ud->getMovedAsidePath(), "");
}

// A caller that rejects what the file holds gets it kept aside before its own save.
TEST_F(UserDefaultTest, RejectedFileIsKeptAsideBeforeItIsReplaced) {
    writeFile(m_file, goodFile(60));
    auto* ud = reopen();
    // True means that nothing would be lost by saving now. It is also the answer further down when
    // the file is the store's own save or does not exist, and in those cases no further file is
    // made.
    EXPECT_TRUE(ud->keepFileAside("its record fails its check"));
    auto moved = brokenFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ud->getMovedAsidePath(), moved[0]);
    EXPECT_EQ(readFile(moved[0]), goodFile(60));
    EXPECT_TRUE(logMentions("its record fails its check"));
    ud->setIntegerForKey("Score", 0);
    ASSERT_TRUE(ud->flush());
    EXPECT_TRUE(ud->keepFileAside("again")) << "what it saved itself is not kept twice";
    EXPECT_EQ(brokenFiles().size(), 1u);
    EXPECT_EQ(readFile(moved[0]), goodFile(60));

    fs::remove(m_file);
    fs::remove(moved[0]);
    EXPECT_TRUE(reopen()->keepFileAside("no file")) << "a first start has nothing to keep";
    EXPECT_TRUE(brokenFiles().empty());
}

} // namespace
