/*
 * Tests MyDictionary, which reads, changes and writes plist documents. A dictionary has a current
 * level that starts at the root: setters, getters and key listings work on that level, and the
 * step methods move it. Points and rectangles are stored as text, so their parsing is tested both
 * through the getters and through the static helpers. The file tests use a temporary folder for
 * each test, while the others load from memory through Doc and Load.
 */
#include "data/my_dictionary.h"

#include "engine/base/types.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own under the test temp dir.
class MyDictionaryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("plist");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // Binary mode keeps the bytes as given, so tests can later compare the file byte for byte. The
    // temporary stream has closed the file by the time the path is returned.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Reads the file as raw bytes. A file that cannot be opened gives an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path m_dir;
};

// Wraps entries in the smallest complete document, so a test needs to spell out only its keys and
// values.
std::string Doc(const std::string& dictBody) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>";
}

bool Load(MyDictionary& d, const std::string& xml) {
    return d.loadRootSubDictFromBuffer(xml.data(), xml.size());
}

TEST_F(MyDictionaryFiles, SavedDocumentHasDeclarationAndTabIndentation) {
    MyDictionary d;
    d.setIntegerForKey("a", 5);
    std::string path = PathOf("out.plist");
    ASSERT_TRUE(d.saveRootSubDictToFile(path.c_str()));
    EXPECT_EQ(Read(path), "<?xml version=\"1.0\"?>\n"
                          "<plist version=\"1.0\">\n"
                          "\t<dict>\n"
                          "\t\t<key>a</key>\n"
                          "\t\t<integer>5</integer>\n"
                          "\t</dict>\n"
                          "</plist>\n");
    // No temporary file may be left beside the target after a good save.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(MyDictionaryFiles, RoundTripIsByteStableOnTheSecondSave) {
    // A row pairs a setter with the matching check. The check runs on the original and on the
    // reloaded dictionary, so it must leave the current level at the root.
    struct Row {
        const char* key;
        std::function<void(MyDictionary&, const char*)> write;
        std::function<void(MyDictionary&, const char*)> check;
    };
    // The order of the rows counts: "no" expects to be the sixth key, index 5, so a row put in
    // before it changes that number.
    const std::vector<Row> rows = {
        {"int_min", [](MyDictionary& d, const char* k) { d.setIntegerForKey(k, INT_MIN); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getIntegerForKey(k), INT_MIN); }},
        {"int_max", [](MyDictionary& d, const char* k) { d.setIntegerForKey(k, INT_MAX); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getIntegerForKey(k), INT_MAX); }},
        {"tenth", [](MyDictionary& d, const char* k) { d.setFloatForKey(k, 0.1f); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getFloatForKey(k), 0.1f); }},
        // Six significant digits, as a default-formatted stream writes them.
        {"large", [](MyDictionary& d, const char* k) { d.setFloatForKey(k, 1234567.0f); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getFloatForKey(k), 1234570.0f); }},
        {"yes", [](MyDictionary& d, const char* k) { d.setBoolForKey(k, true); },
         [](MyDictionary& d, const char* k) { EXPECT_TRUE(d.getBoolForKey(k)); }},
        {"no", [](MyDictionary& d, const char* k) { d.setBoolForKey(k, false); },
         [](MyDictionary& d, const char* k) {
             EXPECT_FALSE(d.getBoolForKey(k));
             // getBoolForKey also answers false for an absent key. The index shows that a false
             // value was really stored, since an absent key would give 0.
             EXPECT_EQ(d.getIndexOfKey(k), 5);
         }},
        {"markup", [](MyDictionary& d, const char* k) { d.setStringForKey(k, "&<]]>"); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getStringForKey(k), "&<]]>"); }},
        {"empty", [](MyDictionary& d, const char* k) { d.setStringForKey(k, ""); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getStringForKey(k), ""); }},
        {"blank", [](MyDictionary& d, const char* k) { d.setStringForKey(k, "  "); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getStringForKey(k), "  "); }},
        {"padded", [](MyDictionary& d, const char* k) { d.setStringForKey(k, " a\tb\n"); },
         [](MyDictionary& d, const char* k) { EXPECT_EQ(d.getStringForKey(k), " a\tb\n"); }},
        {"point", [](MyDictionary& d, const char* k) { d.setVec2ForKey(k, Vec2(1.5f, -2.0f)); },
         [](MyDictionary& d, const char* k) {
             EXPECT_EQ(d.getVec2ForKey(k), Vec2(1.5f, -2.0f));
             // The stored form is a plain string with no blanks, and whole numbers have no decimal
             // point.
             EXPECT_EQ(d.getStringForKey(k), "{1.5,-2}");
         }},
        {"rect", [](MyDictionary& d, const char* k) { d.setRectForKey(k, Rect(1, 2, 3.25f, 4)); },
         [](MyDictionary& d, const char* k) {
             EXPECT_EQ(d.getRectForKey(k), Rect(1, 2, 3.25f, 4));
             EXPECT_EQ(d.getStringForKey(k), "{{1,2},{3.25,4}}");
         }},
        {"strings",
         [](MyDictionary& d, const char* k) {
             d.setStringArrayForKey(k, {"x", "", "  ", "&"});
         },
         [](MyDictionary& d, const char* k) {
             // Empty and blank elements must survive, because dropping one would shift those after
             // it.
             EXPECT_EQ(d.getStringArrayForKey(k), (std::vector<std::string>{"x", "", "  ", "&"}));
         }},
        {"points",
         [](MyDictionary& d, const char* k) {
             d.setVec2ArrayForKey(k, {{0, 0}, {-1, 0.5f}});
         },
         [](MyDictionary& d, const char* k) {
             EXPECT_EQ(d.getVec2ArrayForKey(k), (std::vector<Vec2>{{0, 0}, {-1, 0.5f}}));
         }},
        {"rects",
         [](MyDictionary& d, const char* k) {
             d.setRectArrayForKey(k, {{1, 2, 3, 4}, {0, 0, 0, 0}});
         },
         [](MyDictionary& d, const char* k) {
             EXPECT_EQ(d.getRectArrayForKey(k), (std::vector<Rect>{{1, 2, 3, 4}, {0, 0, 0, 0}}));
         }},
        {"no_points", [](MyDictionary& d, const char* k) { d.setVec2ArrayForKey(k, {}); },
         [](MyDictionary& d, const char* k) { EXPECT_TRUE(d.getVec2ArrayForKey(k).empty()); }},
        {"nested",
         [](MyDictionary& d, const char* k) {
             d.setSubDictForKey(k);
             // A failed ASSERT leaves only this lambda, not the whole test.
             ASSERT_TRUE(d.stepIntoSubDictWithKey(k));
             d.setIntegerForKey("depth", 2);
             d.setSubDictForKey("inner");
             ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
             d.setStringForKey("leaf", "ok");
             // Without the way back to the root, the rows after this one would be written into
             // "inner".
             d.stepBackToRootSubDict();
         },
         [](MyDictionary& d, const char* k) {
             ASSERT_TRUE(d.stepIntoSubDictWithKey(k));
             EXPECT_EQ(d.getIntegerForKey("depth"), 2);
             ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
             EXPECT_EQ(d.getStringForKey("leaf"), "ok");
             d.stepBackToRootSubDict();
         }},
    };

    MyDictionary original;
    for (const Row& row : rows)
        row.write(original, row.key);
    std::string path = PathOf("round.plist");
    ASSERT_TRUE(original.saveRootSubDictToFile(path.c_str()));
    std::string first = Read(path);

    MyDictionary reloaded;
    ASSERT_TRUE(reloaded.loadRootSubDictFromFile(path.c_str()));
    // Each row writes exactly one key at the root, so nested keys do not count here.
    EXPECT_EQ(reloaded.getNumKeys(), static_cast<int>(rows.size()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // The original is checked too, which shows that rounding happens on setting and not on
        // saving: 1234567 already reads back as 1234570 before any file is involved.
        row.check(original, row.key);
        row.check(reloaded, row.key);
    }
    // Saves over the file that was just loaded. Equal bytes mean that loading neither loses nor
    // reorders anything and that values do not drift from save to save.
    ASSERT_TRUE(reloaded.saveRootSubDictToFile(path.c_str()));
    EXPECT_EQ(Read(path), first);
}

