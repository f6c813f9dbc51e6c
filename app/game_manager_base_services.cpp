// Audio under the player's options, physics, the sprite-frame map, achievements, fonts and the
// small text helpers of the application singleton.
#include "app/game_manager_base.h"

#include "app/app_config.h"
#include "app/b2_contact_listener.h"
#include "app/platform_calls.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/event_keyboard.h"
#include "engine/scene/sprite_frame.h"
#include "engine/system/user_default.h"
#include "ui/text_message.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

// --- audio ----------------------------------------------------------------------------------

const std::string& GameManagerBase::GetSoundFileName(const char* name) {
    // The map's std::less<> allows a lookup by string_view, so a name met before builds no
    // std::string.
    const auto known = m_mapSoundFileNames.find(std::string_view(name));
    if (known != m_mapSoundFileNames.end()) {
        return known->second;
    }
    // -1 means not asked yet. Once the first name is made the platform is fixed for effects, so a
    // later SetTargetPlatformOverride changes music names but not these.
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
    // std::map doesn't move its elements, so the returned reference stays valid as more names are
    // added.
    return m_mapSoundFileNames.emplace(name, std::move(file)).first->second;
}

// Works the name out on every call, unlike GetSoundFileName: "theme" becomes theme.m4a on the
// Apple platforms, theme.mp3 on Android and theme.wav on Windows and Linux. An unlisted platform
// gets the bare name.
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
    // Changed before the hook runs, so a handler that starts music from OnMusicEnabledStateChanged
    // passes the check in PlayMusic.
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
    // Stored before the hook and the save, so both find the new value in the settings.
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

// A pause and resume can't override the player's option: with music off nothing is resumed.
void GameManagerBase::ResumeMusic() {
    if (m_bMusicOn) {
        AudioEngine::getInstance()->resumeBackgroundMusic();
    }
}

void GameManagerBase::PauseAllSounds() {
    AudioEngine::getInstance()->pauseAllEffects();
}
// No option check is needed, as SetSoundsOn(false) has already stopped the effects and PlaySound
// adds none while sounds are off.
void GameManagerBase::ResumeAllSounds() {
    AudioEngine::getInstance()->resumeAllEffects();
}
void GameManagerBase::StopAllSounds() {
    AudioEngine::getInstance()->stopAllEffects();
}

// --- physics --------------------------------------------------------------------------------

void GameManagerBase::CreateBox2DWorld(const b2Vec2& gravity) {
    // A live world is kept and the new gravity ignored; DestroyBox2DWorld has to come first to
    // start afresh.
    if (m_pBox2DWorld != nullptr) {
        return;
    }
    m_pContactListener = new B2ContactListener(this);
    m_pBox2DWorld = new b2World(gravity);
    m_pBox2DWorld->SetContactListener(m_pContactListener);
}

void GameManagerBase::UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations) {
    if (m_pBox2DWorld != nullptr) {
        m_pBox2DWorld->Step(dt, velocityIterations, positionIterations);
    }
}

// Must not be called from a contact callback, since that runs inside the world's own Step.
void GameManagerBase::DestroyBox2DWorld() {
    // The world points to the listener, so it is deleted before it. Resetting both pointers lets
    // CreateBox2DWorld build a new pair and makes a repeated call do nothing.
    delete m_pBox2DWorld;
    m_pBox2DWorld = nullptr;
    delete m_pContactListener;
    m_pContactListener = nullptr;
}

// --- sprite frames --------------------------------------------------------------------------

void GameManagerBase::MapSpriteFrameByName(const std::string& group, const std::string& name,
                                           SpriteFrame* frame) {
    // The map holds a reference, so a frame dropped from the engine's cache stays valid here.
    if (frame != nullptr) {
        // Retained before the old frame is released: if the same frame is mapped again, releasing
        // first could drop its last reference.
        frame->retain();
    }
    SpriteFrame*& slot = m_mapSpriteFrames[group][name];
    if (slot != nullptr) {
        slot->release();
    }
    // A null frame leaves a null entry, which the lookup reports just like a missing name.
    slot = frame;
}

