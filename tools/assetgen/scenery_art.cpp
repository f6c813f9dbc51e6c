/*
 * Draws the large pictures of the game, such as backgrounds, menu, credits and banners, with cairo
 * vector calls. SceneryArt::Draw matches a file name, makes a canvas of that picture's size, runs
 * one painter on it and hands back the finished pixels. Painters work from back to front, so the
 * order of their calls decides what hides what. They share the canvas's current cairo path: a fill
 * or stroke that keeps the path must be followed by cairo_new_path, or the old shape joins the
 * next one. Scattered details come from a seeded generator, which makes repeated runs of a painter
 * agree.
 */
#include "tools/assetgen/scenery_art.h"

#include "app/resource_table.h"
#include "tools/assetgen/game_art.h"
#include "tools/assetgen/ui_art.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const Rgb kWhite = {1, 1, 1};
// The three pieces of a world are painted as one picture this wide and cut apart afterwards.
constexpr double kPanoramaWidth = ResourceTable::kBackgroundPieceWidth * 3;
constexpr double kPieceHeight = ResourceTable::kBackgroundPieceHeight;

// A small deterministic generator for scattered details (same sequence on every machine).
struct Lcg {
    // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus. Next drops the low 8
    // bits and divides the remaining 24 by 2^24, so the result is at least 0 and below 1. An extra
    // call anywhere shifts every later detail of that picture.
    uint32_t m_state;
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }
};

// A ridge line that repeats every panorama width, so piece 3 runs seamlessly into piece 1.
struct RidgeShape {
    // base is the middle height and amp the largest swing. k1, k2 and k3 count waves per panorama
    // width and must be whole numbers, or the line would not meet itself at the seam.
    double base, amp;
    int k1, k2, k3;
    double phase;

    // The weights 0.55, 0.3 and 0.15 add up to 1, so the result stays within base plus or minus
    // amp: base 395 with amp 40 keeps between 355 and 435. Y grows downwards, so a positive sum
    // raises the ridge.
    double Y(double x) const {
        double t = x / kPanoramaWidth * 2 * M_PI;
        return base -
               amp * (0.55 * std::sin(k1 * t + phase) + 0.3 * std::sin(k2 * t + phase * 2.1) +
                      0.15 * std::sin(k3 * t + phase * 0.7));
    }
};

