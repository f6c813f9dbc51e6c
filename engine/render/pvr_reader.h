#pragma once

#include <cstdint>
#include <string>

struct Image;

// Reads PVR version 3 files holding one uncompressed RGBA8888 surface (8 bits per channel,
// channel order r, g, b, a); metadata is skipped, further mip levels, faces and surfaces are
// ignored.
class PvrReader {
public:
    // True when the buffer starts like a PVR v3 file (either byte order of the version word).
    static bool looksLikePvr(const uint8_t* data, size_t size);
    // False with `error` naming the fault for truncated, garbage or unsupported input.
    static bool read(const uint8_t* data, size_t size, Image& out, std::string& error);
};
