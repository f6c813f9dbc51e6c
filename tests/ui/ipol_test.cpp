/*
 * Checks keyframe interpolation by building short tracks whose results can be worked out by hand.
 * Compute turns a time into an elapsed position on the track, according to the scale, offset and
 * loop mode, then blends the two keys around it in the chosen mode; GetElapsed and GetValue read
 * back what the last call left. A fresh object blends linearly and repeats, so tests that need
 * something else set it before computing. The later tests cover the key storage: growth, deletion,
 * reset and cloning.
 */
#include "ui/ipol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// A time to compute at and the value expected there.
struct Sample {
    float time;
    float value;
};

// Keys (0, 0), (1, 10), (2, 4), (4, 8) of one component: uneven spacing, a rise and a fall.
void AddWaveKeys(Ipol& ipol) {
    ipol.AddKey1f(0.0f, 0.0f);
    ipol.AddKey1f(1.0f, 10.0f);
    ipol.AddKey1f(2.0f, 4.0f);
    ipol.AddKey1f(4.0f, 8.0f);
}

// The samples stop short of time 4 because the default loop mode repeats, which would wrap the
// last key round to the start. The spline's numbers follow from the midpoint of a segment being
// the mean of its keys plus (m0 − m1)/8. At 3, between (2, 4) and (4, 8), m0 = (8 − 10)·2/2 = −2
// and m1 = (8 − 4)/2 = 2, giving 6 − 4/8 = 5.5. A missing neighbour takes the value of the end key
// itself.
TEST(Ipol, EachModeAtAndBetweenTheKeys) {
    struct Case {
        const char* name;
        int mode;
        std::initializer_list<Sample> samples;
    } cases[] = {
        {"hold", Ipol::EMode_Hold, {{0, 0}, {0.5f, 0}, {1, 10}, {1.5f, 10}, {2, 4}, {3.5f, 4}}},
        {"linear", Ipol::EMode_Linear, {{0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 7}, {2, 4}, {3, 6}}},
        // (2h³ − 3h² + 1)·y0 + (3h² − 2h³)·y1; at h = ¼ the weights are 27/32 and 5/32.
        {"smooth",
         Ipol::EMode_Smooth,
         {{0, 0}, {0.25f, 1.5625f}, {0.5f, 5}, {1, 10}, {2, 4}, {2.5f, 4.625f}, {3, 6}}},
        // Hermite with tangents (y1 − yp)·A/2w and (yn − y0)·B/2A, ends mirrored.
        {"spline",
         Ipol::EMode_Spline,
         {{0, 0}, {0.5f, 5.375f}, {1, 10}, {1.5f, 7.5f}, {2, 4}, {3, 5.5f}}},
    };
    for (const Case& c : cases) {
        Ipol ipol;
        AddWaveKeys(ipol);
        ipol.SetMode(c.mode);
        for (const Sample& s : c.samples) {
            ASSERT_TRUE(ipol.Compute(s.time)) << c.name;
            EXPECT_FLOAT_EQ(ipol.GetValue(0), s.value) << c.name << " at " << s.time;
        }
    }
}

// Time 0.5 of 2 is a quarter of the way, so the second component, for example, is 10 − 0.25·10 =
// 7.5. The fourth is equal in both keys and must not drift.
TEST(Ipol, LinearBlendsAllFourComponents) {
    Ipol ipol;
    ipol.AddKey4f(0.0f, 0.0f, 10.0f, -4.0f, 1.0f);
    ipol.AddKey4f(2.0f, 2.0f, 0.0f, 4.0f, 1.0f);
    EXPECT_EQ(ipol.GetDimension(), 4);
    ASSERT_TRUE(ipol.Compute(0.5f));
    const float expected[4] = {0.5f, 7.5f, -2.0f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(ipol.GetValue(i), expected[i]) << "component " << i;
}

// The variable half is the whole turn of π/2, and a quaternion stores the sine and cosine of half
// its angle, hence the further 0.5 factors. At time 1 the angle is π/4 and z must be sin(π/8) ≈
// 0.383; a plain linear blend would give about 0.354, well outside the tolerance.
TEST(Ipol, QuaternionModeSlerpsKeysStoredAsXyzw) {
    const float half = 0.5f * 3.14159265f;
    Ipol ipol;
    ipol.SetMode(Ipol::EMode_Quaternion);
    // A quarter turn about z over two time units.
    ipol.AddKey4f(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    ipol.AddKey4f(2.0f, 0.0f, 0.0f, std::sin(0.5f * half), std::cos(0.5f * half));
    struct Case {
        float time, angle;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.25f * half}, {1.0f, 0.5f * half}, {1.5f, 0.75f * half}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ipol.Compute(c.time));
        EXPECT_NEAR(ipol.GetValue(0), 0.0f, 1e-6f);
        EXPECT_NEAR(ipol.GetValue(1), 0.0f, 1e-6f);
        EXPECT_NEAR(ipol.GetValue(2), std::sin(0.5f * c.angle), 1e-6f) << c.time;
        EXPECT_NEAR(ipol.GetValue(3), std::cos(0.5f * c.angle), 1e-6f) << c.time;
    }
}