// The ground under the ridge, as a closed path to fill.
void RidgePath(cairo_t* cr, double w, double h, const RidgeShape& ridge) {
    // Only builds the path; the caller fills it and must start with an empty one. Steps of 4 land
    // on the right edge when w is a multiple of 4, as the menu's 1760 is; otherwise the last
    // segment slopes down from a point short of the edge.
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 4)
        cairo_line_to(cr, x, ridge.Y(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
}

// The ridge's outline alone, run a little past both edges: stroking the closed fill path would
// also draw its sides, a line down the picture where the panorama loops.
void StrokeRidge(Canvas& c, double w, const RidgeShape& ridge, Rgb color, double alpha,
                 double width) {
    cairo_t* cr = c.Cr();
    // Drops the fill path that FillVertical leaves behind. With no current point, the first
    // cairo_line_to then acts as a move.
    cairo_new_path(cr);
    for (double x = -8; x <= w + 8; x += 4)
        cairo_line_to(cr, x, ridge.Y(x));
    c.SetColor(color, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Paints the whole canvas; h only says where the gradient ends, not how far down the sky reaches.
// The path is cleared because FillVertical keeps it.
void Sky(Canvas& c, Rgb top, Rgb bottom, double h) {
    cairo_rectangle(c.Cr(), 0, 0, c.Width(), c.Height());
    c.FillVertical(top, bottom, 0, h);
    cairo_new_path(c.Cr());
}

// Draws a shape three times, shifted by the panorama width, so it wraps around the seam.
template <typename F> void Wrapped(F draw) {
    // A shape reaching from 100 before the right edge to 150 past it gets a copy from -100 to 150,
    // which supplies the missing part at the left. Callers take their random numbers before the
    // call, since numbers drawn inside would make the three copies differ and break the seam.
    for (double dx : {-kPanoramaWidth, 0.0, kPanoramaWidth})
        draw(dx);
}

// x, y is the foot of the trunk and s roughly the full height. The trunk ends at 0.5 s and the
// crown starts lower, at about 0.34 s, so painting the crown second hides the trunk's top.
void Tree(Canvas& c, double x, double y, double s, Rgb leaf) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.5, s * 0.05);
    c.FillShaded(Canvas::Hex(0x8A5530), y - s * 0.5, y, 2);
    c.Circle(x, y - s * 0.75, s * 0.36);
    c.Circle(x - s * 0.22, y - s * 0.58, s * 0.24);
    c.Circle(x + s * 0.22, y - s * 0.6, s * 0.26);
    c.FillShaded(leaf, y - s * 1.1, y - s * 0.35, 2.4);
    (void)cr;
}

// All five rounded bars go into one path and one fill, giving a single flat silhouette. The arms'
// cross bars end 0.06 s from the middle, inside the trunk's half width of 0.1 s, so no gap shows.
void Cactus(Canvas& c, double x, double y, double s, Rgb col) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(x - s * 0.1, y - s, s * 0.2, s, s * 0.1);
    c.RoundedRect(x - s * 0.36, y - s * 0.7, s * 0.14, s * 0.34, s * 0.07);
    c.RoundedRect(x - s * 0.36, y - s * 0.42, s * 0.3, s * 0.12, s * 0.06);
    c.RoundedRect(x + s * 0.22, y - s * 0.82, s * 0.14, s * 0.4, s * 0.07);
    c.RoundedRect(x + s * 0.06, y - s * 0.5, s * 0.3, s * 0.12, s * 0.06);
    c.SetColor(col);
    cairo_fill(cr);
}

