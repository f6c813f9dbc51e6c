#pragma once

#include "engine/base/types.h"

#include <cstdint>
#include <string>
#include <vector>

// One frame entry of a sheet plist, in the SpriteFrame conventions (rect in texels, origin
// top-left, upright size; offset y up).
struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// Reads the sheet property lists of formats 2 and 3 (format 0 and 1 too where they share
// the keys) from memory.
class SpriteSheetReader {
public:
    struct Sheet {
        int format = 0;
        std::string textureFileName; // from the metadata, "" when absent
        std::vector<SpriteSheetFrame> frames;
    };

    // False with `error` naming the fault (frame name and key) for malformed input.
    static bool parse(const uint8_t* data, size_t size, Sheet& out, std::string& error);
};