// The pointer is borrowed: a caller must retain the frame to keep it past a remapping or
// ClearMappedSpriteFramesByName. The lookup uses find because [] would add empty entries.
SpriteFrame* GameManagerBase::GetSpriteFrameMappedByName(const std::string& group,
                                                         const std::string& name) const {
    const auto outer = m_mapSpriteFrames.find(group);
    if (outer == m_mapSpriteFrames.end()) {
        return nullptr;
    }
    const auto inner = outer->second.find(name);
    return inner == outer->second.end() ? nullptr : inner->second;
}

// Gives back the reference MapSpriteFrameByName took for each frame; clearing the maps alone would
// leak them.
void GameManagerBase::ClearMappedSpriteFramesByName() {
    for (auto& [group, frames] : m_mapSpriteFrames) {
        for (auto& [name, frame] : frames) {
            if (frame != nullptr) {
                frame->release();
            }
        }
        frames.clear();
    }
    m_mapSpriteFrames.clear();
}

// --- achievements ---------------------------------------------------------------------------

void GameManagerBase::UpdateAchievement(const char* id, float percent, bool onlyWhenComplete) {
    // Zero or negative progress is not sent, and with onlyWhenComplete neither is anything below
    // 100.
    if ((onlyWhenComplete && percent < 100.0f) || percent <= 0.0f) {
        return;
    }
    if (AppConfig::Instance()->getEnableSocialGaming() &&
        platform_calls::SocialGamingIsAvailable()) {
        platform_calls::SocialGamingSubmitAchievement(id, percent);
    }
}

void GameManagerBase::UpdateAchievement(const char* id, int current, int target,
                                        bool onlyWhenComplete) {
    // Divided in floating point: 1 of 8 gives 12.5, where integers would give 12.
    float percent = 100.0f / static_cast<float>(target) * static_cast<float>(current);
    // A target of 0 gives infinity or NaN; NaN must not slip through the clamp.
    if (!(percent >= 0.0f)) {
        percent = 0.0f;
    }
    percent = std::min(percent, 100.0f);
    UpdateAchievement(id, percent, onlyWhenComplete);
}

// Both flag methods build their key here, so changing the prefix would lose sight of unlocks
// already stored. "first_win" becomes Achievement_first_win. The id must not be null.
std::string GameManagerBase::GetAchievementUserDefaultKeyName(const char* id) {
    return std::string("Achievement_") + id;
}

bool GameManagerBase::GetAchievementAlreadyUnlocked(const char* id) const {
    return UserDefault::getInstance()->getBoolForKey(GetAchievementUserDefaultKeyName(id), false);
}

void GameManagerBase::SetAchievementAlreadyUnlocked(const char* id) {
    UserDefault::getInstance()->setBoolForKey(GetAchievementUserDefaultKeyName(id), true);
}

// --- fonts ----------------------------------------------------------------------------------

namespace {

// Language numbers that have fonts of their own; they must match the values m_iCurrentLanguage
// takes. Other numbers get the default font.
enum { kChinese = 1, kRussian = 7, kKorean = 8, kJapanese = 9 };

} // namespace

const char* GameManagerBase::GetFontNameForLanguage(int language) {
    switch (language) {
    case kChinese:
        return "font_cn.fnt";
    case kJapanese:
        return "font_jp.fnt";
    case kKorean:
        return "font_kr.fnt";
    case kRussian:
        return "font_ru.fnt";
    default:
        return "font.fnt";
    }
}

// Should list the same languages as GetFontNameForLanguage, or a language would have its own font
// in one style only.
const char* GameManagerBase::GetFontNameForLanguageNoOutline(int language) {
    switch (language) {
    case kChinese:
        return "font_nooutline_cn.fnt";
    case kJapanese:
        return "font_nooutline_jp.fnt";
    case kKorean:
        return "font_nooutline_kr.fnt";
    case kRussian:
        return "font_nooutline_ru.fnt";
    default:
        return "font_nooutline.fnt";
    }
}

const char* GameManagerBase::GetFontNameForCurrentLanguage() const {
    return GetFontNameForLanguage(m_iCurrentLanguage);
}

const char* GameManagerBase::GetFontNameForCurrentLanguageNoOutline() const {
    return GetFontNameForLanguageNoOutline(m_iCurrentLanguage);
}

// --- text helpers ---------------------------------------------------------------------------

