/*
 * Answers which platform and language the game runs with. The language is found in steps: the
 * override or a locale variable gives a string, getCurrentLanguageCode cuts it down to a short
 * lower-case code, and languageForCode maps that to the engine's value. Both later steps fall back
 * to English.
 */
#include "engine/system/platform_info.h"

#include "engine/core/application.h"

#include <cstdlib>
#include <cstring>

int PlatformInfo::getTargetPlatform() {
#ifdef ZORBLET_ANDROID
    return 3;
#else
    return 1;
#endif
}

namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

} // namespace

void PlatformInfo::setLanguageCode(const std::string& code) {
    languageOverride() = code;
}

std::string PlatformInfo::getCurrentLanguageCode() {
    const char* locale = nullptr;
    // The pointer refers to the stored override itself, which must stay unchanged until the code
    // is copied out below.
    if (!languageOverride().empty())
        locale = languageOverride().c_str();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale)
            break;
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even if it proves unusable: LC_ALL=C with
        // LANG=de_DE gives "en".
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (!locale)
        return "en";
    // language[_territory][.codeset][@modifier]
    size_t n = std::strcspn(locale, "_.@");
    std::string code(locale, n);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // Two or three letters are required. "pt_BR.UTF-8" was cut to "pt" and passes; "C.UTF-8"
    // leaves "c" and "POSIX" has five, so both give "en".
    bool letters = code.size() >= 2 && code.size() <= 3;
    for (char c : code)
        letters = letters && c >= 'a' && c <= 'z';
    return letters ? code : "en";
}

LanguageType PlatformInfo::languageForCode(const std::string& code) {
    struct Entry {
        const char* code;
        LanguageType language;
    };
    static const Entry table[] = {
        {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},    {"de", LanguageType::GERMAN},
        {"es", LanguageType::SPANISH},    {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},   {"hu", LanguageType::HUNGARIAN},
        {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN},  {"nn", LanguageType::NORWEGIAN},
        {"no", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},
    };
    // Compares exactly, so codes must be lower case; a three-letter code such as "deu" matches no
    // entry and becomes English.
    for (const auto& e : table)
        if (code == e.code)
            return e.language;
    return LanguageType::ENGLISH;
}

LanguageType PlatformInfo::getCurrentLanguage() {
    return languageForCode(getCurrentLanguageCode());
}
