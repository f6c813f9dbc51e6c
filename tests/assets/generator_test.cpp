/*
 * Runs the asset generator as a separate program and judges it by its exit status, its messages
 * and the files it writes. Generate starts it through the shell and returns status and output
 * together. One test compares two complete runs byte by byte; the others expect status 2 for bad
 * arguments and 1 for an output folder that cannot be created.
 */
#include "app/resource_table.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GeneratorRun {
    // Stays -1 when the command could not be started, so it matches none of the expected codes.
    int m_iExit = -1;
    std::string m_output;
};

// The command lines are built here from fixed paths; nothing outside reaches the shell.
GeneratorRun Generate(const std::string& args) {
    GeneratorRun r;
    // Error output is merged into the pipe because the tests search it for the offending argument
    // or path.
    std::string cmd = std::string("'") + ZORBLET_ASSETGEN + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        r.m_output += buf;
    int status = pclose(p);
    r.m_iExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Lame() {
    std::string lame = ZORBLET_LAME;
    // CMake stores a value ending in NOTFOUND when a search fails; that becomes an empty string
    // here, and the --lame option is then left out.
    return lame.find("NOTFOUND") == std::string::npos ? lame : "";
}

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AssetGenerator, WritesTheSameBytesOnEveryRun) {
    fs::path a = fs::path(ZORBLET_SCRATCH_DIR) / "a", b = fs::path(ZORBLET_SCRATCH_DIR) / "b";
    // Clears what an earlier failed run left behind, since a failed ASSERT returns before the
    // clean-up at the end.
    fs::remove_all(ZORBLET_SCRATCH_DIR);
    std::string lame = Lame().empty() ? "" : " --lame '" + Lame() + "'";
    GeneratorRun first = Generate("--out '" + a.string() + "' --threads 4" + lame);
    ASSERT_EQ(first.m_iExit, 0) << first.m_output;
    // A different thread count must not change a byte either.
    GeneratorRun second = Generate("--out '" + b.string() + "' --threads 2" + lame);
    ASSERT_EQ(second.m_iExit, 0) << second.m_output;
    size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        fs::path other = b / entry.path().filename();
        ASSERT_TRUE(fs::exists(other)) << other;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two binary files.
        EXPECT_TRUE(Bytes(entry.path()) == Bytes(other)) << entry.path().filename() << " differs";
        ++compared;
    }
    // Without the encoder, up to four files of the table may be absent.
    EXPECT_GE(compared, ResourceTable::Files().size() - (Lame().empty() ? 4 : 0));
    fs::remove_all(ZORBLET_SCRATCH_DIR);
}

TEST(AssetGenerator, RejectsBadArgumentsNamingThem) {
    struct Case {
        const char* m_pArgs;
        const char* m_pMention;
    };
    const Case cases[] = {
        {"", "--out"},
        {"--out /tmp/x --threads 9", "--threads"},
        {"--out /tmp/x --colour red", "--colour"},
    };
    for (const Case& c : cases) {
        GeneratorRun r = Generate(c.m_pArgs);
        EXPECT_EQ(r.m_iExit, 2) << c.m_pArgs;
        EXPECT_NE(r.m_output.find(c.m_pMention), std::string::npos) << r.m_output;
    }
}

TEST(AssetGenerator, ReportsAnOutputFolderItCannotCreate) {
    // /proc is a kernel file system in which not even root can create a folder.
    GeneratorRun r = Generate("--out /proc/zorblet-assets");
    EXPECT_EQ(r.m_iExit, 1);
    EXPECT_NE(r.m_output.find("/proc/zorblet-assets"), std::string::npos) << r.m_output;
}

} // namespace