// The track lasts 2 and rises from 0 to 10, so each expected value is five times its elapsed time.
// Repeating takes −0.5 to 2 − 0.5 = 1.5. Going back and forth, 2.5 is 0.5 into the second period,
// so it is at 2 − 0.5 = 1.5 and running backwards. Clamping stops 0.0001 before the end, hence
// 1.9999 and 9.9995.
TEST(Ipol, LoopModes) {
    struct Case {
        const char* name;
        int loopMode;
        float time, elapsed, value;
        bool backwards;
    } cases[] = {
        {"repeat", Ipol::ELoopMode_Repeat, 1.0f, 1.0f, 5.0f, false},
        {"repeat", Ipol::ELoopMode_Repeat, 3.0f, 1.0f, 5.0f, false},
        {"repeat restarts at the end", Ipol::ELoopMode_Repeat, 2.0f, 0.0f, 0.0f, false},
        {"repeat", Ipol::ELoopMode_Repeat, 4.5f, 0.5f, 2.5f, false},
        {"repeat before zero", Ipol::ELoopMode_Repeat, -0.5f, 1.5f, 7.5f, false},
        {"back and forth", Ipol::ELoopMode_BackAndForth, 1.0f, 1.0f, 5.0f, false},
        {"back and forth", Ipol::ELoopMode_BackAndForth, 2.5f, 1.5f, 7.5f, true},
        {"back and forth", Ipol::ELoopMode_BackAndForth, 3.0f, 1.0f, 5.0f, true},
        {"back and forth", Ipol::ELoopMode_BackAndForth, 5.0f, 1.0f, 5.0f, false},
        {"back and forth after an odd period", Ipol::ELoopMode_BackAndForth, 2.0f, 0.0f, 0.0f,
         false},
        {"back and forth after an even period", Ipol::ELoopMode_BackAndForth, 4.0f, 1.9999f,
         9.9995f, true},
        {"clamped past the end", 0, 5.0f, 1.9999f, 9.9995f, false},
        {"clamped before the start", 0, -1.0f, 0.0f, 0.0f, false},
        {"any other mode clamps too", 7, 1.0f, 1.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        Ipol ipol;
        ipol.AddKey1f(0.0f, 0.0f);
        ipol.AddKey1f(2.0f, 10.0f);
        ipol.SetLoopMode(c.loopMode);
        ASSERT_TRUE(ipol.Compute(c.time)) << c.name;
        EXPECT_NEAR(ipol.GetElapsed(), c.elapsed, 1e-6f) << c.name << " at " << c.time;
        EXPECT_NEAR(ipol.GetValue(0), c.value, 1e-5f) << c.name << " at " << c.time;
        EXPECT_EQ(ipol.IsRunningBackwards(), c.backwards) << c.name << " at " << c.time;
    }
}

// Offsets outside 0 to 1 are ignored, not clamped: after 1.5 the offset is still 0, where clamping
// would have left 1. An accepted offset is a fraction of the period, so 0.5 of 2 starts the track
// at 1.
TEST(Ipol, TimeOffsetAndScale) {
    Ipol ipol;
    ipol.AddKey1f(0.0f, 0.0f);
    ipol.AddKey1f(2.0f, 10.0f);
    ipol.SetTimeOffset(1.5f);
    EXPECT_EQ(ipol.GetTimeOffset(), 0.0f);
    ipol.SetTimeOffset(-0.1f);
    EXPECT_EQ(ipol.GetTimeOffset(), 0.0f);
    ipol.SetTimeOffset(0.5f);
    ASSERT_TRUE(ipol.Compute(0.0f));
    EXPECT_FLOAT_EQ(ipol.GetElapsed(), 1.0f);
    EXPECT_FLOAT_EQ(ipol.GetValue(0), 5.0f);

    ipol.SetTimeOffset(0.0f);
    // A scale of 2 stretches the track to a period of 4. Time 1 then reads the keys at 0.5, giving
    // 2.5, and time 5 wraps to 1 and gives the same.
    ipol.SetTimeScale(2.0f);
    ASSERT_TRUE(ipol.Compute(1.0f));
    EXPECT_FLOAT_EQ(ipol.GetValue(0), 2.5f);
    ASSERT_TRUE(ipol.Compute(5.0f));
    EXPECT_FLOAT_EQ(ipol.GetValue(0), 2.5f);
}

// The return value doesn't say whether anything was blended: apart from the track whose first key
// lies after zero, these cases return true and still leave the value at 0. That track fails at
// each time tried, even at 1.5, which lies between its keys.
TEST(Ipol, ComputeLeavesTheValuesWhenThereIsNothingToBlend) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<float, float>> keys;
        float scale;
        bool result;
    } cases[] = {
        {"no keys", {}, 1.0f, true},
        {"one key", {{0.0f, 3.0f}}, 1.0f, true},
        {"first key after zero", {{1.0f, 3.0f}, {2.0f, 4.0f}}, 1.0f, false},
        {"all keys at zero", {{0.0f, 3.0f}, {0.0f, 4.0f}, {0.0f, 5.0f}}, 1.0f, true},
        {"scale zero", {{0.0f, 3.0f}, {2.0f, 4.0f}}, 0.0f, true},
        {"negative scale", {{0.0f, 3.0f}, {2.0f, 4.0f}}, -1.0f, true},
    };
    for (const Case& c : cases) {
        Ipol ipol;
        for (auto [time, value] : c.keys)
            ipol.AddKey1f(time, value);
        ipol.SetTimeScale(c.scale);
        for (float t : {0.0f, 0.5f, 1.5f, 3.0f}) {
            EXPECT_EQ(ipol.Compute(t), c.result) << c.name;
            EXPECT_EQ(ipol.GetValue(0), 0.0f) << c.name;
            // A zero scale or a zero-length track must not leak an infinity or NaN into the
            // elapsed time.
            EXPECT_TRUE(std::isfinite(ipol.GetElapsed())) << c.name;
        }
    }
}