TEST_F(MyDictionaryFiles, MalformedDocumentsFailToLoadAndTheFileIsKept) {
    // Some of these are not XML, some are XML of the wrong shape, and the last four break the
    // pairing of key and value. One unpaired key refuses the whole document, even when it sits in
    // a nested dictionary.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"not XML", "hello"},
        {"unclosed", "<plist version=\"1.0\"><dict><key>a</key>"},
        {"non-plist root", "<dict><key>a</key><integer>1</integer></dict>"},
        {"plist without a dict", "<plist version=\"1.0\"><array/></plist>"},
        {"empty plist", "<plist version=\"1.0\"/>"},
        {"a key without a value at the end", Doc("<key>a</key><integer>1</integer><key>b</key>")},
        {"a key without a value before a key", Doc("<key>a</key><key>b</key><integer>2</integer>")},
        {"a value without a key", Doc("<integer>1</integer><key>a</key><integer>2</integer>")},
        {"a nested key without a value", Doc("<key>d</key><dict><key>x</key></dict>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is written anew for each case, so the cases do not depend on each other.
        std::string path = Write("bad.plist", c.bytes);
        MyDictionary d;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(d.loadRootSubDictFromFile(path.c_str()));
        // A refused document must leave some message on stderr. The wording is not fixed here.
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());

        // Inert until the next good load: nothing reads, nothing writes, nothing saves.
        EXPECT_EQ(d.getNumKeys(), 0);
        EXPECT_EQ(d.getIntegerForKey("a"), 0);
        // After a failed load a setter has no effect, so the value still reads as 0 afterwards.
        d.setIntegerForKey("a", 9);
        d.setSubDictForKey("s");
        EXPECT_EQ(d.getIntegerForKey("a"), 0);
        EXPECT_FALSE(d.stepIntoSubDictWithKey("s"));
        // If the save went through, an almost empty document would replace the player's damaged
        // file. It must be refused, with the bytes on disk unchanged.
        EXPECT_FALSE(d.saveRootSubDictToFile(path.c_str()));
        EXPECT_EQ(Read(path), c.bytes);
        EXPECT_FALSE(fs::exists(path + ".tmp"));

        std::string good = Doc("<key>a</key><integer>3</integer>");
        // A later good load brings the same object back into use.
        ASSERT_TRUE(Load(d, good));
        EXPECT_EQ(d.getIntegerForKey("a"), 3);
    }
}

