#pragma once

#include "engine/audio/audio_backend.h"

// Plays nothing and keeps nothing: for runs nobody listens to (headless, muted, benchmarks).
// It only counts the effects asked for, which costs no memory however long the run.
class SilentAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
    void playEffect(int, const std::string&, bool, float, float, float) override { ++m_iEffects; }
    void pauseEffect(int) override {}
    void resumeEffect(int) override {}
    void stopEffect(int) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}

    int getEffectCount() const { return m_iEffects; }

private:
    int m_iEffects = 0;
};
