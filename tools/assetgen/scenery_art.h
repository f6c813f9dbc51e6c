#pragma once

#include "tools/assetgen/canvas.h"

#include <string>

// Stand-alone pictures: the parallax backgrounds of each world, the menu background, the
// loading and about pictures, and the small PNGs of the overlays.
class SceneryArt {
public:
    // Renders the picture called name at the given content scale; false for an unknown name.
    static bool Draw(const std::string& name, double scale, Image& out);
};