// Stands on y with its tip at y - s. The fill keeps the path, so the stroke after it outlines the
// same shape in a lighter shade and leaves the path empty for the next crystal.
void Crystal(Canvas& c, double x, double y, double s, Rgb col) {
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, x - s * 0.25, y);
    cairo_line_to(cr, x - s * 0.3, y - s * 0.7);
    cairo_line_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.3, y - s * 0.7);
    cairo_line_to(cr, x + s * 0.25, y);
    cairo_close_path(cr);
    c.FillVertical(Canvas::Shade(col, 1.5), col, y - s, y, 0.9);
    c.SetColor(Canvas::Shade(col, 1.7), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Layout of every panorama (y down, 800 high, bottom edge on the screen's bottom): sky and
// far scenery above y 420; the ground row of the play screen lies between y 370 (20:9) and
// 550 (4:3), so everything below y 440 is the deep valley under the ground, darker, so the
// ground reads as a solid ledge and holes as drops.
void Valley(Canvas& c, double top, Rgb upper, Rgb lower, Rgb detail, Lcg& rng, int kind) {
    // top is the middle height of the valley's edge, which waves by up to 12 around it. The
    // caller's generator is taken by reference and continues its sequence here.
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    RidgePath(cr, w, h, {top, 12, 5, 9, 14, 0.5});
    c.FillVertical(upper, lower, top, h);
    cairo_new_path(cr);
    // Rows of details that darken with depth.
    for (int row = 0; row < 3; ++row) {
        // The rows sit 40, 135 and 230 below top with 18, 14 and 10 details, at 100, 78 and 56
        // percent of the detail colour. Sizes shrink by 6 per row: 40 to 70 in the first, 28 to 58
        // in the last.
        double y = top + 40 + row * 95;
        double shade = 1.0 - row * 0.22;
        int n = 18 - row * 4;
        for (int i = 0; i < n; ++i) {
            // Each detail gets an equal slot of the width plus a shift of up to 50, which avoids
            // both large gaps and a regular pattern.
            double x = i * kPanoramaWidth / n + rng.Next() * 50;
            double s = 40 + rng.Next() * 30 - row * 6;
            Rgb col = Canvas::Shade(detail, shade);
            Wrapped([&](double dx) {
                if (kind == 1) { // forest canopy
                    c.Circle(x + dx, y, s * 0.7);
                    c.Circle(x + dx - s * 0.55, y + s * 0.25, s * 0.5);
                    c.Circle(x + dx + s * 0.55, y + s * 0.2, s * 0.55);
                    c.SetColor(col);
                    cairo_fill(cr);
                } else if (kind == 2) { // rock spires
                    cairo_move_to(cr, x + dx - s * 0.5, y + s);
                    cairo_line_to(cr, x + dx - s * 0.2, y - s * 0.8);
                    cairo_line_to(cr, x + dx + s * 0.15, y - s);
                    cairo_line_to(cr, x + dx + s * 0.5, y + s);
                    cairo_close_path(cr);
                    c.SetColor(col);
                    cairo_fill(cr);
                } else { // glowing crystals in the dark
                    Crystal(c, x + dx, y + s * 0.6, s * 0.9, col);
                }
            });
        }
    }
    // Mist that fades the depths.
    cairo_rectangle(cr, 0, top, w, h - top);
    // The mist takes the valley's own bottom colour and grows from clear to 85 percent. Its
    // rectangle has a straight top while the ridge dips up to 12 lower, but the alpha there is
    // still only about 0.03, so no edge shows.
    cairo_pattern_t* mist = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgba(mist, 0, lower.r, lower.g, lower.b, 0);
    cairo_pattern_add_color_stop_rgba(mist, 1, lower.r, lower.g, lower.b, 0.85);
    cairo_set_source(cr, mist);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up only the one from creation.
    cairo_pattern_destroy(mist);
}

// Expects a canvas exactly kPanoramaWidth wide, because the ridges and Wrapped repeat at that
// distance. Any world other than 1 or 2 gets the night scene.
void Panorama(Canvas& c, int world) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    // The seed depends on the world alone, so drawing the same world again for another piece gives
    // the identical picture and the cuts match.
    Lcg rng{static_cast<uint32_t>(world * 7919)};
    if (world == 1) { // sunny meadow
        Sky(c, Canvas::Hex(0x39B4FF), Canvas::Hex(0xC4F0FF), 420);
        c.Circle(380, 130, 70);
        c.SetColor(Canvas::Hex(0xFFF6B0), 0.35);
        cairo_fill(cr);
        // The disc of radius 52 lies over a pale glow of radius 70. The gradient limits are the
        // disc's own top and bottom, 130 - 52 = 78 and 130 + 52 = 182.
        c.Circle(380, 130, 52);
        c.FillVertical(Canvas::Hex(0xFFF9C4), Canvas::Hex(0xFFD54A), 78, 182);
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
            double x = i * kPanoramaWidth / 7 + rng.Next() * 120, y = 30 + rng.Next() * 170;
            double cw = 150 + rng.Next() * 110;
            Wrapped([&](double dx) { UiArt::Cloud(c, x + dx, y, cw, cw * 0.45, 1.0, 0x7DBBE6); });
        }
        RidgePath(cr, w, h, {330, 60, 3, 5, 11, 0.4});
        c.FillVertical(Canvas::Hex(0xA6DCCB), Canvas::Hex(0x86C9B4), 260, 420);
        cairo_new_path(cr);
        // One shape serves the fill, the outline and the feet of the trees; separate copies could
        // drift apart and leave trees floating.
        const RidgeShape hills{395, 40, 4, 7, 9, 1.9};
        RidgePath(cr, w, h, hills);
        c.FillVertical(Canvas::Hex(0x86E063), Canvas::Hex(0x4DB84A), 340, 460);
        StrokeRidge(c, w, hills, Canvas::Hex(0x2C7F2C), 0.6, 3);
        for (int i = 0; i < 14; ++i) {
            double x = i * kPanoramaWidth / 14 + rng.Next() * 60;
            // Y repeats every panorama width, so this height also fits the two shifted copies. The
            // foot goes 10 below the outline, onto the grass.
            double y = hills.Y(x) + 10;
            double s = 60 + rng.Next() * 50;
            Rgb leaf = Canvas::Hex(rng.Next() < 0.5 ? 0x4CCB4C : 0x2FA84A);
            Wrapped([&](double dx) { Tree(c, x + dx, y, s, leaf); });
        }
        // Comes last because it covers the lower part of the hills, whose fill runs down to the
        // bottom edge.
        Valley(c, 445, Canvas::Hex(0x3FA24A), Canvas::Hex(0x17452C), Canvas::Hex(0x2E8A3E), rng, 1);
    } else if (world == 2) { // desert at sunset
        Sky(c, Canvas::Hex(0xFF6A5B), Canvas::Hex(0xFFD98A), 420);
        // The sun is drawn once, without Wrapped, so it has to keep clear of the panorama's two
        // ends.
        c.Circle(1250, 250, 110);
        c.FillVertical(Canvas::Hex(0xFFF1B8), Canvas::Hex(0xFF9E45), 140, 360, 0.95);
        cairo_new_path(cr);
        for (int i = 0; i < 5; ++i) { // long thin clouds
            double x = rng.Next() * kPanoramaWidth, y = 60 + rng.Next() * 150;
            double cw = 260 + rng.Next() * 200;
            Wrapped([&](double dx) {
                c.RoundedRect(x + dx, y, cw, 18, 9);
                c.SetColor(Canvas::Hex(0xFFC2A0), 0.8);
                cairo_fill(cr);
            });
        }
        for (int i = 0; i < 5; ++i) { // mesas: flat-topped rocks
            // The tops lie between 250 and 320 and the sides flare out by 30 down to y 470. The
            // dunes painted next begin no lower than 435, so they hide the flat foot and its
            // outline.
            double x = i * kPanoramaWidth / 5 + rng.Next() * 150, mw = 180 + rng.Next() * 160;
            double top = 250 + rng.Next() * 70;
            Wrapped([&](double dx) {
                cairo_move_to(cr, x + dx - 30, 470);
                cairo_line_to(cr, x + dx, top + 20);
                cairo_line_to(cr, x + dx + 12, top);
                cairo_line_to(cr, x + dx + mw - 12, top);
                cairo_line_to(cr, x + dx + mw, top + 20);
                cairo_line_to(cr, x + dx + mw + 30, 470);
                cairo_close_path(cr);
                c.FillVertical(Canvas::Hex(0xC65A4A), Canvas::Hex(0x9A3E48), top, 470);
                c.SetColor(Canvas::Hex(0x6E2A40), 0.6);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            });
        }
        const RidgeShape dunes{400, 35, 3, 6, 10, 0.8};
        RidgePath(cr, w, h, dunes);
        c.FillVertical(Canvas::Hex(0xFAC070), Canvas::Hex(0xE49446), 360, 470);
        cairo_new_path(cr);
        for (int i = 0; i < 9; ++i) {
            double x = i * kPanoramaWidth / 9 + rng.Next() * 80;
            double y = dunes.Y(x) + 8;
            double s = 55 + rng.Next() * 45;
            Wrapped([&](double dx) { Cactus(c, x + dx, y, s, Canvas::Hex(0x3E8E5A)); });
        }
        Valley(c, 450, Canvas::Hex(0xC7683F), Canvas::Hex(0x4A1A2E), Canvas::Hex(0xA5483C), rng, 2);
    } else { // crystal night
        Sky(c, Canvas::Hex(0x140A36), Canvas::Hex(0x6B2A8E), 430);
        // The stars are not wrapped either; with a radius of at most 3, one cut at the seam is
        // hardly noticed. The mountains painted later cover the low ones.
        for (int i = 0; i < 140; ++i) {
            double x = rng.Next() * kPanoramaWidth, y = rng.Next() * 380;
            double r = 0.8 + rng.Next() * 2.2;
            c.Circle(x, y, r);
            c.SetColor(kWhite, 0.5 + rng.Next() * 0.5);
            cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) { // bright twinkles
            double x = rng.Next() * kPanoramaWidth, y = 30 + rng.Next() * 260;
            c.Star(x, y, 10, 2.2, 4, 0);
            c.SetColor(Canvas::Hex(0xFFF5C0));
            cairo_fill(cr);
        }
        c.Circle(520, 130, 60);
        c.FillVertical(Canvas::Hex(0xFFFBE8), Canvas::Hex(0xD9D2FF), 70, 190);
        cairo_new_path(cr);
        for (double r : {13.0, 8.0, 5.5}) { // craters
            // The position follows from the radius, which strings the craters along a slanted
            // line. Radius 13 lands at (527.3, 152.9), about 24 from the moon's centre, so the
            // crater ends at 37, well inside the disc's 60.
            c.Circle(500 + r * 2.1, 110 + r * 3.3, r);
            c.SetColor(Canvas::Hex(0xC9BFEF), 0.7);
            cairo_fill(cr);
        }
        const RidgeShape mountains{330, 90, 4, 7, 12, 0.3}, foothills{405, 35, 5, 8, 11, 2.6};
        RidgePath(cr, w, h, mountains);
        c.FillVertical(Canvas::Hex(0x4A2A86), Canvas::Hex(0x2A1756), 240, 460);
        StrokeRidge(c, w, mountains, Canvas::Hex(0xC77DFF), 0.9, 4);
        for (int i = 0; i < 16; ++i) {
            double x = i * kPanoramaWidth / 16 + rng.Next() * 60;
            // Unlike the trees, the crystals are painted before the ridge they stand on. Their
            // feet lie 12 below its line, so the foothills' fill covers them and they seem to grow
            // from behind.
            double y = foothills.Y(x) + 12;
            double s = 45 + rng.Next() * 60;
            Rgb col = Canvas::Hex(rng.Next() < 0.5 ? 0x3DE8F0 : 0xE25BFF);
            Wrapped([&](double dx) { Crystal(c, x + dx, y, s, col); });
        }
        RidgePath(cr, w, h, foothills);
        c.FillVertical(Canvas::Hex(0x34206A), Canvas::Hex(0x221246), 360, 480);
        StrokeRidge(c, w, foothills, Canvas::Hex(0x53F5E6), 0.8, 3);
        Valley(c, 455, Canvas::Hex(0x1E1040), Canvas::Hex(0x07030F), Canvas::Hex(0x9B4DFF), rng, 3);
    }
}

