#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

struct Vec2;
struct Rect;

// Typed values in an XML property list: a "plist" root holding one "dict" whose children
// alternate "key" and value elements. Every read and write works on the current dict of a
// path that starts at the root dict and follows nested dicts.
class MyDictionary {
public:
    // An empty plist with one empty dict.
    MyDictionary();
    ~MyDictionary();
    MyDictionary(const MyDictionary&) = delete;
    MyDictionary& operator=(const MyDictionary&) = delete;

    // A failed load is logged and leaves the dictionary inert: reads give their defaults,
    // writes do nothing and saving refuses, until the next successful load.
    bool loadRootSubDictFromFile(const char* path);
    bool loadRootSubDictFromBuffer(const char* data, size_t size);
    // Writes the whole document through a temporary file renamed over `path`.
    bool saveRootSubDictToFile(const char* path);

    bool stepIntoSubDictWithKey(const char* key);
    // Does nothing at the root.
    void stepOutOfSubDict();
    void stepBackToRootSubDict();

    int getNumKeys();
    // "" when out of range.
    std::string getKey(unsigned index);
    std::vector<std::string> getAllKeys();
    // 0 when absent, the same as the first position.
    int getIndexOfKey(const char* key);
    // Position of the first key ordering after `key`; 0 when there is none.
    int getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key);
    // Removes every entry with that key.
    void removeKey(const char* key);
    void removeKey(unsigned index);
    void removeAllKeys();

    // The first entry under the key whose value has the wanted type, else the default.
    int getIntegerForKey(const char* key);
    float getFloatForKey(const char* key);
    bool getBoolForKey(const char* key);
    std::string getStringForKey(const char* key);
    Vec2 getVec2ForKey(const char* key);
    Rect getRectForKey(const char* key);
    std::vector<std::string> getStringArrayForKey(const char* key);
    std::vector<Vec2> getVec2ArrayForKey(const char* key);
    std::vector<Rect> getRectArrayForKey(const char* key);

    // Each setter replaces every entry with that key. Unsorted, the entry goes to the end;
    // sorted, before the first key that does not order before it.
    void setIntegerForKey(const char* key, int value, bool sorted = false);
    void setFloatForKey(const char* key, float value, bool sorted = false);
    void setBoolForKey(const char* key, bool value, bool sorted = false);
    void setStringForKey(const char* key, const std::string& value, bool sorted = false);
    void setVec2ForKey(const char* key, const Vec2& value, bool sorted = false);
    void setRectForKey(const char* key, const Rect& value, bool sorted = false);
    void setStringArrayForKey(const char* key, const std::vector<std::string>& value,
                              bool sorted = false);
    void setVec2ArrayForKey(const char* key, const std::vector<Vec2>& value, bool sorted = false);
    void setRectArrayForKey(const char* key, const std::vector<Rect>& value, bool sorted = false);
    // An empty nested dict; the path stays where it is.
    void setSubDictForKey(const char* key, bool sorted = false);

    // The text without any white-space character.
    static std::string cleanStringWhiteSpace(const std::string& text);
    // Appends every piece between separators, empty ones included, and the rest after the last.
    static void split(const std::string& text, char separator, std::vector<std::string>& out);
    // The two non-empty comma-separated pieces inside the first "{" … "}".
    static bool splitWithForm(const std::string& text, std::vector<std::string>& out);
    // "{x,y}"; white space is ignored and both numbers must parse. On failure `point` is kept.
    static bool vec2FromString(const std::string& text, Vec2& point);
    // "{{x,y},{w,h}}"; white space is ignored and all four numbers must parse. On failure
    // `rect` is kept.
    static bool rectFromString(const std::string& text, Rect& rect);

private:
    pugi::xml_node CurrentDict() const;
    pugi::xml_node FindValue(const char* key, bool (*accepts)(const char* name)) const;
    pugi::xml_node AddEntry(const char* key, const char* valueName, bool sorted);
    void LoadFailed();

    std::unique_ptr<pugi::xml_document> m_pDocument;
    std::vector<pugi::xml_node> m_vPath;
    bool m_bLoaded = true;
};

// How many of the characters are '0' … '9'.
int ndigits(const char* text);
// Three-way order for keys: keys with digits come first and compare digit by digit, one
// character at a time (k10 before k9); the rest compares without case.
int alphaNumericallyLessThan(const char* a, const char* b);