TEST_F(MyDictionaryFiles, MissingFileIsLoggedByName) {
    MyDictionary d;
    std::string path = PathOf("absent.plist");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(d.loadRootSubDictFromFile(path.c_str()));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("absent.plist"), std::string::npos);
    // After the failed load saving is refused too, so no new file appears under the missing name.
    EXPECT_FALSE(d.saveRootSubDictToFile(path.c_str()));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MyDictionaryFiles, FailedSaveLeavesNoTemporaryFile) {
    MyDictionary d;
    d.setIntegerForKey("a", 1);
    // A folder cannot be replaced by a file, and a missing folder cannot take one.
    fs::create_directories(PathOf("folder"));
    std::string folder = PathOf("folder");
    // The target exists as a folder, so the last step of the save fails and the temporary file
    // must be cleaned up.
    EXPECT_FALSE(d.saveRootSubDictToFile(folder.c_str()));
    EXPECT_FALSE(fs::exists(folder + ".tmp"));
    std::string nowhere = PathOf("missing/out.plist");
    EXPECT_FALSE(d.saveRootSubDictToFile(nowhere.c_str()));

    std::string path = Write("keep.plist", "old");
    // The two failed saves leave the dictionary usable, and an existing file is replaced as a
    // whole.
    ASSERT_TRUE(d.saveRootSubDictToFile(path.c_str()));
    EXPECT_NE(Read(path).find("<integer>1</integer>"), std::string::npos);
}