// Copies a full-height column range. Pixels are stored row by row without padding, 4 bytes each,
// and nothing is checked: x0 + width must not exceed the source width, or a row would run into the
// next one.
Image Crop(const Image& src, int x0, int width) {
    Image out;
    out.m_iWidth = width;
    out.m_iHeight = src.m_iHeight;
    out.m_pixels.resize(static_cast<size_t>(width) * src.m_iHeight);
    for (int y = 0; y < src.m_iHeight; ++y)
        std::memcpy(&out.m_pixels[static_cast<size_t>(y) * width],
                    &src.m_pixels[static_cast<size_t>(y) * src.m_iWidth + x0], width * 4u);
    return out;
}

void Sunburst(Canvas& c, double cx, double cy, Rgb color, double alpha) {
    cairo_t* cr = c.Cr();
    // The canvas diagonal is long enough for rays from the centres used here to leave the picture
    // on every side.
    double r = std::hypot(c.Width(), c.Height());
    // Each step of i is 15 degrees and only even ones are drawn, so 12 rays alternate with 12
    // equal gaps. They share one fill, which keeps the transparent colour even.
    for (int i = 0; i < 24; i += 2) {
        double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
        cairo_line_to(cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r);
        cairo_close_path(cr);
    }
    c.SetColor(color, alpha);
    cairo_fill(cr);
}

