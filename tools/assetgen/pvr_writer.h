#pragma once

#include "tools/assetgen/canvas.h"

#include <string>

// PVR version 3, one surface, no mipmaps, uncompressed RGBA8888 with straight alpha.
class PvrWriter {
public:
    static constexpr int kHeaderSize = 52;
    static bool Write(const Image& image, const std::string& path);
};