TEST(MyDictionary, ValuesThatCannotBeReadGiveDefaultsAndLeaveNeighboursAlone) {
    MyDictionary d;
    // Loose text and comments between the entries are skipped, unlike a key without a value, which
    // would refuse the document. The values below are well-formed XML whose contents cannot be
    // read as a point or a rectangle.
    ASSERT_TRUE(
        Load(d, Doc("stray<key>open</key>text<string>{1,2</string>"
                    "<!-- a comment --><key>letters</key><string>{a,b}</string>"
                    "<key>backwards</key><string>}}{</string>"
                    "<key>badrect</key><string>{{1,2},{3,x}}</string>"
                    "<key>mixed</key><array><string>{1,2}</string><string>{1}</string></array>"
                    "<key>n</key>\n  <integer>7</integer>")));
    EXPECT_EQ(d.getAllKeys(),
              (std::vector<std::string>{"open", "letters", "backwards", "badrect", "mixed", "n"}));
    // Unreadable text gives a zero point and a zero rectangle, the same answer as for an absent
    // key.
    for (const char* key : {"open", "letters", "backwards", "badrect"}) {
        EXPECT_EQ(d.getVec2ForKey(key), Vec2()) << key;
        EXPECT_EQ(d.getRectForKey(key), Rect()) << key;
    }
    // One bad element empties the whole array: "{1,2}" could be read, but "{1}" next to it could
    // not. A shortened array would give the remaining points wrong indices.
    EXPECT_TRUE(d.getVec2ArrayForKey("mixed").empty());
    EXPECT_TRUE(d.getRectArrayForKey("mixed").empty());
    EXPECT_EQ(d.getStringArrayForKey("mixed").size(), 2u);
    EXPECT_EQ(d.getIntegerForKey("n"), 7);
    // The raw text can still be had as a string.
    EXPECT_EQ(d.getStringForKey("open"), "{1,2");
}

TEST(MyDictionary, PointAndRectangleTexts) {
    // Marks the output before each call. A parser that fails must leave its output as it was, so
    // -7 has to survive.
    const Vec2 kept(-7, -7);
    const Rect keptRect(-7, -7, -7, -7);
    // Each text is tried as a point and as a rectangle, and no text here passes as both. Blanks
    // are ignored, while a missing number, a number too many, trailing letters or braces out of
    // order refuse it. Numbers beyond the float range are accepted and clamped to FLT_MAX with
    // their sign.
    struct Case {
        const char* text;
        bool pointOk;
        Vec2 point;
        bool rectOk;
        Rect rect;
    } cases[] = {
        {"{1,2}", true, {1, 2}, false, {}},
        {" { 1 , -2.5 } ", true, {1, -2.5f}, false, {}},
        {"{1,2,3}", false, {}, false, {}},
        {"{1,}", false, {}, false, {}},
        {"{,2}", false, {}, false, {}},
        {"{}", false, {}, false, {}},
        {"", false, {}, false, {}},
        {"{1,2", false, {}, false, {}},
        {"{a,b}", false, {}, false, {}},
        {"{1x,2}", false, {}, false, {}},
        {"}}{", false, {}, false, {}},
        {"}1,2{", false, {}, false, {}},
        {"{1e999,-1e999}", true, {FLT_MAX, -FLT_MAX}, false, {}},
        {"{{1, 2}, {3, 4}}", false, {}, true, {1, 2, 3, 4}},
        {"{{-1.5,0},{1e3,2}}", false, {}, true, {-1.5f, 0, 1000, 2}},
        {"{{1,2},{3,4}", false, {}, false, {}},
        {"{{1,2}{3,4}}", false, {}, false, {}},
        {"{{1,2,3},{4,5}}", false, {}, false, {}},
        {"{{1,2},{3,b}}", false, {}, false, {}},
    };
    for (const Case& c : cases) {
        Vec2 p = kept;
        EXPECT_EQ(MyDictionary::vec2FromString(c.text, p), c.pointOk) << c.text;
        // On success the parsed value is expected, on failure the mark set above.
        EXPECT_EQ(p, c.pointOk ? c.point : kept) << c.text;
        Rect r = keptRect;
        EXPECT_EQ(MyDictionary::rectFromString(c.text, r), c.rectOk) << c.text;
        EXPECT_EQ(r, c.rectOk ? c.rect : keptRect) << c.text;
    }
}

