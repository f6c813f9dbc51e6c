#pragma once

#include "engine/audio/audio_backend.h"

#include <string>
#include <vector>

// Plays nothing and records every call, in order, for tests. It keeps the music state the
// calls imply (playing, paused, stopped) so the game's queries answer as with real sound.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Op {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
        PlayEffect,
        PauseEffect,
        ResumeEffect,
        StopEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        PreloadEffect,
        UnloadEffect,
        SetEffectsVolume,
    };
    struct Call {
        Op op;
        std::string path;    // PlayMusic, PlayEffect, PreloadEffect, UnloadEffect
        int id = 0;          // effect calls
        bool flag = false;   // loop (plays), releaseData (StopMusic)
        float pitch = 1.0f;  // PlayEffect
        float pan = 0.0f;    // PlayEffect
        float gain = 1.0f;   // PlayEffect
        float volume = 0.0f; // SetMusicVolume, SetEffectsVolume
    };

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_bMusicLoaded && !m_bMusicPaused; }
    void setMusicVolume(float volume) override;

    void playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    const std::vector<Call>& getCalls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // The paths of every effect / music track played so far, in order.
    std::vector<std::string> getPlayedEffects() const;
    std::vector<std::string> getPlayedMusic() const;
    // The track now playing or paused ("" when stopped).
    const std::string& getCurrentMusic() const { return m_currentMusic; }
    bool isMusicPaused() const { return m_bMusicLoaded && m_bMusicPaused; }
    // As if a track played without looping had reached its end.
    void finishMusic();

private:
    Call& record(Op op);

    std::vector<Call> m_calls;
    std::string m_currentMusic;
    bool m_bMusicLoaded = false;
    bool m_bMusicPaused = false;
};
