/*
 * Wraps a Cairo image surface in a drawing API measured in points, and turns the finished pixels
 * into forms that can be stored. The shape helpers only add to the context's current path; the
 * fill and stroke helpers then paint it, and some of them keep the path while others clear it, so
 * a caller has to know what is left. Text takes its face from a FreeType holder that lives once
 * per thread. TakeImage copies premultiplied pixels out, and ToStraightRgba undoes the
 * premultiplication.
 */
#include "tools/assetgen/canvas.h"

#include "tools/assetgen/png_writer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Each drawing thread has its own FreeType library: FreeType objects are not shared.
struct ThreadFont {
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    cairo_font_face_t* m_pCairoFace = nullptr;
    // A failure at either step leaves m_pCairoFace null. Cairo answers a null font face with its
    // default font, so drawing goes on with different glyph shapes.
    ThreadFont() {
        if (FT_Init_FreeType(&m_library) != 0)
            return;
        if (FT_New_Face(m_library, ZORBLET_FONT_LATIN, 0, &m_face) != 0) {
            std::fprintf(stderr, "assetgen: cannot open font %s\n", ZORBLET_FONT_LATIN);
            return;
        }
        m_pCairoFace = cairo_ft_font_face_create_for_ft_face(m_face, 0);
    }
    // The release order is the reverse of creation: the Cairo face refers to m_face, and m_face
    // belongs to m_library.
    ~ThreadFont() {
        if (m_pCairoFace)
            cairo_font_face_destroy(m_pCairoFace);
        if (m_face)
            FT_Done_Face(m_face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }
};

// Built on a thread's first call and kept until that thread ends. The holder owns the face, so
// callers must not destroy it.
cairo_font_face_t* HouseFont() {
    thread_local ThreadFont font;
    return font.m_pCairoFace;
}

void SetFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, HouseFont());
    cairo_set_font_size(cr, size);
    // Fixed options: no hinting metrics from the environment, same pixels everywhere.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

const Rgb Canvas::kInk = {0.16, 0.12, 0.25};

