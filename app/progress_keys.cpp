/*
 * Builds the settings key names in a 64-byte buffer; snprintf cuts off a longer name instead of
 * writing past the end.
 */
#include "app/progress_keys.h"

#include <cstdio>

namespace progress_keys {

std::string LevelKey(const char* prefix, int world, int level) {
    char buffer[64];
    // Pads the level to two digits: 9 becomes 09, while 10 is written as it is.
    if (level < 10) {
        std::snprintf(buffer, sizeof buffer, "%s0%i0%i", prefix, world, level);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s0%i%i", prefix, world, level);
    }
    return buffer;
}

std::string WorldKey(const char* prefix, int world) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%i", prefix, world);
    return buffer;
}

} // namespace progress_keys
