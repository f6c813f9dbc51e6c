/*
 * Checks AudioEngine through a recording backend that keeps a list of the calls it gets, and then
 * the SDL backend, both by itself and behind the engine. The fixture writes a short WAV into a
 * temporary folder, makes that folder the search path and gives a new engine a new recording
 * backend. The engine owns that backend, and the tests look into it through a raw pointer that is
 * good only while the backend stays installed. Recorded calls are read by index, so adding or
 * moving an engine call in a test shifts the numbers checked after it.
 */
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/system/file_utils.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using Op = RecordingAudioBackend::Op;

namespace {

// Writes a mono 16-bit WAV of `seconds` of a quiet tone.
void writeWav(const fs::path& path, double seconds) {
    // The sizes follow from the duration: 0.1 seconds gives 2205 samples and 4410 data bytes, 5.0
    // seconds gives 110250 samples and 220500 bytes.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, which matches the little-endian
    // fields of a WAV on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk with
    // its header and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte format body: PCM, one channel, the rate, 44100 bytes per second, 2 bytes per
    // frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sine goes through int16_t first, because converting a negative double straight to an
    // unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(800 * std::sin(i * 0.05))));
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("audio");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with the two
        // pointers below still null.
        ASSERT_FALSE(m_dir.empty());
        writeWav(m_dir / "jump_small.wav", 0.1);
        // Singletons outlive a test, so both are dropped first and nothing set by an earlier test
        // carries over.
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({m_dir.string()});
        AudioEngine::destroyInstance();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_rec = backend.get();
        m_audio = AudioEngine::getInstance();
        m_audio->setBackend(std::move(backend));
        // Installing a backend already sends it the two current volumes; clearing them makes index
        // 0 the test's own first call.
        m_rec->clearCalls();
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        FileUtils::destroyInstance();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
    AudioEngine* m_audio = nullptr;
    RecordingAudioBackend* m_rec = nullptr;
};

TEST_F(AudioEngineTest, EffectsGetFreshIdsAndResolvedPaths) {
    int a = m_audio->playEffect("jump_small.wav", false, 1.5f, -0.5f, 0.25f);
    int b = m_audio->playEffect("missing.wav", true);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    ASSERT_EQ(m_rec->getCalls().size(), 2u);
    const auto& first = m_rec->getCalls()[0];
    EXPECT_EQ(first.op, Op::PlayEffect);
    EXPECT_EQ(first.id, a);
    EXPECT_EQ(first.path, (m_dir / "jump_small.wav").string());
    EXPECT_FALSE(first.flag);
    EXPECT_EQ(first.pitch, 1.5f);
    EXPECT_EQ(first.pan, -0.5f);
    EXPECT_EQ(first.gain, 0.25f);
    const auto& second = m_rec->getCalls()[1];
    EXPECT_EQ(second.path, "missing.wav") << "an unresolved name is handed on as it stands";
    EXPECT_TRUE(second.flag);

    // The two plays hold indices 0 and 1, so the pause is call 2, the stop call 4 and the unload
    // call 6 in the checks below.
    m_audio->pauseEffect(a);
    m_audio->resumeEffect(a);
    m_audio->stopEffect(b);
    m_audio->preloadEffect("jump_small.wav");
    m_audio->unloadEffect("jump_small.wav");
    m_audio->pauseAllEffects();
    m_audio->resumeAllEffects();
    m_audio->stopAllEffects();
    const Op expected[] = {Op::PlayEffect,    Op::PlayEffect,      Op::PauseEffect,
                           Op::ResumeEffect,  Op::StopEffect,      Op::PreloadEffect,
                           Op::UnloadEffect,  Op::PauseAllEffects, Op::ResumeAllEffects,
                           Op::StopAllEffects};
    // Fatal, so that the loop never indexes past the end of a shorter list.
    ASSERT_EQ(m_rec->getCalls().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(m_rec->getCalls()[i].op, expected[i]) << i;
    EXPECT_EQ(m_rec->getCalls()[2].id, a);
    EXPECT_EQ(m_rec->getCalls()[4].id, b);
    EXPECT_EQ(m_rec->getCalls()[6].path, (m_dir / "jump_small.wav").string());
}

TEST_F(AudioEngineTest, OutOfRangeArgumentsAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One input is used for every argument, and each column holds what must come out: volumes and
    // gain stay within 0 to 1, pan within -1 to 1, and a pitch that is zero, negative or NaN
    // becomes 1. So -1 gives volume 0, pan -1 and pitch 1, while 2 gives 1, 1 and an unchanged
    // pitch of 2.
    struct Case {
        float in, volume, pan, pitch;
    } cases[] = {
        {0.4f, 0.4f, 0.4f, 0.4f}, {-1.0f, 0.0f, -1.0f, 1.0f}, {2.0f, 1.0f, 1.0f, 2.0f},
        {nan, 0.0f, 0.0f, 1.0f},  {0.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Starting each round empty keeps the music volume at index 0, the effects volume at 1 and
        // the play at 2.
        m_rec->clearCalls();
        m_audio->setBackgroundMusicVolume(c.in);
        m_audio->setEffectsVolume(c.in);
        m_audio->playEffect("x.wav", false, c.in, c.in, c.in);
        EXPECT_EQ(m_audio->getBackgroundMusicVolume(), c.volume) << c.in;
        EXPECT_EQ(m_audio->getEffectsVolume(), c.volume) << c.in;
        ASSERT_EQ(m_rec->getCalls().size(), 3u);
        EXPECT_EQ(m_rec->getCalls()[0].volume, c.volume) << c.in;
        EXPECT_EQ(m_rec->getCalls()[1].volume, c.volume) << c.in;
        EXPECT_EQ(m_rec->getCalls()[2].pan, c.pan) << c.in;
        EXPECT_EQ(m_rec->getCalls()[2].pitch, c.pitch) << c.in;
        EXPECT_EQ(m_rec->getCalls()[2].gain, c.volume) << c.in;
    }
}

TEST_F(AudioEngineTest, MusicStateFollowsTheCalls) {
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    m_audio->playBackgroundMusic("music_menu.wav", true);
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    m_audio->pauseBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_rec->isMusicPaused());
    m_audio->resumeBackgroundMusic();
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    m_audio->stopBackgroundMusic(true);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    m_audio->resumeBackgroundMusic(); // nothing to resume
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(m_rec->getPlayedMusic(), std::vector<std::string>{"music_menu.wav"});
    // Play, pause and resume are calls 0 to 2, which makes the stop call 3.
    EXPECT_TRUE(m_rec->getCalls()[3].flag) << "releaseData recorded";
}

TEST_F(AudioEngineTest, ANewBackendGetsTheCurrentVolumes) {
    m_audio->setBackgroundMusicVolume(0.4f);
    m_audio->setEffectsVolume(0.7f);
    auto backend = std::make_unique<RecordingAudioBackend>();
    auto* rec = backend.get();
    // The engine lets go of the fixture's backend here, so m_rec must not be used from this point
    // on.
    m_audio->setBackend(std::move(backend));
    ASSERT_EQ(rec->getCalls().size(), 2u);
    EXPECT_EQ(rec->getCalls()[0].volume, 0.4f);
    EXPECT_EQ(rec->getCalls()[1].volume, 0.7f);
    m_audio->setBackend(nullptr); // silent, and still answers
    EXPECT_GT(m_audio->playEffect("jump_small.wav"), 0);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
}

// Selects SDL's audio driver through the environment for one scope. It has to exist before the
// device is first opened, since SDL reads the variable when its audio starts.
class ScopedDriver {
public:
    explicit ScopedDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
    ~ScopedDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioEngineTest, SdlBackendPlaysOnADeviceOpenedOnFirstUse) {
    // SDL's dummy driver needs no sound hardware, so the test also runs on a machine without any.
    ScopedDriver driver("dummy");
    SdlAudioBackend sdl;
    EXPECT_FALSE(sdl.isDeviceOpen());
    sdl.setEffectsVolume(0.5f);
    EXPECT_FALSE(sdl.isDeviceOpen()) << "a volume change alone must not open the device";
    std::string wav = (m_dir / "jump_small.wav").string();
    std::string longWav = (m_dir / "long.wav").string();
    // Long, and looped where it is played, so that no sound ends by itself before its channel or
    // state is checked.
    writeWav(longWav, 5.0);

    sdl.playEffect(7, longWav, true, 1.0f, 0.5f, 1.0f);
    ASSERT_TRUE(sdl.isDeviceOpen());
    EXPECT_GE(sdl.channelOfEffect(7), 0);
    // A file that cannot be loaded takes no channel, and the lookup answers -1 just as it does for
    // a stopped effect.
    sdl.playEffect(8, (m_dir / "missing.wav").string(), false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(sdl.channelOfEffect(8), -1);
    sdl.stopEffect(7);
    EXPECT_EQ(sdl.channelOfEffect(7), -1);

    sdl.playEffect(9, longWav, true, 1.0f, 0.0f, 1.0f);
    sdl.unloadEffect(longWav); // halts the channel before freeing its sound
    EXPECT_EQ(sdl.channelOfEffect(9), -1);

    sdl.playMusic(longWav, true);
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.pauseMusic();
    EXPECT_FALSE(sdl.isMusicPlaying());
    sdl.resumeMusic();
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.stopMusic(true);
    EXPECT_FALSE(sdl.isMusicPlaying());
    sdl.playMusic((m_dir / "missing.wav").string(), true);
    EXPECT_FALSE(sdl.isMusicPlaying());
    sdl.preloadEffect(wav);
}

TEST_F(AudioEngineTest, SdlBackendWithoutADeviceStaysSilent) {
    // No SDL driver has this name, so opening the device fails even where sound hardware is
    // present.
    ScopedDriver driver("no-such-driver");
    auto backend = std::make_unique<SdlAudioBackend>();
    auto* sdl = backend.get();
    m_audio->setBackend(std::move(backend));
    m_audio->playBackgroundMusic("jump_small.wav");
    // The file exists and the engine still hands out an id; only the channel lookup shows that
    // nothing is playing.
    int id = m_audio->playEffect("jump_small.wav");
    EXPECT_GT(id, 0);
    EXPECT_FALSE(sdl->isDeviceOpen());
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(sdl->channelOfEffect(id), -1);
    // These calls have no expectations of their own: they pass by returning normally with no
    // device open.
    m_audio->pauseAllEffects();
    m_audio->stopEffect(id);
    m_audio->unloadEffect("jump_small.wav");
    m_audio->stopBackgroundMusic(true);
}

} // namespace
