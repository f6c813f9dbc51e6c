#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class AudioBackend;

// One music track and any number of sound effects. Names are resolved through FileUtils
// (a name that resolves to nothing is handed on as it stands and plays nothing). Nothing
// here reports an error to the game.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Drops the instance and its backend (tests, shutdown).
    static void destroyInstance();

    // Replaces the backend; null installs a silent one. The default is SDL_mixer.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }

    void playBackgroundMusic(std::string_view path, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // Answers the new effect's id (1, 2, 3, ...), also when nothing can be heard.
    int playEffect(std::string_view path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    AudioEngine();
    const std::string& resolve(std::string_view path);

    std::unique_ptr<AudioBackend> m_backend;
    // Names already found, so a sound played during play costs no lookup or allocation.
    std::map<std::string, std::string, std::less<>> m_resolved;
    std::string m_unresolved;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    int m_nextEffectId = 1;
};
