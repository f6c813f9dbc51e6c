/*
 * Arranges labelled images in rows and paints them as thumbnails into one PNG. Write first
 * computes a cell for each item, which gives the sheet height needed to create the canvas, and
 * then draws the items by the same index.
 */
#include "tools/assetgen/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

// Only the address is stored, so the image must stay alive and in place until Write has run.
void ContactSheet::Add(const std::string& label, const Image& image) {
    m_items.emplace_back(label, &image);
}

bool ContactSheet::Write(const std::string& path, int width, double thumbScale) const {
    const double pad = 10, labelH = 20;
    // Lay out in rows first to know the height.
    struct Cell {
        double x, y, w, h;
    };
    std::vector<Cell> cells;
    double x = pad, y = pad, rowH = 0;
    for (const auto& item : m_items) {
        // The 120 minimum leaves room for a label under a narrow image.
        double w = std::max(item.second->m_iWidth * thumbScale, 120.0);
        double h = item.second->m_iHeight * thumbScale + labelH;
        // The x > pad test keeps an item wider than the sheet from wrapping out of an empty row.
        // At width 400, three cells of 120 start at 10, 140 and 270; the fourth would need 530 and
        // wraps.
        if (x + w + pad > width && x > pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({x, y, w, h});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    double height = y + rowH + pad;
    Canvas c(width, height, 1.0);
    cairo_t* cr = c.Cr();
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.24);
    cairo_paint(cr);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Image& img = *m_items[i].second;
        const Cell& cell = cells[i];
        double iw = img.m_iWidth * thumbScale, ih = img.m_iHeight * thumbScale;
        double ix = cell.x + (cell.w - iw) / 2;
        // Checkerboard shows transparency.
        for (double cy = 0; cy < ih; cy += 8)
            for (double cx = 0; cx < iw; cx += 8) {
                bool dark = (static_cast<int>(cx / 8) + static_cast<int>(cy / 8)) % 2 == 0;
                cairo_rectangle(cr, ix + cx, cell.y + cy, std::min(8.0, iw - cx),
                                std::min(8.0, ih - cy));
                cairo_set_source_rgb(cr, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7, dark ? 0.6 : 0.75);
                cairo_fill(cr);
            }
        // The surface borrows the image's pixels without copying. The const_cast is needed for the
        // signature only, since the surface is just read as a source. Four bytes per pixel is the
        // whole stride because m_pixels has no padding.
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img.m_pixels.data())),
            CAIRO_FORMAT_ARGB32, img.m_iWidth, img.m_iHeight, img.m_iWidth * 4);
        // Save and restore confine the thumbnail scale, and also drop the context's hold on the
        // borrowed surface before it is destroyed.
        cairo_save(cr);
        cairo_translate(cr, ix, cell.y);
        cairo_scale(cr, thumbScale, thumbScale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
        c.Text(m_items[i].first, cell.x + cell.w / 2, cell.y + ih + labelH / 2 + 1, 11, {1, 1, 1},
               0);
    }
    return WritePng(c.TakeImage(), path);
}
