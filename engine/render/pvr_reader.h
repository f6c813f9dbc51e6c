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

    // Where the first surface's pixels lie in a file that passed readHeader.
    struct Layout {
        int width = 0;
        int height = 0;
        uint64_t pixelOffset = 0;
        uint64_t pixelBytes = 0;
    };
    static constexpr size_t kHeaderSize = 52;
    // Checks the header (the first `headerSize` bytes, at most kHeaderSize are looked at) of
    // a file of `fileSize` bytes as read would, without its pixels: the same failures with
    // the same reasons.
    static bool readHeader(const uint8_t* header, size_t headerSize, uint64_t fileSize, Layout& out,
                           std::string& error);
};