// ComputeElapsedTime is called directly, without keys. Given zero or negative second and third
// arguments, both looping modes must hand the time back unchanged.
TEST(Ipol, ZeroPeriodIsNotDividedBy) {
    for (int loopMode : {Ipol::ELoopMode_Repeat, Ipol::ELoopMode_BackAndForth}) {
        Ipol ipol;
        ipol.SetLoopMode(loopMode);
        ipol.ComputeElapsedTime(5.0f, 0.0f, 0.0f);
        EXPECT_EQ(ipol.GetElapsed(), 5.0f);
        ipol.ComputeElapsedTime(5.0f, -2.0f, -1.0f);
        EXPECT_EQ(ipol.GetElapsed(), 5.0f);
    }
}

// At 4096 the 0.0001 step back from the end rounds away in float precision.
TEST(Ipol, LongAnimationsStayOnTheirLastSegment) {
    // Floats just below 4096 are about 0.000244 apart, so 4096 − 0.0001 rounds back to 4096 and
    // the elapsed time can equal the last key's time. The segment search must still settle on the
    // last segment then. On the way back, 5120 is 1024 past the end, which puts it at 3072 / 4096
    // = 0.75.
    struct Case {
        const char* name;
        int loopMode;
        float time, value;
    } cases[] = {
        {"repeat, middle of the second cycle", Ipol::ELoopMode_Repeat, 6144.0f, 0.5f},
        {"repeat, just before the end", Ipol::ELoopMode_Repeat, 4095.5f, 4095.5f / 4096.0f},
        {"clamped far past the end", 0, 5000.0f, 1.0f},
        {"clamped exactly at the end", 0, 4096.0f, 1.0f},
        {"back and forth at an even period", Ipol::ELoopMode_BackAndForth, 8192.0f, 1.0f},
        {"back and forth on the way back", Ipol::ELoopMode_BackAndForth, 5120.0f, 0.75f},
    };
    for (const Case& c : cases) {
        Ipol ipol;
        ipol.AddKey1f(0.0f, 0.0f);
        ipol.AddKey1f(4096.0f, 1.0f);
        ipol.SetLoopMode(c.loopMode);
        ASSERT_TRUE(ipol.Compute(c.time)) << c.name;
        EXPECT_FLOAT_EQ(ipol.GetValue(0), c.value) << c.name;
    }
    // The same end case with a spline, whose last segment has no key after it to take a tangent
    // from. It must land exactly on the last value.
    Ipol spline;
    spline.SetMode(Ipol::EMode_Spline);
    spline.SetLoopMode(0);
    spline.AddKey1f(0.0f, 0.0f);
    spline.AddKey1f(2048.0f, 1.0f);
    spline.AddKey1f(4096.0f, 3.0f);
    ASSERT_TRUE(spline.Compute(9999.0f));
    EXPECT_FLOAT_EQ(spline.GetValue(0), 3.0f);
}

