// Settings files that the game did not write, or that were damaged: each case prepares the
// data folder, starts the game through the Harness to its main menu, and checks what the
// player is left with. A file that cannot be parsed is moved aside and kept byte for byte; a
// record that fails its digest or holds values no game produces starts over, its file kept
// aside the same way first; a file this user may not read is left alone and never saved over;
// nothing crashes or reads out of bounds (the sanitizer build runs the same table).
#include "app/app_config.h"
#include "app/build_settings.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "app/sha1_hex.h"
#include "assembly/game_assembly.h"
#include "engine/core/director.h"
#include "engine/system/user_default.h"
#include "engine/testing/harness.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The digest that a build with another salt gives the record being saved.
std::string g_otherBuildDigest;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces the text of the entry `key` in a settings file; appends the entry when absent.
std::string WithEntry(std::string xml, const std::string& key, const std::string& value) {
    const std::string open = "<entry key=\"" + key + "\">";
    const size_t at = xml.find(open);
    if (at == std::string::npos) {
        xml.insert(xml.rfind("</userDefaultRoot>"), "  " + open + value + "</entry>\n");
        return xml;
    }
    const size_t from = at + open.size();
    xml.replace(from, xml.find("</entry>", from) - from, value);
    return xml;
}

std::string WithoutEntry(std::string xml, const std::string& key) {
    const size_t at = xml.find("<entry key=\"" + key + "\">");
    const size_t end = xml.find('\n', at);
    xml.erase(at, end - at + 1);
    return xml;
}

// Sets the text of every entry to `value`.
std::string EveryEntry(const std::string& xml, const std::string& value) {
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = xml.find("\">", pos)) != std::string::npos;) {
        const size_t end = xml.find("</entry>", at);
        if (end == std::string::npos) {
            break;
        }
        out += xml.substr(pos, at + 2 - pos) + value;
        pos = end;
    }
    return out + xml.substr(pos);
}

struct Folder {
    fs::path dir;
    fs::path file;
    std::string saved; // the settings file with the saved progress
};

