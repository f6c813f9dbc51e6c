#include "tools/assetgen/pvr_writer.h"

#include <cstdio>
#include <cstring>

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

bool PvrWriter::Write(const Image& image, const std::string& path) {
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + image.m_pixels.size() * 4);
    Put32(out, 0x03525650u); // version: "PVR\3"
    Put32(out, 0);           // flags: colours not premultiplied
    // Pixel format: channel names 'r','g','b','a' in the low word, 8 bits each in the high.
    Put32(out, 'r' | ('g' << 8) | ('b' << 16) | (static_cast<uint32_t>('a') << 24));
    Put32(out, 8 | (8 << 8) | (8 << 16) | (8u << 24));
    Put32(out, 0); // colour space: linear RGB
    Put32(out, 0); // channel type: unsigned byte, normalised
    Put32(out, static_cast<uint32_t>(image.m_iHeight));
    Put32(out, static_cast<uint32_t>(image.m_iWidth));
    Put32(out, 1); // depth
    Put32(out, 1); // surfaces
    Put32(out, 1); // faces
    Put32(out, 1); // mipmaps
    Put32(out, 0); // metadata size
    std::vector<uint8_t> rgba = ToStraightRgba(image);
    out.insert(out.end(), rgba.begin(), rgba.end());

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