namespace {

// Writes `text` into `buffer` of `size` bytes, cut to fit and always terminated.
void CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return;
    }
    // Zeroing the whole buffer supplies the terminator, as at most size - 1 bytes are copied over
    // it: "1.234" into 4 bytes leaves "1.2".
    std::memset(buffer, 0, static_cast<size_t>(size));
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
}

// Callers may leave b and c out: snprintf ignores arguments the format doesn't ask for.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

} // namespace

void GameManagerBase::FormatScoreText(int value, char* buffer, int size) {
    std::string digits = std::to_string(value < 0 ? 0 : value);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A dot goes in where the count of digits left is a multiple of three, but not in front:
        // 1234567 has 6 left at i = 1 and 3 left at i = 4, giving 1.234.567.
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(digits[i]);
    }
    CopyOut(out, buffer, size);
}

// Picks the layout by length: up to a minute, up to an hour, or longer. Fractions of a second are
// cut, not rounded.
void GameManagerBase::FormatTimeText(int ms, char* buffer, int size, bool compact,
                                     bool padMinutes) {
    const int totalSeconds = ms / 1000;
    std::string out;
    if (ms <= 60000) {
        if (!compact) {
            out = Format("%i seconds", totalSeconds);
        } else {
            // 9999 ms gives 00:09 and 10000 ms gives 00:10.
            out = Format(ms > 9999 ? "00:%i" : "00:0%i", totalSeconds);
        }
    } else if (ms <= 3600000) {
        // 75000 ms gives m = 1 and s = 15: "1m, 15s" in the long form, 01:15 with padded minutes
        // and 1:15 without.
        const int m = totalSeconds / 60;
        const int s = totalSeconds % 60;
        if (!compact) {
            out = Format("%im, %is", m, s);
        } else if (padMinutes) {
            out = Format("%02i:%02i", m, s);
        } else {
            out = Format(s > 9 ? "%i:%i" : "%i:0%i", m, s);
        }
    } else {
        const int h = totalSeconds / 3600;
        const int m = (totalSeconds / 60) % 60;
        const int s = totalSeconds % 60;
        // 3725000 ms gives 1:02:05 or "1h, 2m, 5s"; padMinutes has no effect here.
        out = compact ? Format("%i:%02i:%02i", h, m, s) : Format("%ih, %im, %is", h, m, s);
    }
    CopyOut(out, buffer, size);
}

// Returns false only when the very first read gives EOF, so a blank line is true with empty text,
// and a last line without a line break is still delivered. The terminator is consumed but not
// stored. CR and LF each end a line, so a CR LF pair read as two characters adds an empty line.
bool GameManagerBase::LoadStringLine(FILE* file, std::string& line) {
    line.clear();
    // Kept as int so that EOF stays distinct from the byte 0xFF.
    int c = std::fgetc(file);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\0' && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    return true;
}

void GameManagerBase::ExtractVarAndVal(const std::string& line, std::string& var,
                                       std::string& val) {
    const size_t eq = line.find('=');
    // Without '=' both outputs keep their earlier contents, so a caller that reuses the strings
    // must allow for that.
    if (eq == std::string::npos) {
        return;
    }
    var = line.substr(0, eq);
    // Only the first '=' splits: "a=b=c" gives "a" and "b=c". Spaces are kept.
    val = line.substr(eq + 1);
}

namespace {

// "Level12" gives 12 with two digits and 2 with one. Text no longer than `digits` is parsed whole,
// and atoi gives 0 when the tail doesn't begin with a number.
void ExtractTail(const std::string& text, size_t digits, int& index) {
    const std::string tail = text.size() > digits ? text.substr(text.size() - digits) : text;
    index = std::atoi(tail.c_str());
}

} // namespace

void GameManagerBase::ExtractVarIndex(const std::string& text, int& index) {
    ExtractTail(text, 1, index);
}
void GameManagerBase::ExtractVarIndex2Digit(const std::string& text, int& index) {
    ExtractTail(text, 2, index);
}
void GameManagerBase::ExtractVarIndex3Digit(const std::string& text, int& index) {
    ExtractTail(text, 3, index);
}

