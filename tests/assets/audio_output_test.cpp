/*
 * Checks the generated sound files through their decoded samples. Both tests read a clip with
 * ReadWav, hand it to ExpectPlayable for the format and loudness limits they share, then look at
 * how the clip ends: an effect must die away, a track must join up with its own start. A file that
 * cannot be read ends its test at once, so the names after it go unchecked.
 */
#include "app/resource_table.h"
#include "tests/assets/asset_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

struct Level {
    double m_fRms = 0;
    int m_iPeak = 0;
};

// The RMS is a fraction of full scale while the peak stays in sample units: a steady 16384 gives
// 0.5 and 16384.
Level Measure(const assets::Wav& w) {
    Level l;
    double sum = 0;
    for (int16_t s : w.m_samples) {
        sum += double(s) * s;
        // A sample of -32768 counts as 32768 here, which the clipping limit of 32767 then rejects.
        l.m_iPeak = std::max(l.m_iPeak, std::abs(int(s)));
    }
    l.m_fRms = std::sqrt(sum / w.m_samples.size()) / 32768.0;
    return l;
}

void ExpectPlayable(const std::string& file, const assets::Wav& w) {
    EXPECT_EQ(w.m_iRate, 44100) << file;
    EXPECT_EQ(w.m_iBits, 16) << file;
    EXPECT_GE(w.m_iChannels, 1) << file;
    Level l = Measure(w);
    EXPECT_GT(l.m_fRms, 0.02) << file << " is (nearly) silent";
    // Normalised below full scale: no sample clips.
    EXPECT_LT(l.m_iPeak, 32767) << file;
    EXPECT_GT(l.m_iPeak, 16000) << file << " is not normalised";
}

TEST(GeneratedAudio, EveryEffectIsAShortAudibleClipThatDoesNotClip) {
    for (const char* name : ResourceTable::SoundEffects()) {
        std::string file = ResourceTable::SoundFileName(name);
        assets::Wav w;
        ASSERT_EQ(assets::ReadWav(assets::PathOf(file), w), "");
        ExpectPlayable(file, w);
        EXPECT_LT(w.m_samples.size(), 44100u * 2) << file << " is too long for an effect";
        // Effects end in silence rather than with a click.
        EXPECT_LT(std::abs(int(w.m_samples.back())), 200) << file;
    }
}

TEST(GeneratedAudio, EveryMusicTrackLoopsWithoutAClick) {
    for (const char* name : ResourceTable::MusicTracks()) {
        std::string file = ResourceTable::MusicFileName(name, false);
        assets::Wav w;
        ASSERT_EQ(assets::ReadWav(assets::PathOf(file), w), "");
        ExpectPlayable(file, w);
        EXPECT_GT(w.m_samples.size(), 44100u * 8) << file << " is too short to loop";
        // The jump from the last sample back to the first must be no larger than what the
        // signal does between neighbours anyway.
        int typical = 0;
        // Measuring one step in 97 may miss the steepest, which only lowers `typical` and makes
        // the seam check stricter.
        for (size_t i = 1; i < w.m_samples.size(); i += 97)
            typical = std::max(typical, std::abs(w.m_samples[i] - w.m_samples[i - 1]));
        int seam = std::abs(w.m_samples.front() - w.m_samples.back());
        EXPECT_LE(seam, typical) << file;
        // A fixed cap as well, since a noisy track could have a large `typical`.
        EXPECT_LT(seam, 2000) << file;
    }
}

} // namespace
