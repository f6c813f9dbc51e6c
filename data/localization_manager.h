#pragma once

#include <map>
#include <string>

// Language numbers as the engine counts them.
enum ELanguageType {
    ELanguage_English = 0,
    ELanguage_Chinese = 1,
    ELanguage_French = 2,
    ELanguage_Italian = 3,
    ELanguage_German = 4,
    ELanguage_Spanish = 5,
    ELanguage_Dutch = 6,
    ELanguage_Russian = 7,
    ELanguage_Korean = 8,
    ELanguage_Japanese = 9,
    ELanguage_Hungarian = 10,
    ELanguage_Portuguese = 11,
    ELanguage_Arabic = 12,
    ELanguage_Norwegian = 13,
    ELanguage_Polish = 14,
};

// The current language and, per language, the texts read from a property-list file. Lookups
// never fail: a missing language, key or text answers the caller's fallback, so callers pass
// the English text as the fallback.
class LocalizationManager {
public:
    static LocalizationManager* Instance();
    LocalizationManager() = default;
    virtual ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Reads `file` (a property list whose root dict maps text keys to text values) for
    // `language`; the first file loaded for a language stays. False, and nothing kept, when
    // the file cannot be read or holds no dictionary.
    bool LoadLanguage(const char* file, int language);
    // The text of `key` for `language` when it is loaded, present, a text and not empty;
    // otherwise `fallback`.
    const char* LocalizedString(const char* key, int language, const char* fallback) const;
    const char* LocalizedString(const char* key, const char* fallback) const;
    static bool IsLatinLanguage(int language);

    int GetCurrentLanguage() const { return m_eCurrentLanguage; }
    // Only the game manager's ChangeLanguage calls this, so the scenes hear of every change.
    void SetCurrentLanguage(int language) { m_eCurrentLanguage = language; }
    bool HasLanguage(int language) const { return m_mapDictionaries.count(language) != 0; }

private:
    int m_eCurrentLanguage = ELanguage_English;
    std::map<int, std::map<std::string, std::string, std::less<>>> m_mapDictionaries;
};