// Both menu pictures use the same fixed seed and differ only in what loading adds on top, so their
// clouds and hills agree. Nothing is wrapped here, as the picture is drawn without a seam.
void MenuBackground(Canvas& c, bool loading) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    Sky(c, Canvas::Hex(0x2EA8FF), Canvas::Hex(0xA8E6FF), h);
    Sunburst(c, w / 2, h * 0.2, kWhite, 0.09);
    Lcg rng{4242};
    for (int i = 0; i < 6; ++i) {
        double x = i * w / 6 + rng.Next() * 80, y = 120 + rng.Next() * 260;
        double cw = 150 + rng.Next() * 110;
        UiArt::Cloud(c, x, y, cw, cw * 0.45, 1.0, 0x8CC8F0);
    }
    RidgePath(cr, w, h, {h - 190, 50, 3, 5, 8, 1.0});
    c.FillVertical(Canvas::Hex(0x8FE07A), Canvas::Hex(0x4DB44A), h - 260, h - 80);
    c.SetColor(Canvas::Hex(0x2C7F2C), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A strip of ground blocks along the bottom, where the menu character stands.
    double bottomY = h - 32 - (h - 768) / 2;
    // For h = 800, bottomY is 800 - 32 - 16 = 752. A 768-high view centred on the picture ends at
    // 784 and so still shows 32 units of ground.
    cairo_rectangle(cr, 0, bottomY, w, h - bottomY);
    c.FillVertical(Canvas::Hex(0x5FCB45), Canvas::Hex(0x2F9A35), bottomY, h);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, bottomY, w, 4);
    c.SetColor(Canvas::Hex(0xD8FF9A));
    cairo_fill(cr);
    if (loading) {
        cairo_save(cr);
        double k = 2.4;
        // Moves before scaling, so the offset counts in canvas units. Subtracting 32 * k puts x =
        // 32 of the figure on the picture's middle; the restore below keeps the scale away from
        // the texts.
        cairo_translate(cr, w / 2 - 32 * k, h / 2 - 150);
        cairo_scale(cr, k, k);
        GameArt::DrawLegs(c, "run1");
        GameArt::DrawBody(c, 0);
        cairo_restore(cr);
        // The same word in ink, 6 to the right and 8 down, goes first and shows as a drop shadow.
        c.Text("ZORBLET", w / 2 + 6, h / 2 + 88, 110, Canvas::kInk, 12);
        c.Text("ZORBLET", w / 2, h / 2 + 80, 110, Canvas::Hex(0xFFB52E), 12);
        c.Text("LOADING...", w / 2, h / 2 + 180, 44, kWhite, 5);
    }
}