// The pixel size is points times scale, rounded: 33 points at scale 1.5 give 49.5, so 50 pixels.
// Scaling the context once here lets later coordinates, font sizes and pen widths stay in points.
Canvas::Canvas(double widthPoints, double heightPoints, double scale)
    : m_fWidth(widthPoints), m_fHeight(heightPoints) {
    int w = static_cast<int>(std::lround(widthPoints * scale));
    int h = static_cast<int>(std::lround(heightPoints * scale));
    m_pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    m_pCr = cairo_create(m_pSurface);
    cairo_scale(m_pCr, scale, scale);
    cairo_set_line_join(m_pCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_pCr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(m_pCr);
    cairo_surface_destroy(m_pSurface);
}

// Copies the pixels, so the image does not depend on the canvas afterwards. The flush comes first
// so that pending drawing reaches the memory. Rows are copied one at a time because Cairo chooses
// the stride, while m_pixels is packed without padding.
Image Canvas::TakeImage() {
    cairo_surface_flush(m_pSurface);
    Image image;
    image.m_iWidth = cairo_image_surface_get_width(m_pSurface);
    image.m_iHeight = cairo_image_surface_get_height(m_pSurface);
    int stride = cairo_image_surface_get_stride(m_pSurface);
    const unsigned char* data = cairo_image_surface_get_data(m_pSurface);
    image.m_pixels.resize(static_cast<size_t>(image.m_iWidth) * image.m_iHeight);
    for (int y = 0; y < image.m_iHeight; ++y)
        std::memcpy(&image.m_pixels[static_cast<size_t>(y) * image.m_iWidth],
                    data + static_cast<size_t>(y) * stride, image.m_iWidth * 4u);
    return image;
}

// Takes 0xRRGGBB: 0xFFC23A becomes 1.0, 194/255 = 0.761 and 58/255 = 0.227.
Rgb Canvas::Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

Rgb Canvas::Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Canvas::Shade(Rgb c, double k) {
    if (k >= 1.0)
        return Mix(c, {1, 1, 1}, k - 1.0);
    return {c.r * k, c.g * k, c.b * k};
}

void Canvas::SetColor(Rgb c, double alpha) {
    cairo_set_source_rgba(m_pCr, c.r, c.g, c.b, alpha);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) {
    // The radius may not pass half the shorter side, or the corner arcs would overlap.
    r = std::fmin(r, std::fmin(w, h) / 2);
    // A new sub-path keeps Cairo from drawing a line from the previous point to the first arc. It
    // also lets several shapes gather in one path.
    cairo_new_sub_path(m_pCr);
    cairo_arc(m_pCr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_pCr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_pCr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_pCr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(m_pCr);
}

void Canvas::Circle(double cx, double cy, double r) {
    cairo_new_sub_path(m_pCr);
    cairo_arc(m_pCr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(m_pCr);
}

void Canvas::Star(double cx, double cy, double outer, double inner, int points, double rotDeg) {
    cairo_new_sub_path(m_pCr);
    for (int i = 0; i < points * 2; ++i) {
        // The y axis points down, so the -90 degrees put the first tip at the top. Five points
        // give ten vertices, 36 degrees apart, alternating between the outer and inner radius.
        double a = (rotDeg - 90.0) * M_PI / 180.0 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(m_pCr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(m_pCr);
}

// Beyond y0 and y1 the end colours simply continue, so the range need not match the shape exactly.
void Canvas::FillVertical(Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(m_pCr, p);
    cairo_fill_preserve(m_pCr);
    cairo_pattern_destroy(p);
}

// The path survives, so callers that start another shape must clear it first. The ink also stays
// behind as the current source.
void Canvas::StrokeInk(double width) {
    SetColor(kInk);
    cairo_set_line_width(m_pCr, width);
    cairo_stroke_preserve(m_pCr);
}

void Canvas::FillShaded(Rgb c, double y0, double y1, double outline) {
    FillVertical(Shade(c, 1.25), Shade(c, 0.82), y0, y1);
    if (outline > 0)
        StrokeInk(outline);
    cairo_new_path(m_pCr);
}

void Canvas::Text(const std::string& utf8, double cx, double cy, double size, Rgb fill,
                  double outline, Rgb outlineColor) {
    SetFont(m_pCr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(m_pCr, utf8.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(m_pCr, &fext);
    // Centres the visible box of the text, not its advance. With y_bearing -8, height 10 and cy
    // 100 the baseline lands on 103, and the box runs from 95 to 105.
    double x = cx - (ext.x_bearing + ext.width / 2);
    double y = cy - (ext.y_bearing + ext.height / 2);
    cairo_new_path(m_pCr);
    cairo_move_to(m_pCr, x, y);
    cairo_text_path(m_pCr, utf8.c_str());
    if (outline > 0) {
        SetColor(outlineColor);
        // The stroke is centred on the glyph edge and the fill covers its inner half, so double
        // the width leaves the requested outline visible.
        cairo_set_line_width(m_pCr, outline * 2);
        cairo_stroke_preserve(m_pCr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y);
    Rgb top = Shade(fill, 1.15), bottom = Shade(fill, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(m_pCr, p);
    cairo_fill(m_pCr);
    cairo_pattern_destroy(p);
}

// Measures inked width without any outline; spaces at the ends do not count. The context's font is
// changed as a side effect.
double Canvas::TextWidth(const std::string& utf8, double size) {
    SetFont(m_pCr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(m_pCr, utf8.c_str(), &ext);
    return ext.width;
}

std::vector<uint8_t> ToStraightRgba(const Image& image) {
    std::vector<uint8_t> out(image.m_pixels.size() * 4);
    for (size_t i = 0; i < image.m_pixels.size(); ++i) {
        uint32_t p = image.m_pixels[i];
        uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        // Dividing by alpha restores the straight colour, with a/2 added for rounding: red 64 at
        // alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, and at 255 both
        // forms are equal.
        if (a != 0 && a != 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        // A channel larger than its alpha would come out above 255, so it is capped before the
        // narrowing cast.
        out[i * 4 + 0] = static_cast<uint8_t>(r > 255 ? 255 : r);
        out[i * 4 + 1] = static_cast<uint8_t>(g > 255 ? 255 : g);
        out[i * 4 + 2] = static_cast<uint8_t>(b > 255 ? 255 : b);
        out[i * 4 + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

bool WritePng(const Image& image, const std::string& path) {
    return PngWriter::Write(image, path);
}
