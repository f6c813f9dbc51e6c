/*
 * Tests the UTF-8 decoder at two levels: DecodeUtf8At reads one sequence at a given position, and
 * DecodeUtf8 turns a whole text into code points.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every well-formed length decodes; every kind of bad sequence is refused at its first byte,
// so callers can step over it one byte at a time.
TEST(Utf8, DecodesWellFormedSequencesAndRefusesBadOnes) {
    // A length of 0 means refused. The code point is then not compared, so its 0 in the table is
    // only a filler.
    struct Case {
        const char* name;
        std::string bytes;
        size_t length;
        char32_t cp;
    };
    const std::vector<Case> cases = {
        {"ASCII", "A", 1, U'A'},
        {"two bytes", "\xC3\xA9", 2, U'\u00E9'},
        {"three bytes", "\xE2\x82\xAC", 3, U'\u20AC'},
        {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"last code point", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
        {"stray continuation byte", "\x80", 0, 0},
        {"not a lead byte", "\xFF", 0, 0},
        {"truncated", "\xE2\x82", 0, 0},
        {"continuation missing",
         "\xC3"
         "A",
         0, 0},
        {"overlong", "\xC0\xAF", 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
        {"encoded surrogate", "\xED\xA0\x80", 0, 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    };
    for (const Case& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(DecodeUtf8At(c.bytes, 0, cp), c.length) << c.name;
        if (c.length > 0) {
            EXPECT_EQ(cp, c.cp) << c.name;
        }
    }
}

TEST(Utf8, ATextKeepsItsGoodCodePointsAndDropsBadBytes) {
    std::u32string out;
    // FF, C0 and AF are dropped one by one, as are the two bytes of the cut-off sequence at the
    // end. The literal is split before the b because b is a hex digit and would be taken into the
    // escape.
    DecodeUtf8("a\xC3\xA9\xFF\xC0\xAF"
               "b\xE2\x82",
               out);
    EXPECT_EQ(out, U"a\u00E9b");
}

} // namespace