void Credits(Canvas& c) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    // The shadow has the card's size but sits 6 right and 8 lower, so it shows only along those
    // two sides.
    c.RoundedRect(40, 30, w - 80, h - 60, 40);
    c.SetColor(Canvas::kInk, 0.35);
    cairo_fill(cr);
    c.RoundedRect(34, 22, w - 80, h - 60, 40);
    c.FillVertical(Canvas::Hex(0xFFF8E6), Canvas::Hex(0xFFE3B0), 22, h - 38);
    c.StrokeInk(5);
    cairo_new_path(cr);
    c.Text("ABOUT", w / 2, 90, 64, Canvas::Hex(0xFFB52E), 7);
    const char* lines[] = {
        "ZORBLET",
        "a little runner with big eyes",
        "",
        "Game design and code: the Zorblet team",
        "Art: drawn with vectors at build time",
        "Music and sounds: our own synthesiser",
        "Fonts: DejaVu Sans, Noto Sans CJK",
        "",
        "Thanks for playing!",
    };
    // The heading at 176 is followed by a step of 50, then steps of 44: the second line is at 226
    // and the ninth at 534, above the button at 578. An empty line prints nothing but still takes
    // its step. Comparing pointers picks out the first entry.
    double y = 176;
    for (const char* line : lines) {
        if (*line)
            c.Text(line, w / 2, y, line == lines[0] ? 44 : 30,
                   line == lines[0] ? Canvas::Hex(0x3BA7FF) : Canvas::Hex(0x5A4A80),
                   line == lines[0] ? 4 : 0);
        y += line == lines[0] ? 50 : 44;
    }
    // The home-page button sits where the about page listens for it (780..1000, lower 230).
    UiArt::Button(c, 784, h - 190, 186, 92, 0x4CD964, "WEBSITE", "");
    c.Text("tap anywhere to go back", w / 2 - 110, h - 80, 26, Canvas::Hex(0x8A7AA8), 0);
    // The character peeks in at the left.
    cairo_save(cr);
    cairo_translate(cr, 70, h - 230);
    cairo_scale(cr, 2.6, 2.6);
    GameArt::DrawLegs(c, "idle");
    GameArt::DrawBody(c, 1);
    cairo_restore(cr);
}