// Two keys at time 1 make a jump from 10 to 20, and a tangent that divided by their zero spacing
// would not be finite. At 1.5 the midpoint is 25 + (0 − 5)/8 = 24.375. At exactly 1 the later of
// the two keys wins.
TEST(Ipol, SplineWithCoincidingKeyTimesHasFlatTangents) {
    Ipol ipol;
    ipol.SetMode(Ipol::EMode_Spline);
    ipol.SetLoopMode(0);
    ipol.AddKey1f(0.0f, 0.0f);
    ipol.AddKey1f(1.0f, 10.0f);
    ipol.AddKey1f(1.0f, 20.0f);
    ipol.AddKey1f(2.0f, 30.0f);
    struct Case {
        float time, value;
    } cases[] = {
        // Segment (1, 20)–(2, 30): no spacing before it, so m0 = 0; m1 = (30 − 20)/2.
        {1.5f, 24.375f},
        {1.0f, 20.0f},
        // Segment (0, 0)–(1, 10): its right neighbour (1, 20) sits at zero spacing, B = 0.
        {0.5f, 5.0f + 0.125f * 5.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ipol.Compute(c.time));
        EXPECT_TRUE(std::isfinite(ipol.GetValue(0)));
        EXPECT_FLOAT_EQ(ipol.GetValue(0), c.value) << "at " << c.time;
    }
}

