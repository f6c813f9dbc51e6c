#include "engine/core/application.h"

#include "engine/core/director.h"

#include <cstdlib>
#include <cstring>

namespace {
Application* g_pApplication = nullptr;

struct LanguageCode {
    const char* code;
    LanguageType language;
};
constexpr LanguageCode kLanguages[] = {
    {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},
    {"fr", LanguageType::FRENCH},    {"it", LanguageType::ITALIAN},
    {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
    {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},
    {"ko", LanguageType::KOREAN},    {"ja", LanguageType::JAPANESE},
    {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN},
    {"no", LanguageType::NORWEGIAN}, {"pl", LanguageType::POLISH},
};
} // namespace

Application* Application::getInstance() {
    return g_pApplication;
}

Application::Application() {
    g_pApplication = this;
}

Application::~Application() {
    if (g_pApplication == this)
        g_pApplication = nullptr;
}

Application::Platform Application::getTargetPlatform() const {
#ifdef ZORBLET_ANDROID
    return Platform::OS_ANDROID;
#else
    return Platform::OS_LINUX;
#endif
}

std::string Application::getCurrentLanguageCode() const {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        // "C" and "POSIX" name no language.
        if (std::strcmp(value, "C") == 0 || std::strncmp(value, "C.", 2) == 0 ||
            std::strcmp(value, "POSIX") == 0)
            return "en";
        std::string code;
        for (const char* p = value; *p && *p != '_' && *p != '.' && *p != '@' && code.size() < 3;
             ++p)
            code += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
        return code.size() >= 2 ? code : "en";
    }
    return "en";
}

LanguageType Application::getCurrentLanguage() const {
    std::string code = getCurrentLanguageCode();
    for (const LanguageCode& entry : kLanguages)
        if (code == entry.code)
            return entry.language;
    return LanguageType::ENGLISH;
}

bool Application::openURL(const std::string& url) {
    // Placeholder until the platform layer lands: nothing is opened.
    (void)url;
    return false;
}

void Application::setAnimationInterval(double seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}