TEST(MyDictionary, NumbersParseWithOverflowClamped) {
    MyDictionary d;
    // Each value is chosen for one edge of the conversion: integers beyond 32 bits, reals read as
    // integers, reals beyond the float range, an integer read as a real, and text that is no
    // number.
    ASSERT_TRUE(Load(d, Doc("<key>huge</key><integer>99999999999999999999</integer>"
                            "<key>tiny</key><integer>-99999999999</integer>"
                            "<key>real</key><real>2.7</real>"
                            "<key>neg</key><real>-2.7</real>"
                            "<key>far</key><real>1e999</real>"
                            "<key>farneg</key><real>-1e60</real>"
                            "<key>int</key><integer>12</integer>"
                            "<key>junk</key><integer>x1</integer>")));
    EXPECT_EQ(d.getIntegerForKey("huge"), INT_MAX);
    EXPECT_EQ(d.getIntegerForKey("tiny"), INT_MIN);
    // Reading a real as an integer cuts towards zero: 2.7 gives 2 and -2.7 gives -2, not -3.
    EXPECT_EQ(d.getIntegerForKey("real"), 2);
    EXPECT_EQ(d.getIntegerForKey("neg"), -2);
    EXPECT_EQ(d.getFloatForKey("far"), FLT_MAX);
    // -1e60 would fit a double but not a float, so the clamping must go by the float range.
    EXPECT_EQ(d.getFloatForKey("farneg"), -FLT_MAX);
    EXPECT_EQ(d.getFloatForKey("int"), 12.0f);
    // Text that does not begin with a number reads as 0, so the getter alone cannot tell it from a
    // stored 0.
    EXPECT_EQ(d.getIntegerForKey("junk"), 0);
}

// A stream facet with a decimal comma, so the C++ side is tested without installed locales.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits: with this facet a stream would
    // write 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

TEST(MyDictionary, RealsAreWrittenWithAPointWhateverTheGlobalStreamLocale) {
    // The locale takes ownership of the facet, so it is not deleted here. global() returns the
    // locale it replaces, which is put back below.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    MyDictionary d;
    // Four digits before the point, so that a grouping mark would show up as well as a decimal
    // comma.
    d.setFloatForKey("f", 1234.5f);
    d.setRectForKey("r", Rect(0.5f, 1, 2, 3));
    std::string rect = d.getStringForKey("r");
    float f = d.getFloatForKey("f");
    // Restored before the checks, so the locale does not leak into the failure messages or into
    // later tests. The values were both written and read while it was active.
    std::locale::global(previous);
    EXPECT_EQ(rect, "{{0.5,1},{2,3}}");
    EXPECT_EQ(f, 1234.5f);
}

