/*
 * Keeps a log of the commands it receives and plays no sound. Each command appends one entry, in
 * call order, even when it has no effect on the music state. For music it also tracks the current
 * path and whether it is loaded or paused; effects exist only in the log.
 */
#include "engine/audio/recording_audio_backend.h"

// Callers fill in the fields their command has through the returned reference, before anything
// else is recorded. The others keep the defaults of Call.
RecordingAudioBackend::Call& RecordingAudioBackend::record(Op op) {
    m_calls.push_back(Call{});
    m_calls.back().op = op;
    return m_calls.back();
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    Call& c = record(Op::PlayMusic);
    c.path = path;
    c.flag = loop;
    // New music replaces the old without a StopMusic entry, and clears any earlier pause.
    m_currentMusic = path;
    m_bMusicLoaded = true;
    m_bMusicPaused = false;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    record(Op::StopMusic).flag = releaseData;
    finishMusic();
}

void RecordingAudioBackend::pauseMusic() {
    record(Op::PauseMusic);
    // Without loaded music the call is logged but the paused flag stays unset.
    if (m_bMusicLoaded)
        m_bMusicPaused = true;
}

void RecordingAudioBackend::resumeMusic() {
    record(Op::ResumeMusic);
    m_bMusicPaused = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record(Op::SetMusicVolume).volume = volume;
}

// Values are stored as received, so calls through AudioEngine show its resolved path and limited
// pitch, pan and gain.
void RecordingAudioBackend::playEffect(int id, const std::string& path, bool loop, float pitch,
                                       float pan, float gain) {
    Call& c = record(Op::PlayEffect);
    c.id = id;
    c.path = path;
    c.flag = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
}

// The id is not checked against earlier PlayEffect entries.
void RecordingAudioBackend::pauseEffect(int id) {
    record(Op::PauseEffect).id = id;
}
void RecordingAudioBackend::resumeEffect(int id) {
    record(Op::ResumeEffect).id = id;
}
void RecordingAudioBackend::stopEffect(int id) {
    record(Op::StopEffect).id = id;
}
void RecordingAudioBackend::pauseAllEffects() {
    record(Op::PauseAllEffects);
}
void RecordingAudioBackend::resumeAllEffects() {
    record(Op::ResumeAllEffects);
}
void RecordingAudioBackend::stopAllEffects() {
    record(Op::StopAllEffects);
}
void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record(Op::PreloadEffect).path = path;
}
void RecordingAudioBackend::unloadEffect(const std::string& path) {
    record(Op::UnloadEffect).path = path;
}
void RecordingAudioBackend::setEffectsVolume(float volume) {
    record(Op::SetEffectsVolume).volume = volume;
}

// Paths come in play order with repeats kept; stopping an effect does not remove it.
std::vector<std::string> RecordingAudioBackend::getPlayedEffects() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        if (c.op == Op::PlayEffect)
            out.push_back(c.path);
    return out;
}

std::vector<std::string> RecordingAudioBackend::getPlayedMusic() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        if (c.op == Op::PlayMusic)
            out.push_back(c.path);
    return out;
}

// Clears the music state without adding an entry; the StopMusic entry comes from stopMusic itself.
void RecordingAudioBackend::finishMusic() {
    m_currentMusic.clear();
    m_bMusicLoaded = false;
    m_bMusicPaused = false;
}
