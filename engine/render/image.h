#pragma once

#include <cstdint>
#include <vector>

// Decoded pixels, RGBA8888, rows top to bottom, 4 bytes per pixel, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
