// Property lists from outside: load, then read every entry of every nested dict with every
// getter, and order the keys the way the sorted setters do.
#include "data/my_dictionary.h"
#include "engine/base/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void ReadDict(MyDictionary& dict, int depth) {
    const std::vector<std::string> keys = dict.getAllKeys();
    const int count = dict.getNumKeys();
    (void)dict.getKey(static_cast<unsigned>(count));
    for (const std::string& key : keys) {
        const char* k = key.c_str();
        (void)dict.getIntegerForKey(k);
        (void)dict.getFloatForKey(k);
        (void)dict.getBoolForKey(k);
        const std::string text = dict.getStringForKey(k);
        (void)dict.getVec2ForKey(k);
        (void)dict.getRectForKey(k);
        (void)dict.getStringArrayForKey(k);
        (void)dict.getVec2ArrayForKey(k);
        (void)dict.getRectArrayForKey(k);
        (void)dict.getIndexOfKey(k);
        (void)dict.getIndexOfKeyWithClosestAlphaNumericalMatch(k);
        Vec2 point;
        (void)MyDictionary::vec2FromString(text, point);
        Rect rect;
        (void)MyDictionary::rectFromString(text, rect);
        (void)alphaNumericallyLessThan(k, keys.front().c_str());
        if (depth < 8 && dict.stepIntoSubDictWithKey(k)) {
            ReadDict(dict, depth + 1);
            dict.stepOutOfSubDict();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MyDictionary dict;
    if (!dict.loadRootSubDictFromBuffer(reinterpret_cast<const char*>(data), size)) {
        // A failed load leaves the dictionary inert, never broken.
        dict.setIntegerForKey("k", 1);
        (void)dict.getNumKeys();
        return 0;
    }
    ReadDict(dict, 0);
    // Writes into what was read: sorted inserts walk the existing keys.
    dict.stepBackToRootSubDict();
    dict.setIntegerForKey("Level10", 1, true);
    dict.setStringForKey("level9", "x", true);
    dict.setSubDictForKey("sub", true);
    dict.removeKey(0u);
    dict.removeKey("Level10");
    return 0;
}
