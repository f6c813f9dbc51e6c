/*
 * Checks how a language code and a language value are derived from the locale variables, and how a
 * code reported by the platform overrides them. The language tests change the environment of the
 * whole process, so each saves the variables it touches and puts them back at the end.
 */
#include "engine/system/platform_info.h"

#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(PlatformInfoTest, DesktopBuildIsLinux) {
    EXPECT_EQ(PlatformInfo::getTargetPlatform(), 1);
}

TEST(PlatformInfoTest, LanguageComesFromTheFirstLocaleVariableSet) {
    // Listed in order of precedence. The same index is used for the saved values and for each
    // case's values.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps a variable that was unset apart from one set to an empty string, so each
    // can be restored as it was.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]))
            saved[i] = v;
    // A null pointer means the variable is unset. The code is the part before the underscore in
    // lower case, so "PL_pl" gives "pl". A well-formed code the game lacks is kept while the
    // language falls back: "sv_SE" gives "sv" and ENGLISH. Text that is no code, such as
    // "../../etc", gives "en".
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
        LanguageType language;
    } cases[] = {
        {nullptr, nullptr, nullptr, "en", LanguageType::ENGLISH},
        {nullptr, nullptr, "de_DE.UTF-8", "de", LanguageType::GERMAN},
        {nullptr, "fr_FR", "de_DE.UTF-8", "fr", LanguageType::FRENCH},
        {"ja_JP.eucJP", "fr_FR", "de_DE", "ja", LanguageType::JAPANESE},
        {"", "", "ru_RU.KOI8-R", "ru", LanguageType::RUSSIAN}, // empty counts as unset
        {"C", nullptr, "de_DE", "en", LanguageType::ENGLISH},
        {"POSIX", nullptr, nullptr, "en", LanguageType::ENGLISH},
        {"C.UTF-8", nullptr, nullptr, "en", LanguageType::ENGLISH},
        {nullptr, nullptr, "pt_BR@euro", "pt", LanguageType::PORTUGUESE},
        {nullptr, nullptr, "nb_NO.UTF-8", "nb", LanguageType::NORWEGIAN},
        {nullptr, nullptr, "zh_CN.GB18030", "zh", LanguageType::CHINESE},
        {nullptr, nullptr, "PL_pl", "pl", LanguageType::POLISH},
        {nullptr, nullptr, "sv_SE", "sv", LanguageType::ENGLISH}, // not a game language
        {nullptr, nullptr, "../../etc", "en", LanguageType::ENGLISH},
    };
    // Each case changes the variables and asks again in the same process, so an answer remembered
    // from an earlier case would fail.
    for (const auto& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(names[i], values[i], 1);
            else
                ::unsetenv(names[i]);
        }
        EXPECT_EQ(PlatformInfo::getCurrentLanguageCode(), c.code) << c.lang;
        EXPECT_EQ(PlatformInfo::getCurrentLanguage(), c.language) << c.lang;
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

} // namespace

namespace {

// Android reports its language itself (the variables are not set there); it wins over them,
// is checked as they are, and "" gives them back.
TEST(PlatformInfoTest, ThePlatformsOwnLanguageWinsOverTheVariables) {
    const char* saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards that
    // pointer only tells whether the variable was set.
    const std::string savedValue = saved ? saved : "";
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // "KO" is lowered to "ko". "d" is too short to be a code and gives "en", not the "fr" of
    // LC_ALL: a bad report does not hand over to the variables, only an empty one does.
    struct Case {
        const char* reported;
        const char* code;
    } cases[] = {{"de", "de"}, {"nb", "nb"}, {"KO", "ko"}, {"d", "en"}, {"", "fr"}};
    for (const auto& c : cases) {
        PlatformInfo::setLanguageCode(c.reported);
        EXPECT_EQ(PlatformInfo::getCurrentLanguageCode(), c.code) << c.reported;
    }
    // The reported code outlives the test, so it is cleared for whatever runs next in this
    // process.
    PlatformInfo::setLanguageCode("");
    if (saved)
        ::setenv("LC_ALL", savedValue.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

} // namespace
