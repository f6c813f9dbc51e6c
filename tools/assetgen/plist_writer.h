#pragma once

#include "tools/assetgen/sheet_packer.h"

#include <string>
#include <vector>

// Writes the sheet description as a format-2 XML property list: frame rectangle, offset of
// the trimmed centre from the source centre (y up), rotated flag, source colour rectangle and
// source size, all in texture pixels.
class PlistWriter {
public:
    static std::string SheetPlist(const std::vector<PackedFrame>& frames,
                                  const std::string& textureName, int textureWidth,
                                  int textureHeight);
    static std::string Escape(const std::string& text);
};