void SocialShare(Canvas& c) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    Sky(c, Canvas::Hex(0x2EA8FF), Canvas::Hex(0xA8E6FF), h);
    Sunburst(c, w / 2, h * 0.45, kWhite, 0.14);
    cairo_save(cr);
    double k = 4.2;
    cairo_translate(cr, w / 2 - 32 * k, h * 0.42 - 32 * k);
    cairo_scale(cr, k, k);
    GameArt::DrawLegs(c, "jump");
    GameArt::DrawBody(c, 1);
    cairo_restore(cr);
    c.Text("ZORBLET", w / 2 + 5, h - 85, 96, Canvas::kInk, 10);
    c.Text("ZORBLET", w / 2, h - 92, 96, Canvas::Hex(0xFFB52E), 10);
}

// title must be 1 to 3, since title - 1 indexes the three tables unchecked; Draw tests the range
// first.
void PromoBanner(Canvas& c, int title) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    const unsigned tops[3] = {0xFF7AB6, 0x6A5CFF, 0x35D0A0};
    const unsigned bottoms[3] = {0xFFD36E, 0x1C1450, 0x1E7FC0};
    const char* names[3] = {"BLIP HOP", "MOON MOLE", "PEBBLE PALS"};
    c.RoundedRect(4, 4, w - 8, h - 8, 36);
    c.FillVertical(Canvas::Hex(tops[title - 1]), Canvas::Hex(bottoms[title - 1]), 0, h);
    c.StrokeInk(6);
    // The card's path outlives its fill and outline, and becomes the clip here, keeping rays and
    // stars inside the rounded corners. cairo_clip also empties the path.
    cairo_clip(cr);
    Sunburst(c, w * 0.7, h * 0.4, kWhite, 0.12);
    Lcg rng{static_cast<uint32_t>(title * 31)};
    for (int i = 0; i < 12; ++i) {
        c.Star(rng.Next() * w, rng.Next() * h * 0.7, 8 + rng.Next() * 10, 3, 4, 0);
        c.SetColor(kWhite, 0.7);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    // A different round hero per title: the house character re-coloured would confuse, so
    // each promoted game gets a simple shape of its own.
    double cx = w * 0.28, cy = h * 0.55;
    // Each branch ends with its two eye circles as the pending path; the shared code after the
    // branches fills and outlines them.
    if (title == 1) {
        c.Circle(cx, cy, 90);
        c.FillShaded(Canvas::Hex(0x7CE35A), cy - 90, cy + 90, 5);
        c.Circle(cx - 30, cy - 20, 22);
        c.Circle(cx + 30, cy - 20, 22);
    } else if (title == 2) {
        c.Circle(cx, cy, 95);
        c.FillShaded(Canvas::Hex(0xBFB6D9), cy - 95, cy + 95, 5);
        c.Circle(cx - 32, cy - 10, 20);
        c.Circle(cx + 32, cy - 10, 20);
    } else {
        c.RoundedRect(cx - 90, cy - 80, 180, 160, 60);
        c.FillShaded(Canvas::Hex(0xB0B7C6), cy - 80, cy + 80, 5);
        c.Circle(cx - 32, cy - 15, 21);
        c.Circle(cx + 32, cy - 15, 21);
    }
    c.SetColor(kWhite);
    cairo_fill_preserve(cr);
    c.StrokeInk(3);
    // Without this the eye circles would still be in the path, and the ink fill for the pupils
    // would cover the whites too.
    cairo_new_path(cr);
    // The pupils sit 4 to 6 units right of the eyes' centres, so every hero looks towards the
    // title.
    c.Circle(cx - 26, cy - 16, 9);
    c.Circle(cx + 36, cy - 16, 9);
    c.SetColor(Canvas::kInk);
    cairo_fill(cr);
    double size = 84;
    // Shrinks the name in steps of 2 until it fits half the banner, 400 of 800 units, or the size
    // is down to 20. The outline below scales along at a tenth of the size.
    while (size > 20 && c.TextWidth(names[title - 1], size) > w * 0.5)
        size -= 2;
    c.Text(names[title - 1], w * 0.7, h * 0.42, size, kWhite, size * 0.1);
    c.Text("a new adventure", w * 0.7, h * 0.62, 36, Canvas::Hex(0xFFF3A0), 4);
}

} // namespace

