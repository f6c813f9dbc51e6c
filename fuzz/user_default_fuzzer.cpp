// Settings files from outside: parse, and for what parses, save every entry through the
// real store and read it back unchanged.
#include "engine/system/user_default.h"
#include "fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UserDefault::Values values;
    std::string problem;
    if (!UserDefault::parseEntries(data, size, values, problem)) {
        if (problem.empty())
            std::abort(); // a refusal must say why
        return 0;
    }
    static const bool pathSet = [] {
        UserDefault::setFilePath(FuzzScratchSettingsPath());
        return true;
    }();
    (void)pathSet;
    ::unlink(FuzzScratchSettingsPath().c_str());
    UserDefault::resetInstance();
    UserDefault* store = UserDefault::getInstance();
    for (const auto& [key, value] : values)
        store->setStringForKey(key, value);
    if (!store->flush())
        std::abort();
    UserDefault::resetInstance();
    store = UserDefault::getInstance();
    if (!store->getMovedAsidePath().empty())
        std::abort(); // the store refused its own file
    for (const auto& [key, value] : values) {
        (void)store->getIntegerForKey(key, 1);
        (void)store->getBoolForKey(key, true);
        (void)store->getFloatForKey(key, 1.0f);
        if (store->getStringForKey(key, "\x01"
                                        "absent") != value)
            std::abort(); // a value that does not come back is a lost setting
    }
    return 0;
}
