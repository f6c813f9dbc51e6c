/*
 * Runs level text through LevelNotation and compares the outcome with exact strings. A builder
 * that records its calls receives the level, so a successful build is judged by the recorded text
 * and a failed one by a call count of zero plus the wording of the error. The catalogue check runs
 * on the game's own text and on a generated catalogue of 3 worlds with 21 levels each, altered in
 * one way per case. Reasons are compared in full, so rewording a message in the parser means
 * changing the tables here too.
 */
#include "game/play/level_builder.h"
#include "game/play/level_catalogue_text.h"
#include "game/play/level_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the calls a level makes; any call at all is "something was built".
class CountingBuilder : public LevelBuilder {
public:
    int calls = 0;
    std::string text; // the calls in the notation, for the cases that build

    void SetGroundLength(int blocks) override { Add("length " + std::to_string(blocks)); }
    void AddGroundHole(int block) override { Add("hole " + std::to_string(block)); }
    void CreateObstacle(int b, int x, int w, int h, int y) override {
        Add("O " + Join({b, x, w, h, y}));
    }
    void CreateStar(int b, int h) override { Add("S " + Join({b, h})); }
    void CreateSpeedChangeOfType(int b, int type) override { Add("V " + Join({b, type})); }
    void CreateForceField(int b, int x, int w, int y) override { Add("F " + Join({b, x, w, y})); }
    void CreateExitableForceField(int b, int x, int w, int y) override {
        Add("X " + Join({b, x, w, y}));
    }
    void CreateBouncePadUp(int b, int x, int y) override { Add("P " + Join({b, x, y})); }
    void CreateBouncePadDown(int b, int x, int y) override { Add("Pd " + Join({b, x, y})); }

private:
    static std::string Join(std::initializer_list<int> args) {
        std::string s;
        // The comma depends on s being empty, which holds only before the first number, so {10, 0,
        // 5} gives "10,0,5" with no comma at either end.
        for (int a : args)
            s += (s.empty() ? "" : ",") + std::to_string(a);
        return s;
    }
    // The overrides all end here, so the count and the text can't drift apart; two calls read as
    // "length 30; hole 5".
    void Add(const std::string& call) {
        ++calls;
        text += (text.empty() ? "" : "; ") + call;
    }
};

} // namespace

TEST(LevelNotation, ReadsEveryStatementOfTheNotation) {
    // Mixes the spellings the parser must accept: a comment after a statement, leading spaces, a
    // semicolon with or without spaces round it, a line break between statements, and a hole range
    // beside a single hole.
    const char* text = "# a comment\n"
                       "1-01: length 30 # the ground\n"
                       "  holes 5, 7-9 ;O 10,0,5,4,0; S 12; S 13^4\n"
                       "  U+ 14; U- 15; D+ 16; D- 17\n"
                       "  F 18,0,3,8; X 20,1,2,12;P 25,2,7\n"
                       "1-02: length 9\n";
    CountingBuilder b;
    LevelNotation::Error error;
    ASSERT_TRUE(LevelNotation::BuildLevel(text, 1, 1, &b, &error)) << error.what;
    // The range 7-9 arrives as three separate holes, S 12 without a height gets height 0, and U+,
    // U-, D+ and D- become the types 0 to 3. Nothing of level 1-02 may show up here.
    EXPECT_EQ(b.text, "length 30; hole 5; hole 7; hole 8; hole 9; O 10,0,5,4,0; S 12,0; "
                      "S 13,4; V 14,0; V 15,1; V 16,2; V 17,3; F 18,0,3,8; X 20,1,2,12; "
                      "P 25,2,7");
    // A fresh builder, because the text piles up over calls; the short result shows that the
    // statements of 1-01 were passed over without being built.
    CountingBuilder next;
    ASSERT_TRUE(LevelNotation::BuildLevel(text, 1, 2, &next, &error)) << error.what;
    EXPECT_EQ(next.text, "length 9");
}

