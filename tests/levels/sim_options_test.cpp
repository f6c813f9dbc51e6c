/*
 * Feeds argument lists to SimOptions::Parse through a small helper and checks the fields it read
 * or the message it gave. Accepted lists cover a full set of arguments and the defaults; each
 * refused list must lead to a message of one line that names the argument at fault.
 */
#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// args is a copy, so the two leading words can be put in front without changing the caller's
// table; the 2 passed on equals the number of those words.
bool Parse(std::vector<const char*> args, SimOptions& options, std::string& error) {
    args.insert(args.begin(), {"zorblet-sim", "play"});
    return options.Parse(static_cast<int>(args.size()), args.data(), 2, error);
}
} // namespace

TEST(SimOptions, ReadsEveryArgument) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--level", "21", "--world", "3", "--inputs", "90:big,12:small,12:big",
                       "--trace", "t.jsonl", "--max-frames", "500"},
                      o, error))
        << error;
    EXPECT_EQ(o.world, 3);
    EXPECT_EQ(o.level, 21);
    EXPECT_EQ(o.traceFile, "t.jsonl");
    EXPECT_EQ(o.maxFrames, 500);
    // Sorted by frame; taps of one frame keep their order.
    ASSERT_EQ(o.inputs.size(), 3u);
    // 90:big,12:small,12:big must come out as 12 small, 12 big, 90 big; a sort that is not stable
    // could swap the two taps of frame 12.
    EXPECT_EQ(o.inputs[0].frame, 12);
    EXPECT_FALSE(o.inputs[0].big);
    EXPECT_EQ(o.inputs[1].frame, 12);
    EXPECT_TRUE(o.inputs[1].big);
    EXPECT_EQ(o.inputs[2].frame, 90);
}

TEST(SimOptions, DefaultsAndAnEmptySchedule) {
    SimOptions o;
    std::string error;
    // An empty --inputs is valid and means no taps, unlike an empty --trace, which is refused
    // below.
    ASSERT_TRUE(Parse({"--world", "1", "--level", "1", "--inputs", ""}, o, error)) << error;
    EXPECT_TRUE(o.inputs.empty());
    EXPECT_EQ(o.maxFrames, 20000);
    EXPECT_TRUE(o.traceFile.empty());
}

TEST(SimOptions, RejectsBadArgumentsNamingThem) {
    // Numbers must be plain digits within range: 1x and +1 are refused whole, and 99999999999 does
    // not fit a 32-bit int. A trailing comma or a missing value is an error too.
    struct Case {
        std::vector<const char*> args;
        const char* named;
    } cases[] = {
        {{"--level", "1"}, "--world"},
        {{"--world", "1"}, "--level"},
        {{"--world", "0", "--level", "1"}, "--world"},
        {{"--world", "1", "--level", "22"}, "--level"},
        {{"--world", "1x", "--level", "1"}, "--world"},
        {{"--world", "1", "--level", "+1"}, "--level"},
        {{"--world", "1", "--level", "1", "--inputs", "5"}, "--inputs"},
        {{"--world", "1", "--level", "1", "--inputs", "5:jump"}, "--inputs"},
        {{"--world", "1", "--level", "1", "--inputs", "5:small,"}, "--inputs"},
        {{"--world", "1", "--level", "1", "--inputs", "99999999999:small"}, "--inputs"},
        {{"--world", "1", "--level", "1", "--max-frames", "0"}, "--max-frames"},
        {{"--world", "1", "--level", "1", "--max-frames"}, "--max-frames"},
        {{"--world", "1", "--level", "1", "--trace", ""}, "--trace"},
        {{"--world", "1", "--level", "1", "--fast"}, "--fast"},
    };
    for (const Case& c : cases) {
        SimOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}
