#pragma once

#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

// One picture with every frame on a checkerboard, labelled with its name, so the whole art
// set can be reviewed at a glance.
class ContactSheet {
public:
    void Add(const std::string& label, const Image& image);
    bool Write(const std::string& path, int width, double thumbScale) const;

private:
    std::vector<std::pair<std::string, const Image*>> m_items;
};
