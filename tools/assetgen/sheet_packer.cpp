#include "tools/assetgen/sheet_packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kBorder = 2; // pixels around each frame: one extruded, one clear

} // namespace

void SheetPacker::Add(const std::string& name, Image image) {
    Entry e{name, std::move(image), 0, 0, 0, 0};
    int w = e.m_image.m_iWidth, h = e.m_image.m_iHeight;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((e.m_image.m_pixels[static_cast<size_t>(y) * w + x] >> 24) != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) { // fully transparent: keep one pixel so the frame still exists
        x0 = y0 = 0;
        x1 = y1 = 0;
    }
    // Keep the trimmed size's parity equal to the source's, so the offset of the trimmed
    // centre from the source centre stays a whole number of pixels.
    if ((w - (x1 - x0 + 1)) % 2 != 0) {
        if (x1 + 1 < w)
            ++x1;
        else
            --x0;
    }
    if ((h - (y1 - y0 + 1)) % 2 != 0) {
        if (y1 + 1 < h)
            ++y1;
        else
            --y0;
    }
    e.m_iTrimX = x0;
    e.m_iTrimY = y0;
    e.m_iTrimW = x1 - x0 + 1;
    e.m_iTrimH = y1 - y0 + 1;
    m_entries.push_back(std::move(e));
}

namespace {
// The page's height after its empty rows are cut is a multiple of this.
constexpr int kRowStep = 8;
} // namespace

bool SheetPacker::Pack(const std::string& sheetName, int maxSize) {
    std::vector<stbrp_rect> rects(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = m_entries[i].m_iTrimW + 2 * kBorder;
        rects[i].h = m_entries[i].m_iTrimH + 2 * kBorder;
    }
    int width = 256, height = 256;
    bool packed = false;
    while (!packed && width <= maxSize && height <= maxSize) {
        std::vector<stbrp_node> nodes(width);
        stbrp_context ctx;
        stbrp_init_target(&ctx, width, height, nodes.data(), width);
        for (auto& r : rects)
            r.was_packed = 0;
        packed = stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
        if (!packed) {
            if (width <= height)
                width *= 2;
            else
                height *= 2;
        }
    }
    if (!packed) {
        std::fprintf(stderr, "assetgen: the frames of %s do not fit in %d x %d\n",
                     sheetName.c_str(), maxSize, maxSize);
        return false;
    }
    // stb_rect_pack reorders the rectangles; put them back in the order they were added.
    std::sort(rects.begin(), rects.end(),
              [](const stbrp_rect& a, const stbrp_rect& b) { return a.id < b.id; });
    // A page that just spilled over a doubled height is mostly empty rows: they go (a sheet's
    // pixels are held for the whole run). Every backend takes any height.
    int used = 0;
    for (const stbrp_rect& r : rects)
        used = std::max(used, r.y + r.h);
    height = std::min(height, (used + kRowStep - 1) / kRowStep * kRowStep);

    m_atlas.m_iWidth = width;
    m_atlas.m_iHeight = height;
    m_atlas.m_pixels.assign(static_cast<size_t>(width) * height, 0u);
    m_packed.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        PackedFrame f;
        f.m_name = e.m_name;
        f.m_iX = rects[i].x + kBorder;
        f.m_iY = rects[i].y + kBorder;
        f.m_iWidth = e.m_iTrimW;
        f.m_iHeight = e.m_iTrimH;
        f.m_iTrimX = e.m_iTrimX;
        f.m_iTrimY = e.m_iTrimY;
        f.m_iSourceWidth = e.m_image.m_iWidth;
        f.m_iSourceHeight = e.m_image.m_iHeight;
        // Copy with a one-pixel extrusion: destination (-1 .. w) clamps into the source.
        for (int y = -1; y <= f.m_iHeight; ++y) {
            int sy = e.m_iTrimY + std::clamp(y, 0, f.m_iHeight - 1);
            for (int x = -1; x <= f.m_iWidth; ++x) {
                int sx = e.m_iTrimX + std::clamp(x, 0, f.m_iWidth - 1);
                m_atlas.m_pixels[static_cast<size_t>(f.m_iY + y) * width + (f.m_iX + x)] =
                    e.m_image.m_pixels[static_cast<size_t>(sy) * e.m_image.m_iWidth + sx];
            }
        }
        m_packed.push_back(std::move(f));
    }
    return true;
}
