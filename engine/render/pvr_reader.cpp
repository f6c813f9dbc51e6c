/*
 * Turns a PVR version 3 file held in memory into an Image. readHeader does the checking: it walks
 * the fixed-size header through Cursor, refuses what the engine does not take and fills a Layout
 * with the place of the first surface's pixels. read runs it over the whole buffer and then copies
 * that range, so the bounds proved there are what keep the copy inside the buffer.
 */
#include "engine/render/pvr_reader.h"

#include "engine/render/image.h"

#include <cstring>

namespace {

constexpr uint32_t kVersion = 0x03525650;        // "PVR\3" read little-endian
constexpr uint32_t kVersionSwapped = 0x50565203; // the same file written big-endian
// Larger sides are not a texture this engine can use; refusing them early also keeps the
// size arithmetic far from overflow.
constexpr uint32_t kMaxSide = 16384;

// Reads header fields in file order, swapping bytes when the file's order differs from the host's.
// It checks no bounds, so the caller must make sure of the length first. memcpy is used because
// the buffer need not be aligned for wider types.
class Cursor {
public:
    Cursor(const uint8_t* data, bool swapped) : m_p(data), m_bSwapped(swapped) {}
    uint32_t u32() {
        uint32_t v = 0;
        std::memcpy(&v, m_p, 4);
        m_p += 4;
        return m_bSwapped ? __builtin_bswap32(v) : v;
    }
    uint64_t u64() {
        uint64_t v = 0;
        std::memcpy(&v, m_p, 8);
        m_p += 8;
        return m_bSwapped ? __builtin_bswap64(v) : v;
    }

private:
    const uint8_t* m_p;
    bool m_bSwapped;
};

// Packs the first channel into the lowest byte: r, g, b, a gives 0x61626772. The uint8_t casts
// keep a negative char from spreading its sign into the higher bytes.
uint64_t channelNames(char a, char b, char c, char d) {
    return static_cast<uint64_t>(static_cast<uint8_t>(a)) |
           static_cast<uint64_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint64_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint64_t>(static_cast<uint8_t>(d)) << 24;
}

} // namespace

bool PvrReader::looksLikePvr(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 4)
        return false;
    uint32_t version = 0;
    std::memcpy(&version, data, 4);
    return version == kVersion || version == kVersionSwapped;
}

bool PvrReader::read(const uint8_t* data, size_t size, Image& out, std::string& error) {
    // Cleared before any check, so a refused file leaves an empty image rather than the previous
    // one.
    out = Image();
    Layout layout;
    if (!readHeader(data, size, size, layout, error))
        return false;
    const uint8_t* pixels = data + layout.pixelOffset;
    out.width = layout.width;
    out.height = layout.height;
    out.pixels.assign(pixels, pixels + layout.pixelBytes);
    return true;
}

bool PvrReader::readHeader(const uint8_t* data, size_t headerSize, uint64_t size, Layout& out,
                           std::string& error) {
    out = Layout();
    if (data == nullptr || headerSize < kHeaderSize || size < kHeaderSize) {
        error = "PVR: file too short for a header (" + std::to_string(size) + " of " +
                std::to_string(kHeaderSize) + " bytes)";
        return false;
    }
    if (!looksLikePvr(data, headerSize)) {
        error = "PVR: not a version 3 file (bad identifier)";
        return false;
    }
    uint32_t version = 0;
    std::memcpy(&version, data, 4);
    // Starts after the version word; the remaining fields take 48 bytes and end exactly at
    // kHeaderSize. Skipped fields must still be read to keep the later ones in step.
    Cursor in(data + 4, version == kVersionSwapped);
    in.u32(); // flags: premultiplication is the art's business, not the reader's
    uint64_t pixelFormat = in.u64();
    in.u32(); // colour space: linear and sRGB are stored alike
    uint32_t channelType = in.u32();
    // The file stores height before width.
    uint32_t height = in.u32();
    uint32_t width = in.u32();
    uint32_t depth = in.u32();
    uint32_t surfaces = in.u32();
    uint32_t faces = in.u32();
    in.u32(); // mip levels: only the first is read
    uint32_t metaSize = in.u32();

    const uint64_t rgba8888 = channelNames('r', 'g', 'b', 'a') | 0x0808080800000000ull;
    if (pixelFormat != rgba8888) {
        error = "PVR: unsupported pixel format (only uncompressed RGBA8888 is read)";
        return false;
    }
    // 0 = unsigned byte normalised, 2 = unsigned byte: the same bytes for our purpose.
    if (channelType != 0 && channelType != 2) {
        error = "PVR: unsupported channel type " + std::to_string(channelType);
        return false;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        error = "PVR: bad size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    if (depth != 1 || surfaces == 0 || faces == 0) {
        error = "PVR: not a plain 2D texture (depth " + std::to_string(depth) + ", surfaces " +
                std::to_string(surfaces) + ", faces " + std::to_string(faces) + ")";
        return false;
    }
    uint64_t pixelBytes = static_cast<uint64_t>(width) * height * 4;
    // Metadata lies between header and pixels: 256x128 with 15 bytes of it gives pixelBytes
    // 131072, need 131139 and pixelOffset 67. With metaSize at 32 bits and the sides capped, the
    // 64-bit sum cannot overflow. Longer files pass, as further levels or surfaces may follow.
    uint64_t need = kHeaderSize + static_cast<uint64_t>(metaSize) + pixelBytes;
    if (need > size) {
        error = "PVR: truncated (" + std::to_string(size) + " bytes, " + std::to_string(need) +
                " needed for " + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixelOffset = kHeaderSize + static_cast<uint64_t>(metaSize);
    out.pixelBytes = pixelBytes;
    return true;
}