// Root ignores file permissions; a read-only folder is only read-only to it once the
// capabilities that override them are out of its effective set (they stay permitted, so the
// destructor can take them back).
class PermissionsHonoured {
public:
    PermissionsHonoured() {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            lowered[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        }
        m_bLowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsHonoured() {
        if (m_bLowered) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    PermissionsHonoured(const PermissionsHonoured&) = delete;
    PermissionsHonoured& operator=(const PermissionsHonoured&) = delete;

    // Whether the folder's and the file's permissions now hold for this process: a folder
    // without write permission refuses a new file, a file without read permission refuses
    // to open.
    static bool Work(const Folder& folder) {
        struct stat st;
        if (::stat(folder.dir.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
            const fs::path probe = folder.dir / "probe";
            std::FILE* f = std::fopen(probe.c_str(), "w");
            if (f) {
                std::fclose(f);
                fs::remove(probe);
                return false;
            }
        }
        if (::stat(folder.file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            (st.st_mode & S_IRUSR) == 0) {
            return !std::ifstream(folder.file).is_open();
        }
        return true;
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_bLowered = false;
};

// What the game must be left with after starting on a prepared folder.
enum class Outcome {
    Kept,         // the saved progress is loaded and saved again
    Reset,        // the record starts over: the file is kept aside unchanged, a valid one saved
    MovedAside,   // the file is moved aside unchanged, the record starts over
    Unsaved,      // the progress is loaded, the untouched file stays as it was
    Unreadable,   // the record starts over unsaved, the untouched file stays, said once
    ResetUnsaved, // the record starts over; the file cannot be kept aside, so it stays untouched
};

bool KeepsProgress(Outcome outcome) {
    return outcome == Outcome::Kept || outcome == Outcome::Unsaved;
}

bool MovesAside(Outcome outcome) {
    return outcome == Outcome::MovedAside || outcome == Outcome::Reset;
}

bool LeavesTheFile(Outcome outcome) {
    return outcome == Outcome::Unsaved || outcome == Outcome::Unreadable ||
           outcome == Outcome::ResetUnsaved;
}

struct Case {
    const char* name;
    // Changes the record before the game saves it (with a matching digest), if set.
    std::function<void(GameManager*)> forge;
    // Damages the folder after the save, if set.
    std::function<void(const Folder&)> spoil;
    Outcome outcome;
    bool readOnlyFolder = false;
};

class HostileSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.dir = MakeTempDir("hostile");
        ASSERT_FALSE(m_folder.dir.empty());
        m_folder.file = m_folder.dir / "UserDefault.xml";
    }
    void TearDown() override {
        ::chmod(m_folder.dir.c_str(), 0755);
        fs::remove_all(m_folder.dir);
    }

    // Saves a record with progress through the game's own save, as a played game leaves it.
    void SaveProgress(const std::function<void(GameManager*)>& forge) {
        fs::remove_all(m_folder.dir);
        fs::create_directories(m_folder.dir);
        UserDefault::setFilePath(m_folder.file.string());
        delete GameManager::Instance();
        GameManager* m = GameManager::Instance();
        m->LoadImportantData();
        m->m_iLevelState[0][0] = ELevelState_ThreeStars;
        m->m_iLevelState[0][1] = ELevelState_Skipped;
        m->m_iLevelState[0][2] = ELevelState_Open;
        m->m_iLevelBestScore[0][0] = 1234;
        m->m_iLevelState[2][20] = ELevelState_TwoStars;
        m->m_iLevelBestScore[2][20] = 77;
        m->m_iWorldTokens[1] = 3;
        m->m_iTotalStarsCollected = 42;
        m->m_iVideoAdCounter = 2;
        if (forge) {
            forge(m);
        }
        m->SaveUserDefault(true);
        delete GameManager::Instance();
        UserDefault::setFilePath("");
        m_folder.saved = ReadFile(m_folder.file);
    }

    // The game as the front end starts it, run until the menu is on screen.
    void StartToMenu() {
        Harness::Options options;
        options.writablePath = m_folder.dir.string() + "/";
        m_harness = std::make_unique<Harness>(options);
        GameAssembly::Install();
        m_app = std::make_unique<GameApplication>();
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
        m_harness->step(3);
    }

    void StopGame() {
        m_app.reset();
        m_harness.reset();
        delete GameManager::Instance();
        delete AppConfig::Instance();
    }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_folder.dir)) {
            if (entry.path().filename().string().starts_with("UserDefault.xml.broken-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    void Check(const Case& c) {
        GameManager* m = GameManager::Instance();
        ASSERT_NE(m->GetMenuScene(), nullptr);
        EXPECT_EQ(Director::getInstance()->getRunningScene(),
                  static_cast<Scene*>(m->GetMenuScene()));
        for (int w = 0; w < kWorldCount; ++w) {
            EXPECT_TRUE(m->m_bWorldUnlocked[w]);
            EXPECT_GE(m->m_iWorldTokens[w], 0);
            for (int l = 0; l < kLevelsPerWorld; ++l) {
                EXPECT_GE(m->m_iLevelState[w][l], ELevelState_Open);
                EXPECT_LE(m->m_iLevelState[w][l], ELevelState_Locked);
                EXPECT_GE(m->m_iLevelBestScore[w][l], 0);
            }
        }
        const bool progress = m->m_iLevelState[0][0] == ELevelState_ThreeStars &&
                              m->m_iLevelBestScore[2][20] == 77 &&
                              m->m_iTotalStarsCollected == 42 && m->m_iWorldTokens[1] == 3;
        const bool firstStart = m->m_iLevelState[0][0] == ELevelState_Open &&
                                m->m_iLevelState[0][1] == ELevelState_Locked &&
                                m->m_iTotalStarsCollected == 0 && m->m_iWorldTokens[1] == 1;
        const bool keeps = KeepsProgress(c.outcome);
        EXPECT_EQ(progress, keeps) << "the saved progress was " << (keeps ? "lost" : "kept");
        EXPECT_EQ(firstStart, !keeps);

        EXPECT_EQ(MovedAside().size(), MovesAside(c.outcome) ? 1u : 0u) << "files moved aside";

        if (LeavesTheFile(c.outcome)) {
            if (c.outcome == Outcome::Unreadable) {
                // Said once, however often the game saves.
                GameManager::Instance()->SaveUserDefault(true);
                int told = 0;
                for (const std::string& line : m_harness->getLogLines()) {
                    told += line.find(m_folder.file.string()) != std::string::npos ? 1 : 0;
                }
                EXPECT_EQ(told, 1) << "lines naming the file";
                EXPECT_TRUE(m_harness->logContains("playing without saving"));
            } else {
                EXPECT_TRUE(m_harness->logContains(c.outcome == Outcome::Unsaved ? "cannot save"
                                                                                 : "cannot keep"))
                    << "the failed save was not told";
            }
            return;
        }
        // What is on disk now reads back as the record in memory, digest and all.
        UserDefault::resetInstance();
        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(store->getMovedAsidePath(), "");
        EXPECT_EQ(store->getStringForKey("ImpSC", ""), m->GetImportantDataHash(kWorldCount));
        EXPECT_EQ(store->getIntegerForKey("TotalStarsCollected", -1), m->m_iTotalStarsCollected);
    }

    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        SaveProgress(c.forge);
        if (c.spoil) {
            c.spoil(m_folder);
        }
        const bool wasDirectory = fs::is_directory(m_folder.file);
        const std::string before = wasDirectory ? "" : ReadFile(m_folder.file);
        {
            PermissionsHonoured honoured;
            if (c.readOnlyFolder) {
                ASSERT_EQ(::chmod(m_folder.dir.c_str(), 0555), 0);
            }
            if (!PermissionsHonoured::Work(m_folder)) {
                std::printf("skipped \"%s\": this process ignores file permissions\n", c.name);
                return;
            }
            StartToMenu();
            Check(c);
            StopGame();
        }
        ::chmod(m_folder.dir.c_str(), 0755);
        if (LeavesTheFile(c.outcome)) {
            EXPECT_EQ(ReadFile(m_folder.file), before) << "the file was changed";
        }
        if (MovesAside(c.outcome)) {
            const std::vector<fs::path> aside = MovedAside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                         std::regex(R"(UserDefault\.xml\.broken-\d{8}T\d{6}Z)")))
                << aside[0] << " is not named with the time it was moved";
            if (wasDirectory) {
                EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
            } else {
                EXPECT_EQ(ReadFile(aside[0]), before) << "the moved file was changed";
            }
        }
    }

