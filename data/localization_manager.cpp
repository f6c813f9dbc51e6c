/*
 * Keeps one text table per language and answers lookups from it. LoadLanguage reads a property
 * list through a temporary MyDictionary and copies its texts into a map, and LocalizedString then
 * searches only that map. The shared instance is built on first use and reached through a
 * file-level pointer.
 */
#include "data/localization_manager.h"

#include "data/my_dictionary.h"

namespace {
LocalizationManager* g_pLocalizationManager = nullptr;
}

LocalizationManager* LocalizationManager::Instance() {
    if (!g_pLocalizationManager)
        g_pLocalizationManager = new LocalizationManager();
    return g_pLocalizationManager;
}

LocalizationManager::~LocalizationManager() {
    // A manager built apart from Instance() leaves the pointer alone when it is destroyed.
    if (g_pLocalizationManager == this)
        g_pLocalizationManager = nullptr;
}

bool LocalizationManager::LoadLanguage(const char* file, int language) {
    if (!file)
        return false;
    MyDictionary dictionary;
    if (!dictionary.loadRootSubDictFromFile(file))
        return false;
    // Tested after the parse, so an unreadable file answers false even for a language already
    // loaded.
    if (m_mapDictionaries.count(language))
        return true;
    // Only text values are kept; a lookup of any other value answers the fallback.
    std::map<std::string, std::string, std::less<>> texts;
    for (const std::string& key : dictionary.getAllKeys()) {
        if (texts.count(key))
            continue; // the first entry of a repeated key counts, as in the dictionary
        std::string value = dictionary.getStringForKey(key.c_str());
        if (!value.empty())
            texts.emplace(key, std::move(value));
    }
    m_mapDictionaries.emplace(language, std::move(texts));
    return true;
}

const char* LocalizationManager::LocalizedString(const char* key, int language,
                                                 const char* fallback) const {
    if (!key)
        return fallback;
    const auto dictionary = m_mapDictionaries.find(language);
    if (dictionary == m_mapDictionaries.end())
        return fallback;
    const auto text = dictionary->second.find(std::string_view(key));
    if (text == dictionary->second.end() || text->second.empty())
        return fallback;
    // Points into the stored table, which is never replaced once loaded, so it stays valid as long
    // as the manager.
    return text->second.c_str();
}

const char* LocalizationManager::LocalizedString(const char* key, const char* fallback) const {
    return LocalizedString(key, m_eCurrentLanguage, fallback);
}

bool LocalizationManager::IsLatinLanguage(int language) {
    return language != ELanguage_Chinese && language != ELanguage_Russian &&
           language != ELanguage_Korean && language != ELanguage_Japanese;
}