std::string GameManagerBase::MakeVarAppendIndex(const std::string& prefix, int i) {
    return prefix + Format("%i", i);
}
// Pads to the width ExtractVarIndex2Digit reads back: "Item" and 7 make Item07. This holds for 0
// to 99; a larger number takes more digits than the reader looks at.
std::string GameManagerBase::MakeVarAppendIndex2Digit(const std::string& prefix, int i) {
    return prefix + Format("%02i", i);
}
std::string GameManagerBase::MakeVarAppendIndex3Digit(const std::string& prefix, int i) {
    return prefix + Format("%03i", i);
}

bool GameManagerBase::IsAlphanumericKeyCode(int keyCode) {
    using Key = EventKeyboard::KeyCode;
    // The range test relies on the key codes of each group being consecutive.
    const auto in = [keyCode](Key first, Key last) {
        return keyCode >= static_cast<int>(first) && keyCode <= static_cast<int>(last);
    };
    return in(Key::KEY_0, Key::KEY_9) || in(Key::KEY_CAPITAL_A, Key::KEY_CAPITAL_Z) ||
           in(Key::KEY_A, Key::KEY_Z);
}

void GameManagerBase::GetMousePosition(float& x, float& y) const {
    x = 0.0f;
    y = 0.0f;
}

// --- text messages --------------------------------------------------------------------------
// Messages in use and messages ready for reuse; the pool holds one reference to each for the
// run, and the free list gives out the message freed last.

namespace {
// A message hands itself back through the game manager's (virtual) FreeTextMessage.
class TextMessagePoolOwner final : public TextMessageOwner {
public:
    // Keeps a plain pointer, as the manager owns this object.
    explicit TextMessagePoolOwner(GameManagerBase* manager) : m_pManager(manager) {}
    void FreeTextMessage(TextMessage* message) override { m_pManager->FreeTextMessage(message); }

private:
    GameManagerBase* m_pManager;
};
} // namespace

// The returned message is in neither list; CreateTextMessage adds it to those in use. One taken
// from here and not added would be cleaned up by FreeTextMessage but not go back to the pool.
TextMessage* GameManagerBase::GetTextMessageFromFreeList() {
    if (!m_lstFreeTextMessages.IsEmpty())
        return m_lstFreeTextMessages.Remove(m_lstFreeTextMessages.Tail());
    if (!m_pTextMessageOwner)
        m_pTextMessageOwner = std::make_unique<TextMessagePoolOwner>(this);
    // The font follows the language at creation; the reuse path above passes none.
    TextMessage* message =
        TextMessage::create(GetFontNameForCurrentLanguage(), m_pTextMessageOwner.get());
    // This is the pool's own reference, given back in ReleaseAllTextMessages.
    if (message)
        message->retain();
    return message;
}

TextMessage* GameManagerBase::CreateTextMessage(const char* text, const Vec2& position,
                                                float duration, Node* parent, int z) {
    TextMessage* message = GetTextMessageFromFreeList();
    if (!message)
        return nullptr;
    message->Setup(text, position, duration, parent, z);
    m_lstTextMessages.AddBack(message);
    return message;
}

void GameManagerBase::FreeTextMessage(TextMessage* message) {
    if (!message)
        return;
    // Runs before the list lookup, so a second free cleans up again and Cleanup has to tolerate
    // that.
    message->Cleanup();
    // A message freed twice (by its own update and by its user) goes to the free list once.
    auto it = m_lstTextMessages.Find(message);
    if (!it)
        return;
    m_lstTextMessages.Remove(it);
    m_lstFreeTextMessages.AddBack(message);
}

void GameManagerBase::FreeAllTextMessages() {
    // Removing from the tail until the list is empty avoids iterating over a changing list.
    // Messages A, B, C are freed as C, B, A, so A is given out next.
    while (!m_lstTextMessages.IsEmpty()) {
        TextMessage* message = m_lstTextMessages.Remove(m_lstTextMessages.Tail());
        message->Cleanup();
        m_lstFreeTextMessages.AddBack(message);
    }
}

// Covers only the free list; FreeAllTextMessages has to run first for messages still in use to be
// released too.
void GameManagerBase::ReleaseAllTextMessages() {
    for (TextMessage* message : m_lstFreeTextMessages) {
        // Destroy needs a live object, so it comes before the release that may delete it.
        message->Destroy();
        message->release();
    }
    m_lstFreeTextMessages.Clear();
}
