// Sprite-sheet property lists from outside.
#include "engine/scene/sprite_sheet_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SpriteSheetReader::Sheet sheet;
    std::string error;
    if (!SpriteSheetReader::parse(data, size, sheet, error)) {
        if (error.empty())
            std::abort(); // a refusal must say why
        return 0;
    }
    for (const SpriteSheetFrame& frame : sheet.frames) {
        // Frames are used as texture rects: every number must be finite.
        const float values[] = {frame.rect.origin.x,      frame.rect.origin.y,
                                frame.rect.size.width,    frame.rect.size.height,
                                frame.offset.x,           frame.offset.y,
                                frame.originalSize.width, frame.originalSize.height};
        for (float v : values)
            if (!std::isfinite(v))
                std::abort();
    }
    return 0;
}
