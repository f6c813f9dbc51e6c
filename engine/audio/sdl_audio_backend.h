#pragma once

#include "engine/audio/audio_backend.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Sound through SDL_mixer. The device is opened on the first call that needs it; when it
// cannot be opened (no sound card, no server) every call is a silent no-op for the rest of
// the run. SDL_mixer has no pitch shift, so pitch is accepted and not applied.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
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

    // True once the device is open; false before the first sound and when there is none.
    bool isDeviceOpen() const { return m_bOpen; }
    // The channel that plays effect `id`, -1 when it has finished or never played.
    int channelOfEffect(int id) const;

private:
    bool ensureDevice();
    Mix_Chunk* chunkFor(const std::string& path);

    bool m_bOpen = false;
    bool m_bUnavailable = false;
    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
    std::set<std::string, std::less<>> m_unloadable;
    std::vector<int> m_channelEffect; // effect id per mixer channel, 0 for none
    std::vector<float> m_channelGain;
    Mix_Music* m_music = nullptr;
    std::string m_musicPath;
    std::vector<uint8_t> m_musicData; // a packed asset's bytes while it is the music
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};