// A fault anywhere in a level builds none of it, and the reason names the level, the line
// and what is wrong.
TEST(LevelNotation, AMalformedLevelBuildsNothingAndSaysWhy) {
    struct Case {
        const char* body;
        const char* reason;
    };
    // Where a valid length comes before the fault, a parser that called the builder while still
    // reading would be caught by the call count. Block 20 under length 20 fixes the upper bound:
    // blocks count from 0, so the ground ends before it.
    const Case cases[] = {
        {"S 3", "level 1-01: the level must begin with its length, not \"S\""},
        {"", "level 1-01: no length"},
        {"length 20; length 20", "level 1-01: a second length"},
        {"length 0", "level 1-01: length 0 is not a ground"},
        {"length 20; holes 4,3", "level 1-01: hole 3 does not come after hole 4"},
        {"length 20; holes 4-6,6", "level 1-01: hole 6 does not come after hole 6"},
        {"length 20; holes 9-7", "level 1-01: hole range 9-7 runs backwards"},
        {"length 20; holes 25", "level 1-01: hole at block 25 lies outside the ground (length 20)"},
        {"length 20; S 5; holes 8", "level 1-01: the holes must come before the placements"},
        {"length 20; holes 3; holes 8", "level 1-01: a second list of holes"},
        {"length 20\n  O 10,0,5,4", "level 1-01: \"O\" takes 5 numbers: O b,x,w,h,y"},
        {"length 20; F 10,0,5,4,0", "level 1-01: \"F\" takes 4 numbers: F b,x,w,y"},
        {"length 20; P 20,0,7", "level 1-01: P at block 20 lies outside the ground (length 20)"},
        {"length 20; S -1", "level 1-01: star at block -1 lies outside the ground (length 20)"},
        {"length 20; Q 10", "level 1-01: unknown placement \"Q\""},
        {"length 20; S 10 11", "level 1-01: unexpected \"1\" after a statement"},
        {"length 20; S x", "level 1-01: a number expected"},
        {"length 1234567", "level 1-01: number with more than 6 digits"},
        {"length 20; Obstacle 1", "level 1-01: unknown statement \"Obstacle\""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("# header\n1-01: ") + c.body + "\n2-01: length 5\n";
        CountingBuilder b;
        LevelNotation::Error error;
        EXPECT_FALSE(LevelNotation::BuildLevel(text.c_str(), 1, 1, &b, &error)) << c.body;
        EXPECT_EQ(b.calls, 0) << c.body;
        EXPECT_STREQ(error.what, c.reason) << c.body;
        EXPECT_GE(error.line, 2) << c.body;
    }
}

TEST(LevelNotation, AnswersFalseForALevelThatIsNotThere) {
    CountingBuilder b;
    LevelNotation::Error error;
    EXPECT_FALSE(LevelNotation::BuildLevel("1-01: length 5\n", 1, 2, &b, &error));
    EXPECT_STREQ(error.what, "level 1-02 is not in the catalogue");
    // Null text is answered with false as well. The builder is shared with the call above, so the
    // count of zero covers both.
    EXPECT_FALSE(LevelNotation::BuildLevel(nullptr, 1, 1, &b, &error));
    EXPECT_EQ(b.calls, 0);
}

TEST(LevelNotation, TheGamesCatalogueHoldsEveryLevelOnceAndWellFormed) {
    LevelNotation::Error error;
    EXPECT_TRUE(LevelNotation::CheckCatalogue(kLevelCatalogueText, &error))
        << "line " << error.line << ": " << error.what;
}

TEST(LevelNotation, CatalogueCheckFindsMissingDoubledAndStrayLevels) {
    std::string all;
    // Gives 63 lines from 1-01 to 3-21. The level is padded to two digits because the cases below
    // search for labels such as "1-05".
    for (int w = 1; w <= 3; ++w)
        for (int l = 1; l <= 21; ++l)
            all +=
                std::to_string(w) + "-" + (l < 10 ? "0" : "") + std::to_string(l) + ": length 5\n";
    struct Case {
        std::string text;
        const char* reason;
    };
    // An empty reason marks the intact catalogue. Cutting at 3-21 drops just that level, as it is
    // the last. The final case puts a faulty 1-05 in front, then 1-06 to 3-21, then 1-01 to 1-04,
    // so each label is still there once and the bad placement is the only fault.
    const Case cases[] = {
        {all, ""},
        {all.substr(0, all.find("3-21")), "level 3-21 is missing"},
        {all + "2-05: length 5\n", "level 2-05 is listed twice"},
        {all + "4-01: length 5\n", "label 4-01 names no level of the game"},
        {all + "1-22: length 5\n", "label 1-22 names no level of the game"},
        {"stray words\n" + all, "text before the first level: \"stray words\""},
        {"1-05: length 5; Z 1\n" + all.substr(all.find("1-06")) + all.substr(0, all.find("1-05")),
         "level 1-05: unknown placement \"Z\""},
    };
    for (const Case& c : cases) {
        LevelNotation::Error error;
        // The expected answer comes from the table: true exactly when the reason is empty, and the
        // error text must then be empty too.
        EXPECT_EQ(LevelNotation::CheckCatalogue(c.text.c_str(), &error), *c.reason == '\0')
            << c.reason;
        EXPECT_STREQ(error.what, c.reason);
    }
}
