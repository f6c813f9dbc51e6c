#pragma once

#include "tools/assetgen/canvas.h"

#include <string>

// PNG files with straight alpha: RGB when every pixel is opaque, else RGBA, 8 bits a channel.
// Rows are stored unfiltered and deflated at a fast level: the game decodes its sheets and
// font pages at start-up, and such files inflate about twice as fast as adaptively filtered
// ones while staying about as small.
class PngWriter {
public:
    static bool Write(const Image& image, const std::string& path);
};