    Folder m_folder;
    std::unique_ptr<Harness> m_harness;
    std::unique_ptr<GameApplication> m_app;
};

std::function<void(const Folder&)> Replace(std::function<std::string(const std::string&)> f) {
    return [f](const Folder& folder) { WriteFile(folder.file, f(folder.saved)); };
}

TEST_F(HostileSettingsTest, DamagedFilesAreMovedAsideAndKept) {
    const Case cases[] = {
        {"empty file", {}, Replace([](const std::string&) { return ""; }), Outcome::MovedAside},
        {"truncated XML",
         {},
         Replace([](const std::string& s) { return s.substr(0, s.size() / 2); }),
         Outcome::MovedAside},
        {"cut inside the first tag",
         {},
         Replace([](const std::string&) { return "<userDef"; }),
         Outcome::MovedAside},
        {"garbage bytes",
         {},
         Replace([](const std::string&) {
             std::string bytes;
             for (int i = 0; i < 4096; ++i) {
                 bytes += static_cast<char>((i * 7919 + 13) % 256);
             }
             return bytes;
         }),
         Outcome::MovedAside},
        {"another XML document",
         {},
         Replace([](const std::string&) { return "<plist><dict/></plist>"; }),
         Outcome::MovedAside},
        {"huge file",
         {},
         [](const Folder& f) {
             // Sparse: 64 MB that cost no disk.
             ASSERT_EQ(::truncate(f.file.c_str(), 64 << 20), 0);
         },
         Outcome::MovedAside},
        {"a directory where the file should be",
         {},
         [](const Folder& f) {
             fs::remove(f.file);
             fs::create_directories(f.file / "inside");
         },
         Outcome::MovedAside},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

// A file that exists but may not be read is not damaged: the game plays without saving and
// says so once; the file is neither moved aside nor saved over.
TEST_F(HostileSettingsTest, UnreadableFilesAreLeftAlone) {
    const auto unreadable = [](const Folder& f) { fs::permissions(f.file, fs::perms::none); };
    const Case cases[] = {
        {"a file that cannot be read", {}, unreadable, Outcome::Unreadable},
        {"a file that cannot be read in a read-only folder",
         {},
         unreadable,
         Outcome::Unreadable,
         true},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

TEST_F(HostileSettingsTest, EditedRecordsStartOverAndKeepTheFile) {
    const auto entry = [](const char* key, std::string value) {
        return Replace([key, value](const std::string& s) { return WithEntry(s, key, value); });
    };
    const Case cases[] = {
        {"wrong types in every key: text",
         {},
         Replace([](const std::string& s) { return EveryEntry(s, "abc"); }),
         Outcome::Reset},
        {"wrong types in every key: fractions",
         {},
         Replace([](const std::string& s) { return EveryEntry(s, "1.5"); }),
         Outcome::Reset},
        {"wrong types in every key: empty",
         {},
         Replace([](const std::string& s) { return EveryEntry(s, ""); }),
         Outcome::Reset},
        {"wrong types in every key: booleans",
         {},
         Replace([](const std::string& s) { return EveryEntry(s, "true"); }),
         Outcome::Reset},
        {"wrong types in every key: too large",
         {},
         Replace([](const std::string& s) { return EveryEntry(s, "99999999999999999999"); }),
         Outcome::Reset},
        {"level state 6", {}, entry("LevelState0105", "6"), Outcome::Reset},
        {"level state -1", {}, entry("LevelState0000", "-1"), Outcome::Reset},
        {"negative tokens", {}, entry("WorldTokens1", "-3"), Outcome::Reset},
        {"huge tokens", {}, entry("WorldTokens1", "2147483647"), Outcome::Reset},
        {"missing digest",
         {},
         Replace([](const std::string& s) { return WithoutEntry(s, "ImpSC"); }),
         Outcome::Reset},
        {"digest of another record",
         {},
         entry("ImpSC", "49125df20878c5dcab82ba1c68583e1bb9849c65"),
         Outcome::Reset},
        {"digest in capitals",
         {},
         Replace([](const std::string& s) {
             const size_t at = s.find("<entry key=\"ImpSC\">") + 19;
             std::string out = s;
             for (size_t i = at; i < at + 40; ++i) {
                 out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
             }
             return out;
         }),
         Outcome::Reset},
        {"duplicate digest, the first one wrong",
         {},
         Replace([](const std::string& s) {
             std::string out = s;
             out.insert(out.find("<entry"), "<entry key=\"ImpSC\">0000</entry>\n  ");
             return out;
         }),
         Outcome::Reset},
        {"invalid UTF-8 in the digest", {}, entry("ImpSC", "\xc3\x28\xff\xfe"), Outcome::Reset},
        {"one flipped bit in a best score",
         {},
         Replace([](const std::string& s) {
             std::string out = s;
             out[out.find(">1234<") + 4] ^= 1; // 1234 -> 1235
             return out;
         }),
         Outcome::Reset},
        {"saved by a build with another salt",
         [](GameManager* m) {
             std::string text = m->GetImportantDataText(kWorldCount);
             text.replace(text.size() - std::strlen(build_settings::kProgressSalt),
                          std::string::npos, "AnotherBuildsSalt!!!");
             g_otherBuildDigest = Sha1Hex(text);
         },
         Replace([](const std::string& s) { return WithEntry(s, "ImpSC", g_otherBuildDigest); }),
         Outcome::Reset},
        {"digest mismatch in a read-only folder",
         {},
         entry("LevelBestScore0000", "4321"),
         Outcome::ResetUnsaved,
         true},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

// A record whose digest matches values that no game produces was forged: it starts over
// too, before any of its values is used as an index or in a sum.
TEST_F(HostileSettingsTest, ForgedRecordsWithImpossibleValuesStartOver) {
    const Case cases[] = {
        {"level state 6", [](GameManager* m) { m->m_iLevelState[1][5] = 6; }, {}, Outcome::Reset},
        {"level state INT_MIN",
         [](GameManager* m) { m->m_iLevelState[2][20] = INT_MIN; },
         {},
         Outcome::Reset},
        {"negative tokens", [](GameManager* m) { m->m_iWorldTokens[2] = -1; }, {}, Outcome::Reset},
        {"huge tokens", [](GameManager* m) { m->m_iWorldTokens[0] = INT_MAX; }, {}, Outcome::Reset},
        {"negative best score",
         [](GameManager* m) { m->m_iLevelBestScore[0][3] = -1; },
         {},
         Outcome::Reset},
        {"huge best score",
         [](GameManager* m) { m->m_iLevelBestScore[0][3] = INT_MAX; },
         {},
         Outcome::Reset},
        {"huge star count",
         [](GameManager* m) { m->m_iTotalStarsCollected = INT_MAX; },
         {},
         Outcome::Reset},
        {"negative star count",
         [](GameManager* m) { m->m_iTotalStarsCollected = -5; },
         {},
         Outcome::Reset},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

TEST_F(HostileSettingsTest, OddButHarmlessFilesKeepTheProgress) {
    const auto entry = [](const char* key, std::string value) {
        return Replace([key, value](const std::string& s) { return WithEntry(s, key, value); });
    };
    const Case cases[] = {
        {"unchanged", {}, {}, Outcome::Kept},
        {"wrong types outside the digest",
         {},
         Replace([](const std::string& s) {
             std::string out = s;
             for (const char* key :
                  {"InterstitialAdCounter", "VideoAdCounter", "Version", "ImportDone",
                   "FutureWorldPack1Unlocked", "MusicOn", "SoundsOn", "EveryplayFaceCamState"}) {
                 out = WithEntry(out, key, "\x01not a value");
             }
             return out;
         }),
         Outcome::Kept},
        {"huge ad counters",
         {},
         Replace([](const std::string& s) {
             return WithEntry(WithEntry(s, "InterstitialAdCounter", "2147483647"), "VideoAdCounter",
                              "-2147483648");
         }),
         Outcome::Kept},
        {"duplicate level state, the first one right",
         {},
         Replace([](const std::string& s) {
             std::string out = s;
             out.insert(out.rfind("</userDefaultRoot>"),
                        "  <entry key=\"LevelState0000\">1</entry>\n");
             return out;
         }),
         Outcome::Kept},
        {"invalid UTF-8 in a key of nobody's",
         {},
         entry("\xff\xfeLevel\xc0\xaf", "\xed\xa0\x80"),
         Outcome::Kept},
        {"many unknown entries",
         {},
         [](const Folder& f) {
             std::string extra;
             for (int i = 0; i < 50000; ++i) {
                 extra += "  <entry key=\"Junk" + std::to_string(i) + "\">" + std::string(40, 'x') +
                          "</entry>\n";
             }
             std::string out = f.saved;
             out.insert(out.rfind("</userDefaultRoot>"), extra);
             WriteFile(f.file, out);
         },
         Outcome::Kept},
        {"a read-only data folder", {}, {}, Outcome::Unsaved, true},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

} // namespace
