// Text tables from outside: a language file is read as the game reads it (from a file), then
// looked up; every lookup must answer a text, its own or the caller's fallback.
#include "data/localization_manager.h"
#include "fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        std::filesystem::path file =
            std::filesystem::path(FuzzScratchSettingsPath()).parent_path() / "texts.plist";
        std::filesystem::create_directories(file.parent_path());
        return file.string();
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        // The scratch folder is shared with the settings fuzzers and may have been cleared.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        f = std::fopen(path.c_str(), "wb");
    }
    if (!f)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);

    LocalizationManager texts;
    const bool loaded = texts.LoadLanguage(path.c_str(), ELanguage_German);
    if (loaded != texts.HasLanguage(ELanguage_German))
        std::abort();
    // A second file for the same language keeps the first.
    (void)texts.LoadLanguage(path.c_str(), ELanguage_German);
    static const char* const kKeys[] = {"play", "", "level_complete", "a", "key", "string"};
    for (const char* key : kKeys) {
        for (int language : {ELanguage_German, ELanguage_French}) {
            const char* text = texts.LocalizedString(key, language, "fallback");
            if (!text || *text == '\0')
                std::abort(); // an empty text is never shown; the fallback is
            (void)std::strlen(text);
        }
    }
    texts.SetCurrentLanguage(ELanguage_German);
    if (!texts.LocalizedString(nullptr, "fallback"))
        std::abort();
    return 0;
}
