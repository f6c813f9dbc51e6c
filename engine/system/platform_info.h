#pragma once

#include <string>

enum class LanguageType;

// What the game may ask of the platform it runs on.
class PlatformInfo {
public:
    // 1 on the Linux desktop build, 3 in the Android build (ZORBLET_ANDROID).
    static int getTargetPlatform();
    // The language part of the locale from LC_ALL, LC_MESSAGES, then LANG, the first one set
    // and not empty: "de_DE.UTF-8" gives "de". "en" when none is set or it is C/POSIX.
    // A platform's own answer wins: see setLanguageCode.
    static std::string getCurrentLanguageCode();
    // The language the platform itself reports (Android's Locale: the locale variables are not
    // set there), used instead of the variables; "" goes back to them. Normalised as they are.
    static void setLanguageCode(const std::string& code);
    // The engine's number for that language; English for any it does not know.
    static LanguageType getCurrentLanguage();
    // The mapping used by getCurrentLanguage, for a code such as "de" or "pt".
    static LanguageType languageForCode(const std::string& code);
};