TEST(MyDictionary, NumbersIgnoreTheProcessLocale) {
    // Both the C and the C++ global locale switch to a decimal comma, when one is installed.
    std::locale comma;
    try {
        // The constructor throws when the system does not have the locale, and the test is then
        // skipped rather than failed.
        comma = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    // Setting a named locale as the global one also calls setlocale, so C functions such as strtod
    // switch to the comma too. The facet test above does not cover that.
    std::locale previous = std::locale::global(comma);
    MyDictionary d;
    d.setFloatForKey("f", 0.5f);
    d.setVec2ForKey("p", Vec2(1.5f, 2.25f));
    std::string text = d.getStringForKey("p");
    float f = d.getFloatForKey("f");
    Vec2 p = d.getVec2ForKey("p");
    std::locale::global(previous);
    EXPECT_EQ(text, "{1.5,2.25}");
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(p, Vec2(1.5f, 2.25f));
}

TEST(MyDictionary, TypedGettersSkipEntriesOfTheWrongType) {
    MyDictionary d;
    // "b" and "n" appear twice with different types. A typed getter passes over the entry it
    // cannot use and takes the later one, so "n" reads 6 as an integer although the string "5"
    // comes first.
    ASSERT_TRUE(Load(d, Doc("<key>b</key><string>true</string><key>b</key><true/>"
                            "<key>n</key><string>5</string><key>n</key><integer>6</integer>"
                            "<key>f</key><integer>3</integer>"
                            "<key>s</key><integer>1</integer>")));
    EXPECT_TRUE(d.getBoolForKey("b"));
    EXPECT_EQ(d.getStringForKey("b"), "true");
    EXPECT_EQ(d.getIntegerForKey("n"), 6);
    // An integer entry also serves as a float, but it does not serve as a string, as "s" shows
    // below.
    EXPECT_EQ(d.getFloatForKey("f"), 3.0f);
    EXPECT_EQ(d.getStringForKey("s"), "");
    EXPECT_EQ(d.getVec2ForKey("s"), Vec2());
    EXPECT_TRUE(d.getStringArrayForKey("s").empty());
    EXPECT_FALSE(d.getBoolForKey("absent"));
    EXPECT_EQ(d.getRectForKey("absent"), Rect());
    // Stepping in needs an entry that is a dictionary. On a number or an absent key it answers
    // false.
    EXPECT_FALSE(d.stepIntoSubDictWithKey("n"));
    EXPECT_FALSE(d.stepIntoSubDictWithKey("absent"));
}

TEST(MyDictionary, SettingAKeyReplacesEveryEntryWithIt) {
    MyDictionary d;
    ASSERT_TRUE(Load(d, Doc("<key>a</key><integer>1</integer><key>x</key><integer>0</integer>"
                            "<key>a</key><integer>2</integer><key>a</key><string>s</string>")));
    // Removes all three entries of "a", whatever their type, and adds the new one at the end: a,
    // x, a, a becomes x, a.
    d.setIntegerForKey("a", 3);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"x", "a"}));
    EXPECT_EQ(d.getIntegerForKey("a"), 3);
    EXPECT_EQ(d.getStringForKey("a"), "");

    // A single entry moves to the end as well, so plain setters do not keep a key's place.
    d.setStringForKey("x", "moved");
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"a", "x"}));

    // Loading again replaces the former contents. Removing by name then takes out both entries.
    ASSERT_TRUE(Load(d, Doc("<key>a</key><integer>1</integer><key>a</key><integer>2</integer>")));
    d.removeKey("a");
    EXPECT_EQ(d.getNumKeys(), 0);
    EXPECT_EQ(d.getIntegerForKey("a"), 0);
}

// Passing true as the last argument inserts the key at its sorted place. Names are ordered by
// their digits first, compared as characters, so "k10" comes before "k9". Names without digits
// follow, with case ignored. "k9" is set twice and still appears once.
TEST(MyDictionary, SortedSettersKeepAlphaNumericalOrder) {
    MyDictionary d;
    for (const char* key : {"k9", "Zed", "k10", "abc", "k1", "k9"})
        d.setBoolForKey(key, true, true);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"k1", "k10", "k9", "abc", "Zed"}));
    // The answer is the index where the key would be inserted: "k2" falls between "k10" (1) and
    // "k9" (2), and "b" just before "Zed" (4).
    EXPECT_EQ(d.getIndexOfKeyWithClosestAlphaNumericalMatch("k2"), 2);
    EXPECT_EQ(d.getIndexOfKeyWithClosestAlphaNumericalMatch("b"), 4);
    // A key that sorts after all the others gives 0, not the number of keys.
    EXPECT_EQ(d.getIndexOfKeyWithClosestAlphaNumericalMatch("zz"), 0);
    d.setIntegerForKey("aaa", 1);
    // Without the flag the key is appended, even in a list that was sorted until then.
    EXPECT_EQ(d.getKey(5), "aaa");
}

TEST(MyDictionary, KeyListingAndRemoval) {
    MyDictionary d;
    d.setIntegerForKey("one", 1);
    d.setIntegerForKey("two", 2);
    d.setIntegerForKey("three", 3);
    EXPECT_EQ(d.getNumKeys(), 3);
    EXPECT_EQ(d.getKey(1), "two");
    // An index past the end gives an empty name.
    EXPECT_EQ(d.getKey(3), "");
    EXPECT_EQ(d.getIndexOfKey("three"), 2);
    // Absent keys give 0, which is also the index of the first key, so this result cannot show
    // whether a key exists. "One" is absent as well because names are compared with case.
    EXPECT_EQ(d.getIndexOfKey("absent"), 0);
    EXPECT_EQ(d.getIndexOfKey("One"), 0);
    // The unsigned argument selects removal by index. An index past the end, as further down, is
    // ignored.
    d.removeKey(1u);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"one", "three"}));
    d.removeKey(7u);
    EXPECT_EQ(d.getNumKeys(), 2);
    d.removeAllKeys();
    EXPECT_EQ(d.getNumKeys(), 0);
    EXPECT_TRUE(d.getAllKeys().empty());
}

