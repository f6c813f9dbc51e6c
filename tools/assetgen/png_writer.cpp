/*
 * Encodes an image through libpng in one of two layouts, chosen from its alpha values. Write first
 * prepares everything that owns memory, the byte buffer and the row pointers into it, then lets
 * WriteRows make the encoding calls behind a single error exit, and finally releases the libpng
 * structs and the file on success and failure alike.
 */
#include "tools/assetgen/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDeflateLevel = 3;

// Only plain data lives between the setjmp and a libpng error, so the longjmp back skips no
// destructor.
bool WriteRows(png_structp png, png_infop info, FILE* f, const Image& image, bool opaque,
               const std::vector<png_bytep>& rows) {
    // An error in a libpng call below jumps back here, and setjmp then returns non-zero.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.m_iWidth),
                 static_cast<png_uint_32>(image.m_iHeight), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kDeflateLevel);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    return true;
}

} // namespace

bool PngWriter::Write(const Image& image, const std::string& path) {
    std::vector<uint8_t> pixels = ToStraightRgba(image);
    const bool opaque = std::all_of(image.m_pixels.begin(), image.m_pixels.end(),
                                    [](uint32_t p) { return (p >> 24) == 255; });
    if (opaque) {
        // Packs four-byte pixels into three in place, front to back: pixel 5 moves from byte 20 to
        // byte 15, so a write never reaches a pixel still to be read.
        for (size_t i = 0; i < image.m_pixels.size(); ++i)
            std::copy_n(&pixels[i * 4], 3, &pixels[i * 3]);
        pixels.resize(image.m_pixels.size() * 3);
    }
    const size_t rowBytes = static_cast<size_t>(image.m_iWidth) * (opaque ? 3 : 4);
    std::vector<png_bytep> rows(static_cast<size_t>(image.m_iHeight));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = pixels.data() + y * rowBytes;

    FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png =
        f ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr && WriteRows(png, info, f, image, opaque, rows);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at fclose, so its result counts as well.
    if (f && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}
