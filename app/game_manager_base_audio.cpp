// Music and sound effects under the player's options, and the file names they play from on
// each platform.
#include "app/game_manager_base.h"

#include "engine/audio/audio_engine.h"
#include "engine/system/user_default.h"

#include <string_view>

// Plays music and sound effects through the audio engine, subject to the two on/off options.
// Callers pass bare names, and an extension chosen by platform is added on the way to the engine.
// Play calls start nothing while their option is off, and switching an option off also stops what
// is sounding. A changed option is written to the user settings, announced through a virtual hook
// and then saved. The platform for effect names is kept once read, whereas music names ask for it
// each time.
const std::string& GameManagerBase::GetSoundFileName(const char* name) {
    const auto known = m_mapSoundFileNames.find(std::string_view(name));
    if (known != m_mapSoundFileNames.end()) {
        return known->second;
    }
    if (m_iSoundPlatform < 0) {
        m_iSoundPlatform = GetTargetPlatform();
    }
    std::string file = name;
    switch (m_iSoundPlatform) {
    case ETargetPlatform_Windows:
    case ETargetPlatform_Linux:
    case ETargetPlatform_Android:
        file += ".wav";
        break;
    case ETargetPlatform_Mac:
    case ETargetPlatform_IPhone:
    case ETargetPlatform_IPad:
        file += ".caf";
        break;
    default:
        break;
    }
    return m_mapSoundFileNames.emplace(name, std::move(file)).first->second;
}

std::string GameManagerBase::GetMusicFileName(const char* name) const {
    switch (GetTargetPlatform()) {
    case ETargetPlatform_Mac:
    case ETargetPlatform_IPhone:
    case ETargetPlatform_IPad:
        return std::string(name) + ".m4a";
    case ETargetPlatform_Android:
        return std::string(name) + ".mp3";
    case ETargetPlatform_Windows:
    case ETargetPlatform_Linux:
        return std::string(name) + ".wav";
    default:
        return name;
    }
}

void GameManagerBase::SetMusicOn(bool on) {
    if (on == m_bMusicOn) {
        return;
    }
    // Set before the hook below runs, so a handler that calls PlayMusic is judged by the new
    // value.
    m_bMusicOn = on;
    if (!on) {
        StopMusic();
    }
    UserDefault::getInstance()->setBoolForKey("MusicOn", on);
    OnMusicEnabledStateChanged();
    SaveUserDefault(false);
}

void GameManagerBase::SetSoundsOn(bool on) {
    if (on == m_bSoundsOn) {
        return;
    }
    m_bSoundsOn = on;
    if (!on) {
        StopAllSounds();
    }
    UserDefault::getInstance()->setBoolForKey("SoundsOn", on);
    OnSoundsEnabledStateChanged();
    SaveUserDefault(false);
}

void GameManagerBase::PreloadSound(const char* name) {
    AudioEngine::getInstance()->preloadEffect(GetSoundFileName(name));
}

void GameManagerBase::UnloadSound(const char* name) {
    AudioEngine::getInstance()->unloadEffect(GetSoundFileName(name));
}

int GameManagerBase::PlaySound(const char* name, bool loop) {
    if (!m_bSoundsOn) {
        // -1 tells the caller that no effect was started.
        return -1;
    }
    return AudioEngine::getInstance()->playEffect(GetSoundFileName(name), loop, 1.0f, 0.0f, 1.0f);
}

void GameManagerBase::PlayMusic(const char* name, bool loop) {
    if (!m_bMusicOn) {
        return;
    }
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    audio->playBackgroundMusic(GetMusicFileName(name), loop);
}

void GameManagerBase::StopMusic() {
    AudioEngine::getInstance()->stopBackgroundMusic(false);
}

void GameManagerBase::StopMusicAndRelease() {
    AudioEngine::getInstance()->stopBackgroundMusic(true);
}

void GameManagerBase::PauseMusic() {
    AudioEngine* audio = AudioEngine::getInstance();
    if (audio->isBackgroundMusicPlaying()) {
        audio->pauseBackgroundMusic();
    }
}

// With music off this does nothing, so resuming after a pause can't bring back music the player
// has silenced.
void GameManagerBase::ResumeMusic() {
    if (m_bMusicOn) {
        AudioEngine::getInstance()->resumeBackgroundMusic();
    }
}

void GameManagerBase::PauseAllSounds() {
    AudioEngine::getInstance()->pauseAllEffects();
}
// Needs no option check: SetSoundsOn(false) has stopped the effects, and PlaySound starts none
// while sounds are off.
void GameManagerBase::ResumeAllSounds() {
    AudioEngine::getInstance()->resumeAllEffects();
}
void GameManagerBase::StopAllSounds() {
    AudioEngine::getInstance()->stopAllEffects();
}
