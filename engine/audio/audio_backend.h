#pragma once

#include <string>

// What the AudioEngine asks of a sound output. Paths arrive resolved; effect ids are chosen by
// the AudioEngine so that the game sees the same ids whatever the backend does. A backend
// never fails the caller: a missing file or device simply plays nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // pitch 1 is unchanged, pan -1 left .. 1 right, gain 0..1 on top of the effects volume.
    virtual void playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};
