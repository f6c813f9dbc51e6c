/*
 * Passes music and effect requests from the game to a replaceable backend. File names are resolved
 * and cached on the way, and volumes, pan, pitch and gain are brought into range. The engine keeps
 * the volumes and the effect id counter itself, so they survive a change of backend.
 */
#include "engine/audio/audio_engine.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/system/file_utils.h"

#include <algorithm>

namespace {

std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

// NaN differs from itself and becomes 0, since clamp would let it through.
float clampUnit(float v) {
    return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

} // namespace

AudioEngine::AudioEngine() : m_backend(std::make_unique<SdlAudioBackend>()) {}

AudioEngine* AudioEngine::getInstance() {
    auto& slot = instanceSlot();
    if (!slot)
        slot.reset(new AudioEngine());
    return slot.get();
}

// Cached names, volumes and the id counter go too, and pointers from getInstance become invalid.
// The next getInstance builds a fresh engine.
void AudioEngine::destroyInstance() {
    instanceSlot().reset();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A backend is always present, so the other methods call it without a null check.
    m_backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

// Only successful lookups are cached, so a missing file is searched for again next time. For a
// miss the result refers to m_unresolved, which the next uncached lookup overwrites; use it at
// once.
const std::string& AudioEngine::resolve(std::string_view path) {
    auto it = m_resolved.find(path);
    if (it != m_resolved.end())
        return it->second;
    m_unresolved.assign(path);
    std::string full = FileUtils::getInstance()->fullPathForFilename(m_unresolved);
    if (full.empty())
        return m_unresolved;
    return m_resolved.emplace(m_unresolved, std::move(full)).first->second;
}

void AudioEngine::playBackgroundMusic(std::string_view path, bool loop) {
    m_backend->playMusic(resolve(path), loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    m_backend->stopMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic() {
    m_backend->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    m_backend->resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampUnit(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

int AudioEngine::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    int id = m_nextEffectId;
    // Wraps from the largest 32-bit int to 1, avoiding signed overflow and keeping ids positive.
    m_nextEffectId = m_nextEffectId == 0x7fffffff ? 1 : m_nextEffectId + 1;
    pan = pan != pan ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    // NaN fails this comparison too, so it also falls back to normal pitch.
    pitch = pitch > 0.0f ? pitch : 1.0f;
    m_backend->playEffect(id, resolve(path), loop, pitch, pan, clampUnit(gain));
    return id;
}

void AudioEngine::pauseEffect(int id) {
    m_backend->pauseEffect(id);
}
void AudioEngine::resumeEffect(int id) {
    m_backend->resumeEffect(id);
}
void AudioEngine::stopEffect(int id) {
    m_backend->stopEffect(id);
}
void AudioEngine::pauseAllEffects() {
    m_backend->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    m_backend->resumeAllEffects();
}
void AudioEngine::stopAllEffects() {
    m_backend->stopAllEffects();
}
void AudioEngine::preloadEffect(std::string_view path) {
    m_backend->preloadEffect(resolve(path));
}
void AudioEngine::unloadEffect(std::string_view path) {
    m_backend->unloadEffect(resolve(path));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampUnit(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}
