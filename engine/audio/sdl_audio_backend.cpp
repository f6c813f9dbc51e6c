/*
 * Plays music and effects through SDL_mixer, opening the device on the first play or preload
 * rather than at construction. Effects are decoded once into chunks cached by path and started on
 * whichever mixer channel is free. Two tables indexed by channel remember the effect id and gain,
 * and the calls that take an id find their channel there. Music is a single track that stays
 * loaded until another path is played or a stop asks for its release. Volumes are stored even
 * while no device is open.
 */
#include "engine/audio/sdl_audio_backend.h"

#include "engine/base/log.h"
#include "engine/system/file_utils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kChannels = 32;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and an effects volume of 0.5 with a gain of 0.5 gives
// 32.
int mixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioBackend::~SdlAudioBackend() {
    // Without an open device nothing was loaded, and no audio subsystem reference is left to give
    // back.
    if (!m_bOpen)
        return;
    // Playback stops first because the mixer reads chunks and music while they play. Both are
    // freed before the device closes, and m_musicData outlives this body, so a packed track keeps
    // its bytes until it is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    if (m_music)
        Mix_FreeMusic(m_music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::ensureDevice() {
    if (m_bOpen)
        return true;
    // A failure is remembered, so later sounds neither retry the device nor log the error again.
    if (m_bUnavailable)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engineLog("audio: no sound (%s)", SDL_GetError());
        m_bUnavailable = true;
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engineLog("audio: no sound (%s)", Mix_GetError());
        // Balances the successful SDL_InitSubSystem above, which is reference counted.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_bUnavailable = true;
        return false;
    }
    // The tables take the number of channels really allocated, so each index the mixer hands out
    // has a slot.
    int channels = Mix_AllocateChannels(kChannels);
    m_channelEffect.assign(static_cast<size_t>(channels), 0);
    m_channelGain.assign(static_cast<size_t>(channels), 1.0f);
    m_bOpen = true;
    // A volume set before the device opened was only stored; it reaches the mixer here.
    Mix_VolumeMusic(mixVolume(m_musicVolume));
    return true;
}

// The returned chunk stays owned by m_chunks, so callers must not free it. Null means the path
// failed now or earlier.
Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    if (m_unloadable.count(path))
        return nullptr;
    Mix_Chunk* chunk = nullptr;
    FileUtils* files = FileUtils::getInstance();
    std::vector<uint8_t> data;
    if (!files->isAssetPath(path))
        chunk = Mix_LoadWAV(path.c_str());
    else if (files->getDataFromFile(path, data))
        // The chunk holds decoded samples: the file's bytes can go at once.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (!chunk) {
        // Logged and tried once: a missing sound played on every jump must not hit the disk.
        m_unloadable.emplace(path);
        engineLog("audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!ensureDevice())
        return;
    Mix_HaltMusic();
    if (!m_music || m_musicPath != path) {
        if (m_music)
            Mix_FreeMusic(m_music);
        // Cleared only after the old track is freed, since a packed track reads from these bytes.
        m_musicData.clear();
        FileUtils* files = FileUtils::getInstance();
        if (!files->isAssetPath(path))
            m_music = Mix_LoadMUS(path.c_str());
        else if (files->getDataFromFile(path, m_musicData))
            // Music is decoded while it plays, so its bytes stay with it.
            m_music = Mix_LoadMUS_RW(
                SDL_RWFromConstMem(m_musicData.data(), static_cast<int>(m_musicData.size())), 1);
        m_musicPath = m_music ? path : std::string();
        if (!m_music) {
            engineLog("audio: cannot load music %s (%s)", path.c_str(), Mix_GetError());
            return;
        }
    }
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once. In both, -1 loops.
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void SdlAudioBackend::stopMusic(bool releaseData) {
    if (!m_bOpen)
        return;
    Mix_HaltMusic();
    // Without releaseData the track stays loaded, and playing the same path again skips the load.
    if (releaseData && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicPath.clear();
        m_musicData.clear();
    }
}

void SdlAudioBackend::pauseMusic() {
    if (m_bOpen)
        Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (m_bOpen)
        Mix_ResumeMusic();
}

bool SdlAudioBackend::isMusicPlaying() const {
    return m_bOpen && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    m_musicVolume = volume;
    if (m_bOpen)
        Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudioBackend::playEffect(int id, const std::string& path, bool loop, float /*pitch*/,
                                 float pan, float gain) {
    if (!ensureDevice())
        return;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk)
        return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= m_channelEffect.size())
        return; // every channel busy: the effect is dropped, as a mixer would
    m_channelEffect[static_cast<size_t>(channel)] = id;
    m_channelGain[static_cast<size_t>(channel)] = gain;
    // A mixer channel keeps the volume of its previous effect, so it is set again on each play.
    Mix_Volume(channel, mixVolume(m_effectsVolume * gain));
    // Constant-sum panning; centre leaves both sides at full level.
    Uint8 left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    // A pan of 0.5 gives left 128 and right 255; a pan of -1 gives left 255 and right 0.
    Uint8 right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

int SdlAudioBackend::channelOfEffect(int id) const {
    if (!m_bOpen || id <= 0)
        return -1;
    // An id stays in the table after its sound ends, so Mix_Playing has the last word. It also
    // counts a paused channel as playing, which lets resumeEffect find it.
    for (size_t c = 0; c < m_channelEffect.size(); ++c)
        if (m_channelEffect[c] == id)
            return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
}

void SdlAudioBackend::pauseEffect(int id) {
    int c = channelOfEffect(id);
    if (c >= 0)
        Mix_Pause(c);
}

void SdlAudioBackend::resumeEffect(int id) {
    int c = channelOfEffect(id);
    if (c >= 0)
        Mix_Resume(c);
}

void SdlAudioBackend::stopEffect(int id) {
    int c = channelOfEffect(id);
    if (c >= 0)
        Mix_HaltChannel(c);
}

void SdlAudioBackend::pauseAllEffects() {
    if (m_bOpen)
        Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    if (m_bOpen)
        Mix_Resume(-1);
}

void SdlAudioBackend::stopAllEffects() {
    if (m_bOpen)
        Mix_HaltChannel(-1);
}

void SdlAudioBackend::preloadEffect(const std::string& path) {
    if (ensureDevice())
        chunkFor(path);
}

void SdlAudioBackend::unloadEffect(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it == m_chunks.end())
        return;
    // A chunk must not be freed while a channel still plays it.
    for (size_t c = 0; c < m_channelEffect.size(); ++c)
        if (Mix_GetChunk(static_cast<int>(c)) == it->second)
            Mix_HaltChannel(static_cast<int>(c));
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    // Playing effects follow the new volume, each keeping its own gain.
    if (!m_bOpen)
        return;
    // Idle channels are set too, which does no harm because playEffect sets the volume anew.
    for (size_t c = 0; c < m_channelGain.size(); ++c)
        Mix_Volume(static_cast<int>(c), mixVolume(m_effectsVolume * m_channelGain[c]));
}