// The first key allocates room for 8, so the ninth is the one that doubles it to 16. Each key
// keeps the dimension it was added with, and its unused components read 0, while the whole track
// reports 3 after the wider keys.
TEST(Ipol, KeyStorageGrowsByDoubling) {
    Ipol ipol;
    ipol.AddKey2f(0.0f, 1.0f, 2.0f);
    EXPECT_EQ(ipol.GetCapacity(), 8);
    for (int i = 1; i < 9; ++i)
        ipol.AddKey3f(static_cast<float>(i), 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(ipol.GetCount(), 9);
    EXPECT_EQ(ipol.GetCapacity(), 16);
    EXPECT_EQ(ipol.GetDimension(), 3);
    EXPECT_EQ(ipol.GetKeys()[0].dimension, 2);
    EXPECT_EQ(ipol.GetKeys()[0].values[1], 2.0f);
    EXPECT_EQ(ipol.GetKeys()[0].values[2], 0.0f);

    // BeginKeys drops the nine old keys and makes exactly three blank records. They have dimension
    // 0 even though the track is given 2, since nothing has been stored in them yet.
    ipol.BeginKeys(3, 2);
    EXPECT_EQ(ipol.GetCount(), 3);
    EXPECT_EQ(ipol.GetCapacity(), 3);
    EXPECT_EQ(ipol.GetDimension(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ipol.GetKeys()[i].dimension, 0);
        EXPECT_EQ(ipol.GetKeys()[i].values[0], 0.0f);
    }
    // GetKey appends a blank record and returns it for filling in. The three records were full, so
    // this also doubles the capacity from 3 to 6.
    Ipol::Key* key = ipol.GetKey();
    EXPECT_EQ(ipol.GetCapacity(), 6);
    EXPECT_EQ(key, &ipol.GetKeys()[3]);
    EXPECT_EQ(key->time, 0.0f);
}

TEST(Ipol, DeleteKey) {
    Ipol ipol;
    ipol.AddKey1f(0.0f, 0.0f);
    ipol.AddKey1f(1.0f, 10.0f);
    ipol.AddKey1f(2.0f, 20.0f);
    // Indices below zero or at the count are ignored.
    ipol.DeleteKey(-1);
    ipol.DeleteKey(3);
    ASSERT_EQ(ipol.GetCount(), 3);
    // Deleting the first key moves the next one to time 0 with its value kept, so the track still
    // begins at zero, without which Compute would fail. Later keys stay where they are: the last
    // remains at 2.
    ipol.DeleteKey(0);
    ASSERT_EQ(ipol.GetCount(), 2);
    EXPECT_EQ(ipol.GetKeys()[0].time, 0.0f);
    EXPECT_EQ(ipol.GetKeys()[0].values[0], 10.0f);
    EXPECT_EQ(ipol.GetKeys()[1].time, 2.0f);
    ipol.DeleteKey(1);
    ASSERT_EQ(ipol.GetCount(), 1);

    // The last key goes through Destroy, which resets the modes and scale.
    ipol.SetMode(Ipol::EMode_Spline);
    ipol.SetLoopMode(0);
    ipol.SetTimeScale(3.0f);
    ipol.SetTimeOffset(0.25f);
    ipol.DeleteKey(0);
    EXPECT_EQ(ipol.GetCount(), 0);
    EXPECT_EQ(ipol.GetCapacity(), 0);
    EXPECT_EQ(ipol.GetKeys(), nullptr);
    EXPECT_EQ(ipol.GetMode(), Ipol::EMode_Linear);
    EXPECT_EQ(ipol.GetLoopMode(), Ipol::ELoopMode_Repeat);
    EXPECT_EQ(ipol.GetTimeScale(), 1.0f);
    // The offset is not among the settings that are reset, so it outlives the keys.
    EXPECT_EQ(ipol.GetTimeOffset(), 0.25f);
    EXPECT_EQ(ipol.GetDimension(), 1);
}

// The target starts with two keys of its own, which must be replaced and not added to. Its final
// count is two as well, so the dimensions and values are what show that the keys are the source's.
TEST(Ipol, CloneCopiesKeysAndSettingsButNotTheOffset) {
    Ipol source;
    source.BeginKeys(1, 0);
    source.AddKey1f(0.0f, 1.0f);
    source.AddKey4f(2.0f, 1.0f, 2.0f, 3.0f, 4.0f);
    source.SetMode(Ipol::EMode_Smooth);
    source.SetLoopMode(Ipol::ELoopMode_BackAndForth);
    source.SetTimeScale(0.5f);
    source.SetTimeOffset(0.75f);

    Ipol target;
    target.AddKey1f(0.0f, 9.0f);
    target.AddKey1f(5.0f, 9.0f);
    ASSERT_TRUE(source.Clone(&target));
    // The record made by BeginKeys has no dimension and is left behind.
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetKeys()[0].dimension, 1);
    EXPECT_EQ(target.GetKeys()[1].dimension, 4);
    EXPECT_EQ(target.GetKeys()[1].values[3], 4.0f);
    EXPECT_EQ(target.GetMode(), Ipol::EMode_Smooth);
    EXPECT_EQ(target.GetLoopMode(), Ipol::ELoopMode_BackAndForth);
    EXPECT_EQ(target.GetTimeScale(), 0.5f);
    EXPECT_EQ(target.GetTimeOffset(), 0.0f);

    // Cloning onto itself succeeds and keeps all three records, including the blank one that a
    // real copy would drop. A null target is refused.
    EXPECT_TRUE(source.Clone(&source));
    EXPECT_EQ(source.GetCount(), 3);
    EXPECT_FALSE(source.Clone(nullptr));
}

} // namespace
