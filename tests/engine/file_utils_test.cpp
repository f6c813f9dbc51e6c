/*
 * Builds a small folder tree on disk and checks how FileUtils finds, reads and creates files and
 * folders in it. Each test gets a fresh FileUtils instance and its own scratch folder, sets the
 * search paths it needs, and compares full paths or contents with what the fixture wrote. The
 * writable path is tested through environment variables, which a scope guard puts back afterwards.
 */
#include "engine/system/file_utils.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// A scratch folder with two resource roots: "a/" holds shared.txt and only_a.txt,
// "b/" holds shared.txt and only_b.txt and a folder named dir.png.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = MakeTempDir("fu");
        // Ends the set-up before anything is written: with an empty root, "a" and "b" would be
        // created in the current folder.
        ASSERT_FALSE(m_root.empty());
        fs::create_directories(m_root / "a");
        fs::create_directories(m_root / "b" / "dir.png");
        write("a/shared.txt", "from a");
        write("a/only_a.txt", "A");
        write("b/shared.txt", "from b");
        write("b/only_b.txt", "B");
        write("b/empty.txt", "");
        // Search paths and the writable path live in the one shared instance, so it is thrown away
        // first and a test can't inherit settings from an earlier one.
        FileUtils::destroyInstance();
        m_fu = FileUtils::getInstance();
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        fs::remove_all(m_root);
    }
    // `rel` must lie in a folder that already exists, since a failed open goes unnoticed here. The
    // stream is a temporary, so the file is flushed and closed by the end of the statement.
    void write(const std::string& rel, const std::string& text) {
        std::ofstream(m_root / rel, std::ios::binary) << text;
    }
    std::string path(const std::string& rel) const { return (m_root / rel).string(); }

    fs::path m_root;
    // Owned by FileUtils itself and no longer valid after destroyInstance.
    FileUtils* m_fu = nullptr;
};

TEST_F(FileUtilsTest, LookupFollowsSearchPathOrder) {
    // One root ends in a slash and the other doesn't; the expected paths show that the joined
    // result has a single slash either way.
    m_fu->setSearchPaths({path("a"), path("b") + "/"});
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"shared.txt", path("a/shared.txt")}, // first search path wins
        {"only_b.txt", path("b/only_b.txt")},
        {"missing.txt", ""},
        {"dir.png", ""}, // a folder is not a file
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_fu->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(m_fu->isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    // Puts `b` ahead of `a`, although it is already in the list, so the same name now resolves to
    // the other root.
    m_fu->addSearchPath(path("b"), /*front=*/true);
    EXPECT_EQ(m_fu->fullPathForFilename("shared.txt"), path("b/shared.txt"));
}

TEST_F(FileUtilsTest, AbsoluteNamesAnswerThemselvesOnlyWhenTheyExist) {
    // Only `b` is searched, so the file in `a` can be found by its absolute name alone.
    m_fu->setSearchPaths({path("b")});
    EXPECT_EQ(m_fu->fullPathForFilename(path("a/only_a.txt")), path("a/only_a.txt"));
    EXPECT_EQ(m_fu->fullPathForFilename(path("a/nope.txt")), "");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndTellsEmptyFromMissing) {
    m_fu->setSearchPaths({path("a"), path("b")});
    EXPECT_EQ(m_fu->getStringFromFile("shared.txt"), "from a");
    auto data = m_fu->getDataFromFile("only_b.txt");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0], 'B');
    EXPECT_TRUE(m_fu->getDataFromFile("missing.txt").empty());
    EXPECT_EQ(m_fu->getStringFromFile("dir.png"), "");

    // Filled beforehand, so bytes left over from earlier use would show up. The return value tells
    // an empty file (true) from a missing one (false); the buffer is emptied in both cases.
    std::vector<uint8_t> buffer(100, 'x');
    EXPECT_TRUE(m_fu->getDataFromFile("empty.txt", buffer));
    EXPECT_TRUE(buffer.empty());
    buffer.assign(100, 'x');
    EXPECT_FALSE(m_fu->getDataFromFile("missing.txt", buffer));
    EXPECT_TRUE(buffer.empty());
    // Guarantees room for the six bytes of "from a", so the read has no need to allocate and the
    // data pointer must stay the same.
    buffer.reserve(64);
    const uint8_t* before = buffer.data();
    EXPECT_TRUE(m_fu->getDataFromFile("shared.txt", buffer));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "from a");
    EXPECT_EQ(buffer.data(), before) << "a read that fits must reuse the caller's buffer";
}

TEST_F(FileUtilsTest, ReadsFilesLargerThanOneChunk) {
    std::string big(100000, '\0');
    // The pattern runs through all 256 byte values, zero included, so a read that stops at a zero
    // byte or loses part of the file is noticed.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    write("a/big.bin", big);
    m_fu->setSearchPaths({path("a")});
    EXPECT_EQ(m_fu->getStringFromFile("big.bin"), big);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Copies the old value before changing it, as the pointer from getenv may not survive setenv.
    // A null `value` unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    // Empty optional means the variable was not set, which is restored differently from a variable
    // set to an empty string.
    std::optional<std::string> m_old;
};

// An absolute XDG_DATA_HOME wins; when it is empty, relative or unset, the path is built from HOME
// plus .local/share. A trailing slash in either variable must not be doubled.
TEST_F(FileUtilsTest, WritablePathFollowsXdgThenHomeThenOverride) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/zorblet/"},
        {"/data/xdg/", "/home/p", "/data/xdg/zorblet/"},
        {"", "/home/p", "/home/p/.local/share/zorblet/"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/zorblet/"}, // invalid, ignored
        {nullptr, "/home/p/", "/home/p/.local/share/zorblet/"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(m_fu->getWritablePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    m_fu->setWritablePath(path("w"));
    EXPECT_EQ(m_fu->getWritablePath(), path("w") + "/");
    // A relative folder is fixed against the current folder when it is set.
    const std::string cwd = fs::current_path().string();
    for (const char* relative : {"w", "./w", "w/"}) {
        m_fu->setWritablePath(relative);
        EXPECT_EQ(m_fu->getWritablePath(), cwd + "/w/") << relative;
    }
    // An empty string takes the override away, so the environment decides again.
    m_fu->setWritablePath("");
    ScopedEnv xdg("XDG_DATA_HOME", "/x");
    EXPECT_EQ(m_fu->getWritablePath(), "/x/zorblet/");
}

// A trailing slash is accepted, and a folder that already exists counts as success. A regular file
// in the middle of the path makes the call fail.
TEST_F(FileUtilsTest, CreatesNestedFolders) {
    EXPECT_TRUE(m_fu->createDirectories(path("new/deeper/zorblet/")));
    EXPECT_TRUE(m_fu->isDirectoryExist(path("new/deeper/zorblet")));
    EXPECT_TRUE(m_fu->createDirectories(path("new/deeper/zorblet"))); // already there
    EXPECT_FALSE(m_fu->createDirectories(path("a/only_a.txt/sub")));  // a file in the way
}

} // namespace