// Returns false for an unknown name and leaves out untouched. scale goes to the canvas, while the
// painters keep working in the same units whatever its value.
bool SceneryArt::Draw(const std::string& name, double scale, Image& out) {
    int world = 0, piece = 0;
    // "bg02_3.pvr" gives world 2 and piece 3. Both numbers must be read and lie in 1 to 3 before
    // anything is drawn.
    if (std::sscanf(name.c_str(), "bg0%d_%d.pvr", &world, &piece) == 2 && world >= 1 &&
        world <= 3 && piece >= 1 && piece <= 3) {
        Canvas c(kPanoramaWidth, kPieceHeight, scale);
        Panorama(c, world);
        Image all = c.TakeImage();
        // The cut is made in finished pixels: piece 3 starts at 2 * pw. The pixel width must
        // divide by 3, or the columns left over at the right would belong to no piece and spoil
        // the loop.
        int pw = all.m_iWidth / 3;
        out = Crop(all, (piece - 1) * pw, pw);
        return true;
    }
    if (name == "ui_background.pvr" || name == "loading.pvr") {
        Canvas c(1760, 800, scale);
        MenuBackground(c, name == "loading.pvr");
        out = c.TakeImage();
        return true;
    }
    if (name == "credits.pvr") {
        Canvas c(1024, 768, scale);
        Credits(c);
        out = c.TakeImage();
        return true;
    }
    if (name == "empty_texture.png") {
        Canvas c(2, 2, scale);
        cairo_set_source_rgb(c.Cr(), 1, 1, 1);
        cairo_paint(c.Cr());
        out = c.TakeImage();
        return true;
    }
    if (name == "social_share.png") {
        Canvas c(512, 512, scale);
        SocialShare(c);
        out = c.TakeImage();
        return true;
    }
    if (name == "tamsikad_playnow.png") {
        Canvas c(240, 88, scale);
        UiArt::Button(c, 0, 0, 240, 88, 0x4CD964, "PLAY NOW!", "");
        out = c.TakeImage();
        return true;
    }
    if (name == "ad_close.png") {
        Canvas c(80, 80, scale);
        c.Circle(40, 42, 35);
        c.SetColor(Canvas::Shade(Canvas::Hex(0xFF5A5A), 0.6));
        cairo_fill(c.Cr());
        // Lies 4 above the darker disc of the same size, which stays visible as a rim below.
        c.Circle(40, 38, 35);
        c.FillShaded(Canvas::Hex(0xFF5A5A), 3, 73, 3.5);
        cairo_t* cr = c.Cr();
        // The cross, centred on the disc at (40, 38), is stroked 13 wide in ink and then 7 wide in
        // white, leaving 3 units of ink on each side. cairo_stroke empties the path, so each pass
        // builds it again.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, 27, 25);
            cairo_line_to(cr, 53, 51);
            cairo_move_to(cr, 53, 25);
            cairo_line_to(cr, 27, 51);
            c.SetColor(pass == 0 ? Canvas::kInk : kWhite);
            cairo_set_line_width(cr, pass == 0 ? 13 : 7);
            cairo_stroke(cr);
        }
        out = c.TakeImage();
        return true;
    }
    int title = 0;
    if (std::sscanf(name.c_str(), "tamsikad_banner_%d.png", &title) == 1 && title >= 1 &&
        title <= 3) {
        Canvas c(800, 460, scale);
        PromoBanner(c, title);
        out = c.TakeImage();
        return true;
    }
    return false;
}
