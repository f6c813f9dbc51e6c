#include "engine/platform/user_default.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("zorblet_ud_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = (m_dir / "UserDefault.xml").string();
        UserDefault::setFilePath(m_file);
        setEngineLogHook([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        setEngineLogHook({});
        UserDefault::setFilePath("");
        fs::permissions(m_dir, fs::perms::owner_all);
        fs::remove_all(m_dir);
    }
    static UserDefault* reopen() {
        UserDefault::resetInstance();
        return UserDefault::getInstance();
    }
    void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Files in the folder other than the store itself.
    std::vector<std::string> brokenFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(m_dir))
            if (e.path().filename().string().rfind("UserDefault.xml.broken-", 0) == 0)
                out.push_back(e.path().string());
        return out;
    }
    std::string goodFile(int score) const {
        return "<?xml version=\"1.0\"?>\n<userDefaultRoot>\n  <entry key=\"Score\">" +
               std::to_string(score) + "</entry>\n</userDefaultRoot>\n";
    }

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
    EXPECT_FALSE(ud->getBoolForKey("Word", false));
    EXPECT_EQ(ud->getStringForKey("Missing", "fallback"), "fallback");
    EXPECT_EQ(ud->getStringForKey("Empty", "fallback"), "");
    EXPECT_EQ(ud->getStringForKey("Dup"), "first");
    EXPECT_EQ(ud->getStringForKey("Bytes"), "\xff\xfe\xc0") << "bytes are kept as they are";
    EXPECT_EQ(ud->getIntegerForKey("Bytes", 9), 9);
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(UserDefaultTest, UnsavedChangesAreLostAndDeletedKeysStayDeleted) {
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Kept", 1);
    ud->setIntegerForKey("Deleted", 2);
    ASSERT_TRUE(ud->flush());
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
        for (const auto& f : brokenFiles())
            fs::remove(f);
        writeFile(m_file, c.content);
        auto* ud = reopen();
        EXPECT_EQ(ud->getIntegerForKey("Score", 77), 77);
        auto moved = brokenFiles();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ud->getMovedAsidePath(), moved[0]);
        EXPECT_FALSE(fs::exists(m_file));
        EXPECT_TRUE(readFile(moved[0]) == c.content) << "the moved file must hold the original";
        EXPECT_TRUE(logMentions(moved[0]));

        ud->setIntegerForKey("Score", 3);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(reopen()->getIntegerForKey("Score"), 3);
        EXPECT_TRUE(readFile(moved[0]) == c.content);
    }
}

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
    UserDefault::setFilePath((m_dir / "file" / "sub" / "UserDefault.xml").string());
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Score", 1);
    m_log.clear();
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(logMentions("cannot create the folder")) << "a failed save is logged";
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
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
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

// A file the process cannot read is moved aside when the folder allows it; when the folder
// does not, the store answers defaults and refuses to save over the file.
TEST_F(UserDefaultTest, UnreadableFileIsMovedAsideOrLeftAlone) {
    struct Case {
        const char* name;
        fs::perms folder;
        bool saved;
    } cases[] = {
        {"writable folder", fs::perms::all, true},
        {"read-only folder",
         fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(m_dir, fs::perms::owner_all);
        for (const auto& e : fs::directory_iterator(m_dir))
            fs::remove_all(e.path());
        writeFile(m_file, goodFile(30));
        ::chmod(m_file.c_str(), 0600); // unreadable for the child
        fs::permissions(m_dir, c.folder);
        bool saved = c.saved;
        int rc = runUnprivileged([saved] {
            UserDefault::resetInstance();
            auto* ud = UserDefault::getInstance();
            if (ud->getIntegerForKey("Score", -1) != -1)
                return 1;
            ud->setIntegerForKey("Score", 31);
            if (ud->flush() != saved)
                return 2;
            return ud->getMovedAsidePath().empty() == saved ? 3 : 0;
        });
        EXPECT_EQ(rc, 0);
        auto moved = brokenFiles();
        if (c.saved) {
            ASSERT_EQ(moved.size(), 1u);
            EXPECT_EQ(readFile(moved[0]), goodFile(30));
            EXPECT_EQ(reopen()->getIntegerForKey("Score"), 31);
        } else {
            EXPECT_TRUE(moved.empty());
            EXPECT_EQ(readFile(m_file), goodFile(30));
        }
    }
}

} // namespace