TEST(MyDictionary, NavigationThroughNestedDicts) {
    MyDictionary d;
    d.setSubDictForKey("outer");
    d.setIntegerForKey("here", 1);
    ASSERT_TRUE(d.stepIntoSubDictWithKey("outer"));
    EXPECT_EQ(d.getNumKeys(), 0);
    // A lookup stays on the current level and does not search the parent.
    EXPECT_EQ(d.getIntegerForKey("here"), 0);
    d.setSubDictForKey("inner", true);
    ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
    d.setIntegerForKey("deep", 3);
    // Goes up one level, from "inner" to "outer", while stepBackToRootSubDict below returns from
    // any depth at once.
    d.stepOutOfSubDict();
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"inner"}));
    d.stepOutOfSubDict();
    EXPECT_EQ(d.getIntegerForKey("here"), 1);
    // Already at the root, so this has no effect and later lookups still work.
    d.stepOutOfSubDict();
    EXPECT_EQ(d.getIntegerForKey("here"), 1);
    ASSERT_TRUE(d.stepIntoSubDictWithKey("outer"));
    ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
    EXPECT_EQ(d.getIntegerForKey("deep"), 3);
    d.stepBackToRootSubDict();
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"outer", "here"}));
}

TEST(AlphaNumericallyLessThan, ComparesDigitsByCharacterThenTheRestWithoutCase) {
    struct Case {
        // With equal digits the letters after them decide: "a1x" sorts after "b1w" because of x
        // and w, although a comes before b. "1a2" and "b12" tie on the digits 12. A null first
        // name is accepted and sorts before "a".
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"k10", "k9", -1}, {"k9", "k10", 1},   {"abc", "k1", 1},     {"k1", "abc", -1},
        {"Abc", "abc", 0}, {"abc", "abd", -1}, {"k12", "k1", 1},     {"k1", "k12", -1},
        {"k1", "K1", 0},   {"a1x", "b1w", 1},  {"x1a", "y1B", -1},   {"1a2", "b12", 0},
        {"", "", 0},       {"", "a", -1},      {"k1", "k1.png", -1}, {nullptr, "a", -1},
    };
    for (const Case& c : cases) {
        int r = alphaNumericallyLessThan(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since the table fixes only the direction and not the
        // size.
        int sign = (r > 0) - (r < 0);
        EXPECT_EQ(sign, c.sign) << (c.a ? c.a : "null") << " vs " << c.b;
    }
    // The result is the difference of the first digits that differ, 1 and 9, which makes -8.
    EXPECT_EQ(alphaNumericallyLessThan("k10", "k9"), '1' - '9');
    // Digits are counted wherever they stand: 1 + 2 + 3 gives 6.
    EXPECT_EQ(ndigits("a1b22c333"), 6);
    EXPECT_EQ(ndigits(""), 0);
}

TEST(MyDictionary, StringHelpers) {
    // Blanks inside the text go as well, not only those at the ends.
    EXPECT_EQ(MyDictionary::cleanStringWhiteSpace(" a \t b\r\n"), "ab");
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b", {"a", "b"}}, {",a,", {"", "a", ""}}, {"", {""}},
        {"abc", {"abc"}},    {",,", {"", "", ""}},
    };
    for (const Case& c : cases) {
        // The entry already in the list shows that split appends and does not clear. Text with n
        // separators gives n + 1 pieces, so ",a," gives three and an empty text gives one empty
        // piece.
        std::vector<std::string> out{"kept"};
        MyDictionary::split(c.text, ',', out);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
    std::vector<std::string> pieces;
    // Text outside the braces is ignored, but nested braces are refused, as the last check shows.
    EXPECT_TRUE(MyDictionary::splitWithForm("x{1,2}y", pieces));
    EXPECT_EQ(pieces, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(MyDictionary::splitWithForm("{{1,2}}", pieces));
}

} // namespace
