/*
 * Draws the game's sprites as vector art, chosen by frame name. Draw matches the name and passes
 * the canvas to one painter; it returns false when no painter fits. Obstacles and columns follow
 * the canvas size, while the other painters use fixed coordinates in points. The painters share
 * the context's current path and source, so each shape has to be consumed or cleared before the
 * next begins, and later shapes cover earlier ones.
 */
#include "tools/assetgen/game_art.h"

#include "tools/assetgen/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const Rgb kBodyColor = Canvas::Hex(0xFFC23A);
const Rgb kShoeColor = Canvas::Hex(0xF2453D);
const Rgb kWhite = {1, 1, 1};

// The values index kFaceFrames, because Draw passes the matching table position on as the face.
// Both lists must keep the same order, and the loop bound in Draw must equal their length.
enum EFace {
    Face_Standard,
    Face_Happy,
    Face_Beated,
    Face_Tired,
    Face_TiredAndBeated,
    Face_TiredAndBeated2,
    Face_HiSpeed,
    Face_Collided,
    Face_Bounce,
};

const char* const kFaceFrames[] = {
    "player_standard.psd",         "player_happy.psd",
    "player_beated.psd",           "player_tired.psd",
    "player_tired_and_beated.psd", "player_tired_and_beated2.psd",
    "player_hispeed.psd",          "player_collided.psd",
    "player_bounce.psd",
};

// Body geometry (points): the collision circle is 28 around the centre, the ball a bit less
// so that the feet below it still fit into the 64-point frame.
constexpr double kCx = 32, kCy = 30, kR = 24.5;

// Draws the white, the pupil and a glint. The pupil sits at (px, py) from the eye's centre, and
// the glint up and to the right within it.
void Eye(Canvas& c, double x, double y, double rx, double ry, double px, double py, double pr) {
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    c.Circle(0, 0, 1);
    // Cairo keeps the finished path when the scale is undone. Stroking after the restore gives a
    // pen of even width; under the scale it would be stretched like the ellipse.
    cairo_restore(cr);
    c.SetColor(kWhite);
    cairo_fill_preserve(cr);
    c.StrokeInk(1.6);
    cairo_new_path(cr);
    c.Circle(x + px, y + py, pr);
    c.SetColor(Canvas::kInk);
    cairo_fill(cr);
    c.Circle(x + px + pr * 0.35, y + py - pr * 0.4, pr * 0.38);
    c.SetColor(kWhite);
    cairo_fill(cr);
}

// An eyelid: the body colour over the top part of the eye, down to the fraction given.
void Lid(Canvas& c, double x, double y, double rx, double ry, double fraction, double tiltDeg) {
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tiltDeg * M_PI / 180);
    // This inner save covers only the scale, so the tilt stays for the rest of the lid. The extra
    // 0.9 on each radius also takes in the outer half of the eye's 1.6 outline, which reaches 0.8
    // beyond the edge.
    cairo_save(cr);
    cairo_scale(cr, rx + 0.9, ry + 0.9);
    c.Circle(0, 0, 1);
    cairo_restore(cr);
    // Clipping to the eye shape lets the lid be a plain rectangle, and trims the lid line at both
    // ends.
    cairo_clip(cr);
    // Fraction 0 is the top of the eye and 1 the bottom. With ry 7.6 and fraction 0.3 the edge
    // lies at -7.6 + 4.56 = -3.04, a little above the centre.
    double edge = -ry + 2 * ry * fraction;
    cairo_rectangle(cr, -rx - 2, -ry - 2, 2 * rx + 4, edge + ry + 2);
    c.SetColor(Canvas::Shade(kBodyColor, 0.93));
    cairo_fill(cr);
    cairo_move_to(cr, -rx - 1, edge);
    cairo_line_to(cr, rx + 1, edge);
    c.SetColor(Canvas::kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Ends both the tilt and the clip; without it, everything drawn later would be cut to this
    // eye.
    cairo_restore(cr);
}

// The strip is laid out around the origin, so the rotation turns it about its own centre at (x,
// y).
void Plaster(Canvas& c, double x, double y, double angleDeg) {
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    c.RoundedRect(-9, -3.2, 18, 6.4, 3);
    c.SetColor(Canvas::Hex(0xF7D9B5));
    cairo_fill_preserve(cr);
    c.StrokeInk(1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, -3, -3.2, 6, 6.4);
    c.SetColor(Canvas::Hex(0xE9B98A));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Adds an ellipse to the path without painting it, so that several can share one fill. Both radii
// must be non-zero, because Cairo rejects a scale that cannot be inverted.
void Ellipse(Canvas& c, double x, double y, double rx, double ry) {
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    c.Circle(0, 0, 1);
    cairo_restore(cr);
}

// Draws one mouth for each face value and leaves the path empty. It must start with an empty path
// too, or leftovers would be painted with the mouth.
void Mouth(Canvas& c, int face) {
    cairo_t* cr = c.Cr();
    c.SetColor(Canvas::kInk);
    cairo_set_line_width(cr, 2.0);
    switch (face) {
    case Face_Standard:
        // With y pointing down, 45 to 135 degrees is the lower part of the circle, which reads as
        // a smile.
        cairo_arc(cr, 33, 36, 6.5, 0.25 * M_PI, 0.75 * M_PI);
        cairo_stroke(cr);
        break;
    case Face_Happy:
    case Face_HiSpeed:
        cairo_move_to(cr, 24, 38);
        // The control points at y 49 pull the curve down, and closing the path adds the straight
        // upper lip at y 38.
        cairo_curve_to(cr, 26, 49, 40, 49, 42, 38);
        cairo_close_path(cr);
        c.SetColor(Canvas::Hex(0x8E1F2F));
        cairo_fill_preserve(cr);
        c.StrokeInk(1.8);
        cairo_new_path(cr);
        if (face == Face_HiSpeed) { // teeth
            cairo_rectangle(cr, 26, 38.2, 14, 3.2);
            c.SetColor(kWhite);
            cairo_fill(cr);
        } else { // tongue
            Ellipse(c, 33, 44.3, 4.2, 2.2);
            c.SetColor(Canvas::Hex(0xFF7A8A));
            cairo_fill(cr);
        }
        break;
    case Face_Beated:
    case Face_TiredAndBeated:
        cairo_move_to(cr, 26, 41);
        cairo_curve_to(cr, 29, 38, 31, 43, 34, 40);
        cairo_curve_to(cr, 36, 38, 38, 42, 40, 40);
        cairo_stroke(cr);
        break;
    case Face_Tired:
        cairo_move_to(cr, 27, 41);
        cairo_line_to(cr, 38, 40);
        cairo_stroke(cr);
        break;
    case Face_TiredAndBeated2:
        // The negative direction from -45 to -135 degrees runs over the top of the circle, so the
        // mouth curves downwards at its ends.
        cairo_arc_negative(cr, 33, 46, 6, -0.25 * M_PI, -0.75 * M_PI);
        cairo_stroke(cr);
        break;
    case Face_Collided:
    case Face_Bounce:
        Ellipse(c, 33, 42, face == Face_Collided ? 5.0 : 3.4, face == Face_Collided ? 5.5 : 4.0);
        c.SetColor(Canvas::Hex(0x8E1F2F));
        cairo_fill_preserve(cr);
        c.StrokeInk(1.8);
        cairo_new_path(cr);
        break;
    }
}

void CrossEye(Canvas& c, double x, double y) {
    cairo_t* cr = c.Cr();
    c.SetColor(Canvas::kInk);
    cairo_set_line_width(cr, 2.6);
    cairo_move_to(cr, x - 4, y - 4);
    cairo_line_to(cr, x + 4, y + 4);
    cairo_move_to(cr, x + 4, y - 4);
    cairo_line_to(cr, x - 4, y + 4);
    cairo_stroke(cr);
}

// The antenna comes first because it starts at y 7.5, below the ball's top edge at 5.5, so the
// body hides its root.
void Ball(Canvas& c) {
    cairo_t* cr = c.Cr();
    // Antenna with a bobble: the ball is a little creature, not a fruit.
    cairo_move_to(cr, kCx + 2, kCy - kR + 2);
    cairo_curve_to(cr, kCx + 3, kCy - kR - 2, kCx + 6, kCy - kR - 3, kCx + 8, kCy - kR - 1.5);
    c.SetColor(Canvas::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    c.Circle(kCx + 9, kCy - kR - 1.5, 3.2);
    c.FillShaded(Canvas::Hex(0xFF5FA2), kCy - kR - 5, kCy - kR + 2, 1.5);
    c.Circle(kCx, kCy, kR);
    // The inner circle sits up and to the left, which moves the highlight there. The outer one has
    // radius 26.95 against the ball's 24.5, so the gradient runs on past the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(kCx - 8, kCy - 10, 2, kCx, kCy, kR * 1.1);
    Rgb hi = Canvas::Shade(kBodyColor, 1.45), lo = Canvas::Shade(kBodyColor, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, kBodyColor.r, kBodyColor.g, kBodyColor.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.StrokeInk(2.6);
    cairo_new_path(cr);
    // A shine spot keeps the ball round at a glance.
    Ellipse(c, kCx - 10, kCy - 13, 5.5, 3.5);
    c.SetColor({1, 1, 1}, 0.55);
    cairo_fill(cr);
}

} // namespace

// Paints from back to front: streaks, ball, cheeks, eyes, then the details that lie over them.
// Lids have to follow the eyes they cover, and the brows, mouth and plasters need the finished
// ball beneath them.
void GameArt::DrawBody(Canvas& c, int face) {
    cairo_t* cr = c.Cr();
    if (face == Face_HiSpeed) { // speed streaks trail behind the ball
        c.SetColor(Canvas::Hex(0xFFFFFF), 0.85);
        cairo_set_line_width(cr, 2.4);
        // The streaks lie at y 22, 30 and 38, centred on the ball's middle. The middle one ends at
        // 9.5 and the others at 7.5.
        for (int i = 0; i < 3; ++i) {
            double y = 22 + i * 8;
            cairo_move_to(cr, 1.5, y);
            cairo_line_to(cr, 9.5 - (i == 1 ? 0 : 2), y);
        }
        cairo_stroke(cr);
    }
    Ball(c);
    // Cheeks
    if (face == Face_Happy || face == Face_HiSpeed || face == Face_Bounce) {
        Ellipse(c, 19.5, 37, 3.6, 2.2);
        Ellipse(c, 46.5, 37, 3.6, 2.2);
        c.SetColor(Canvas::Hex(0xFF6F7F), 0.55);
        cairo_fill(cr);
    }
    const double lx = 25, rx = 40, ey = 26;
    switch (face) {
    case Face_Collided:
        CrossEye(c, lx, ey);
        CrossEye(c, rx, ey);
        break;
    case Face_Bounce:
        Eye(c, lx, ey - 1, 6.8, 8.8, 0.5, -2.5, 2.6);
        Eye(c, rx, ey - 1, 6.8, 8.8, 0.5, -2.5, 2.6);
        break;
    // Only the right eye gets a drooping lid here. A lid must be given the same centre and radii
    // as its eye, or parts of the eye would show around it.
    case Face_Beated:
        Eye(c, lx, ey, 6.2, 7.6, 1.4, 1.2, 3.2);
        Eye(c, rx, ey, 6.2, 7.6, 1.4, 1.2, 3.2);
        Lid(c, rx, ey, 6.2, 7.6, 0.3, 8);
        break;
    // The remaining faces share open eyes; the tired ones get lids added below.
    default:
        Eye(c, lx, ey, 6.2, 7.8, 1.8, 0.8, 3.6);
        Eye(c, rx, ey, 6.2, 7.8, 1.8, 0.8, 3.6);
        break;
    }
    if (face == Face_Tired || face == Face_TiredAndBeated) {
        Lid(c, lx, ey, 6.2, 7.8, 0.5, -6);
        Lid(c, rx, ey, 6.2, 7.8, 0.5, 6);
    }
    if (face == Face_TiredAndBeated2) {
        Lid(c, lx, ey, 6.2, 7.8, 0.68, -10);
        Lid(c, rx, ey, 6.2, 7.8, 0.68, 10);
        c.SetColor(Canvas::Hex(0x9C6BB0), 0.6); // rings under the eyes
        cairo_set_line_width(cr, 1.4);
        // 36 to 144 degrees is the underside of the circle, so the ring hugs the eye from below.
        cairo_arc(cr, lx, ey + 2, 6.5, 0.2 * M_PI, 0.8 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, rx, ey + 2, 6.5, 0.2 * M_PI, 0.8 * M_PI);
        cairo_stroke(cr);
    }
    if (face == Face_HiSpeed) { // determined brows
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, 2.6);
        cairo_move_to(cr, 18, 15);
        cairo_line_to(cr, 29, 19);
        cairo_move_to(cr, 47, 15);
        cairo_line_to(cr, 36, 19);
        cairo_stroke(cr);
    }
    if (face == Face_Bounce) { // raised brows
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, 2.0);
        // 216 to 324 degrees is the upper part of the circle, which gives an arched brow.
        cairo_arc(cr, lx, ey - 6, 6, 1.2 * M_PI, 1.8 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, rx, ey - 6, 6, 1.2 * M_PI, 1.8 * M_PI);
        cairo_stroke(cr);
    }
    Mouth(c, face);
    if (face == Face_Beated || face == Face_TiredAndBeated || face == Face_TiredAndBeated2)
        Plaster(c, 45, 12, 35);
    if (face == Face_TiredAndBeated2)
        Plaster(c, 18, 42, -25);
    if (face == Face_Tired || face == Face_TiredAndBeated2) { // sweat drop
        // Both curves together start and end at (51, 20), so the drop is closed at its tip.
        cairo_move_to(cr, 51, 20);
        cairo_curve_to(cr, 47, 27, 49, 31, 51.5, 31);
        cairo_curve_to(cr, 54, 31, 56, 27, 51, 20);
        c.SetColor(Canvas::Hex(0x7FD3FF));
        cairo_fill_preserve(cr);
        c.StrokeInk(1.2);
        cairo_new_path(cr);
    }
    if (face == Face_Collided) { // stunned stars
        // Each Star call opens its own sub-path, so one fill and one stroke paint both.
        c.Star(12, 9, 4.5, 2, 5, 10);
        c.Star(52, 8, 4, 1.8, 5, -12);
        c.SetColor(Canvas::Hex(0xFFF27A));
        cairo_fill_preserve(cr);
        c.StrokeInk(1.1);
        cairo_new_path(cr);
    }
}

// A pose without a branch, such as idle, keeps the standing feet set below. Positive tilts turn
// clockwise on screen.
void GameArt::DrawLegs(Canvas& c, const std::string& pose) {
    // Hip points sit inside the ball; feet are (x, y, tilt in degrees).
    struct Foot {
        double x, y, tilt;
    };
    Foot left{25, 59, 0}, right{39, 59, 0};
    if (pose == "run1") {
        left = {33, 59.5, 8};
        right = {22, 56, -25};
    } else if (pose == "run2") {
        left = {29, 60, 0};
        right = {30, 57.5, -10};
    } else if (pose == "run3") {
        left = {22, 56, -25};
        right = {36, 59.5, 8};
    } else if (pose == "run4") {
        left = {30, 57.5, -10};
        right = {34, 60, 0};
    } else if (pose == "jump") {
        left = {20, 55, -30};
        right = {45, 55, 30};
    } else if (pose == "field") {
        left = {27, 61.5, 60};
        right = {37, 61.5, 60};
    }
    cairo_t* cr = c.Cr();
    const Foot feet[2] = {right, left}; // the far leg first
    // Hips follow the order of feet, right before left. Changing one array alone would cross the
    // legs.
    const double hips[2] = {36, 28};
    for (int i = 0; i < 2; ++i) {
        const Foot& f = feet[i];
        cairo_move_to(cr, hips[i], 48);
        cairo_line_to(cr, f.x, f.y - 2);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, f.x + 2, f.y - 0.5);
        cairo_rotate(cr, f.tilt * M_PI / 180);
        c.RoundedRect(-5.5, -3.2, 11.5, 6.4, 3.2);
        // The shoe's path keeps its tilt, but the gradient and pen are then applied upright, so
        // f.y - 4 and f.y + 3 are plain canvas heights for every pose.
        cairo_restore(cr);
        c.FillShaded(i == 0 ? Canvas::Shade(kShoeColor, 0.85) : kShoeColor, f.y - 4, f.y + 3, 1.6);
    }
}

namespace {

// Ground blocks: a solid square whose top band reads as the surface; left and right edges
// match so the ground tiles without seams.
void Block(Canvas& c, int world) {
    cairo_t* cr = c.Cr();
    struct Palette {
        uint32_t bodyTop, bodyBottom, topTop, topBottom, speck, rim;
    };
    const Palette p[3] = {
        {0xA8673A, 0x6A3B1F, 0x8BE04A, 0x3FA62E, 0x5A311A, 0xD8FF9A},
        {0xF0B765, 0xB9722F, 0xFFE3A0, 0xF0A94A, 0xA35E27, 0xFFF6D8},
        {0x55327E, 0x2A1745, 0x53F5E6, 0x1EA9C9, 0x21113A, 0xC9FFFA},
    };
    const Palette& q = p[world - 1];
    cairo_rectangle(cr, 0, 0, 64, 64);
    // The gradient starts at 10 because the surface band covers the rows above. The path is kept
    // by the fill and has to be cleared before the texture.
    c.FillVertical(Canvas::Hex(q.bodyTop), Canvas::Hex(q.bodyBottom), 10, 64);
    cairo_new_path(cr);
    // Body texture, kept away from the side edges so blocks join cleanly.
    if (world == 1) {
        const double pebbles[][3] = {
            {14, 30, 3.2}, {40, 24, 2.4}, {50, 46, 3.6}, {24, 52, 2.6}, {33, 38, 1.8}};
        for (auto& s : pebbles) {
            Ellipse(c, s[0], s[1], s[2] * 1.3, s[2]);
            c.SetColor(Canvas::Hex(q.speck), 0.7);
            cairo_fill(cr);
        }
    } else if (world == 2) {
        c.SetColor(Canvas::Hex(q.speck), 0.45);
        cairo_set_line_width(cr, 2);
        for (double y : {30.0, 44.0, 56.0}) {
            cairo_move_to(cr, 0, y);
            // The line enters and leaves at the same height and with the same slope, -3 over 20,
            // so it runs smoothly into the next block.
            cairo_curve_to(cr, 20, y - 3, 44, y + 3, 64, y);
        }
        cairo_stroke(cr);
    } else {
        const double crystals[][3] = {{16, 40, 5}, {44, 30, 4}, {36, 54, 3.5}};
        for (auto& s : crystals) {
            cairo_move_to(cr, s[0], s[1] - s[2] * 1.6);
            cairo_line_to(cr, s[0] + s[2], s[1]);
            cairo_line_to(cr, s[0], s[1] + s[2] * 1.6);
            cairo_line_to(cr, s[0] - s[2], s[1]);
            cairo_close_path(cr);
            c.SetColor(Canvas::Hex(0xE25BFF), 0.75);
            cairo_fill(cr);
        }
    }
    // Seam shading at both sides makes single blocks readable without breaking the row.
    cairo_pattern_t* seam = cairo_pattern_create_linear(0, 0, 64, 0);
    // The shade fades out within 8 percent of the width, about 5 points from each side.
    cairo_pattern_add_color_stop_rgba(seam, 0, 0, 0, 0, 0.18);
    cairo_pattern_add_color_stop_rgba(seam, 0.08, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(seam, 0.92, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(seam, 1, 0, 0, 0, 0.18);
    cairo_rectangle(cr, 0, 0, 64, 64);
    cairo_set_source(cr, seam);
    cairo_fill(cr);
    cairo_pattern_destroy(seam);
    // Underside: a darker lip so the row of blocks reads as a solid ledge.
    cairo_rectangle(cr, 0, 57, 64, 7);
    c.SetColor({0, 0, 0}, 0.28);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 62.4, 64, 1.6);
    c.SetColor(Canvas::kInk, 0.8);
    cairo_fill(cr);
    // The surface band with a wavy lower edge (period 32 so both sides meet).
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 64, 0);
    cairo_line_to(cr, 64, 13);
    // Goes from right to left to close the band's outline. The sine gives 13 at both sides, 16.5
    // at x 8 and 9.5 at x 24, then repeats.
    for (int i = 64; i >= 0; i -= 2) {
        double y = 13 + 3.5 * std::sin(i * M_PI / 16.0);
        cairo_line_to(cr, i, y);
    }
    cairo_close_path(cr);
    c.FillVertical(Canvas::Hex(q.topTop), Canvas::Hex(q.topBottom), 0, 16);
    c.SetColor(Canvas::kInk, 0.55);
    cairo_set_line_width(cr, 1.6);
    // Drops the band's closed outline, so that only the wavy edge is inked. Stroking the whole
    // band would draw a line down both sides, at each join between blocks.
    cairo_new_path(cr);
    for (int i = 0; i <= 64; i += 2) {
        double y = 13 + 3.5 * std::sin(i * M_PI / 16.0);
        if (i == 0)
            cairo_move_to(cr, i, y);
        else
            cairo_line_to(cr, i, y);
    }
    cairo_stroke(cr);
    // Bright rim right on the surface line.
    cairo_rectangle(cr, 0, 0, 64, 3);
    c.SetColor(Canvas::Hex(q.rim), 0.9);
    cairo_fill(cr);
    if (world == 1) { // grass blades poking up from the band
        c.SetColor(Canvas::Hex(0xB6F56E));
        cairo_set_line_width(cr, 1.4);
        for (double x : {8.0, 21.0, 35.0, 49.0, 58.0}) {
            cairo_move_to(cr, x, 9);
            cairo_line_to(cr, x + 1.5, 4.5);
        }
        cairo_stroke(cr);
    }
}

void Spikes(Canvas& c, double x, double y, double w, double h, bool down) {
    cairo_t* cr = c.Cr();
    // Spikes are about 16 points wide and stretch to fill the width exactly: 61 points give 4
    // spikes of 15.25. Very narrow areas still get one.
    int n = std::max(1, static_cast<int>(std::lround(w / 16)));
    double sw = w / n;
    for (int i = 0; i < n; ++i) {
        double x0 = x + i * sw;
        if (down) {
            // Each base is set in by 1 point at both ends, which leaves a gap of 2 between
            // neighbours.
            cairo_move_to(cr, x0 + 1, y);
            cairo_line_to(cr, x0 + sw / 2, y + h);
            cairo_line_to(cr, x0 + sw - 1, y);
        } else {
            cairo_move_to(cr, x0 + 1, y + h);
            cairo_line_to(cr, x0 + sw / 2, y);
            cairo_line_to(cr, x0 + sw - 1, y + h);
        }
        cairo_close_path(cr);
    }
    // The pattern spans one spike and repeats. The jump between 0.5 and 0.51 puts a hard line
    // through the tip, so each spike seems to have a lit and a shaded face.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + sw, 0);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.96, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.80, 0.82, 0.90);
    cairo_pattern_add_color_stop_rgb(p, 0.51, 0.55, 0.57, 0.68);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.64, 0.74);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.StrokeInk(1.8);
    cairo_new_path(cr);
}

// Hazard body: crimson with dark diagonal stripes, rivets and an ink outline.
void HazardBody(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(x, y, w, h, 4);
    c.FillVertical(Canvas::Hex(0xF0485E), Canvas::Hex(0xA11D36), y, y + h);
    cairo_save(cr);
    // The clip keeps the stripes inside the rounded body. The path is cleared at once, or the body
    // would be filled along with them.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Each stripe shifts by h over the height h, so it leans at 45 degrees. Starting at -h is
    // needed because such a stripe touches the body only at its upper left corner.
    for (double s = -h; s < w + h; s += 22) {
        cairo_move_to(cr, x + s, y + h);
        cairo_line_to(cr, x + s + 10, y + h);
        cairo_line_to(cr, x + s + 10 + h, y);
        cairo_line_to(cr, x + s + h, y);
        cairo_close_path(cr);
    }
    c.SetColor(Canvas::Hex(0x3A0D1E), 0.28);
    cairo_fill(cr);
    // top highlight
    cairo_rectangle(cr, x, y, w, std::fmin(5, h / 3));
    c.SetColor({1, 1, 1}, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // The shape was cleared for the stripes and has to be built again. Stroking it after the
    // restore keeps the outer half of the outline, which the clip would have cut away.
    c.RoundedRect(x, y, w, h, 4);
    c.StrokeInk(2.4);
    cairo_new_path(cr);
    // The limits test the body passed in, which Obstacle makes smaller than the frame. Small
    // bodies have no room for rivets 7 points from each corner.
    if (w >= 40 && h >= 30) {
        for (double px : {x + 7, x + w - 7})
            for (double py : {y + 7, y + h - 7}) {
                c.Circle(px, py, 2.2);
                c.SetColor(Canvas::Hex(0xFFD1D8));
                cairo_fill_preserve(cr);
                c.StrokeInk(1);
                cairo_new_path(cr);
            }
    }
    if (w >= 64 && h >= 64) { // warning sign on the larger blocks
        // The sign takes 42 percent of the shorter side, at most 44 points. A 128 by 128 obstacle
        // has a body of 125.6 by 112.8, where 47.4 is cut to 44.
        double s = std::fmin(std::fmin(w, h) * 0.42, 44);
        double cx = x + w / 2, cy = y + h / 2 + s * 0.05;
        cairo_move_to(cr, cx, cy - s / 2);
        cairo_line_to(cr, cx + s / 2 * 1.1, cy + s / 2);
        cairo_line_to(cr, cx - s / 2 * 1.1, cy + s / 2);
        cairo_close_path(cr);
        c.SetColor(Canvas::Hex(0xFFD23A));
        cairo_fill_preserve(cr);
        c.StrokeInk(2);
        cairo_new_path(cr);
        c.RoundedRect(cx - s * 0.05, cy - s * 0.2, s * 0.1, s * 0.42, s * 0.05);
        // The dot joins the bar's path, so one fill paints the whole exclamation mark.
        c.Circle(cx, cy + s * 0.34, s * 0.06);
        c.SetColor(Canvas::kInk);
        cairo_fill(cr);
    }
}

// The body is painted after the spikes and overlaps their base, which hides the lower outline.
// Small insets leave room for the strokes inside the frame.
void Obstacle(Canvas& c, double w, double h) {
    double spike = std::fmin(14, h * 0.45);
    if (h <= 48) { // low strips: mostly spikes on a base plate
        // A strip 32 points high gets spikes of 20 and a plate from 20.5 to 30.8. The height must
        // stay above 12, or nothing is left for the spikes.
        spike = h - 12;
        Spikes(c, 1.5, 1.5, w - 3, spike, false);
        HazardBody(c, 1.2, spike + 0.5, w - 2.4, h - spike - 1.7);
        return;
    }
    Spikes(c, 2, 1.5, w - 4, spike, false);
    HazardBody(c, 1.2, spike, w - 2.4, h - spike - 1.2);
}

// A column hangs from above the screen; its lower end carries the spikes.
void Column(Canvas& c, double w, double h) {
    cairo_t* cr = c.Cr();
    double spike = 16;
    double bodyH = h - spike;
    // The body starts 4 points above the canvas, so its top outline falls outside the picture and
    // the column seems to continue upwards.
    cairo_rectangle(cr, 1.2, -4, w - 2.4, bodyH + 4);
    c.FillVertical(Canvas::Hex(0x7A2A4A), Canvas::Hex(0xE0405A), 0, bodyH);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The stripes drop by 0.6 * w from left to right. Starting above the top edge fills the upper
    // right corner, which a first stripe at 0 would leave bare.
    for (double s = -w; s < bodyH + w; s += 26) {
        cairo_move_to(cr, 0, s);
        cairo_line_to(cr, w, s + w * 0.6);
        cairo_line_to(cr, w, s + w * 0.6 + 10);
        cairo_line_to(cr, 0, s + 10);
        cairo_close_path(cr);
    }
    c.SetColor(Canvas::Hex(0x2A0A18), 0.3);
    cairo_fill(cr);
    // Edge bevels
    cairo_rectangle(cr, 1.2, 0, 4, bodyH);
    c.SetColor({1, 1, 1}, 0.18);
    cairo_fill(cr);
    cairo_rectangle(cr, w - 5.2, 0, 4, bodyH);
    c.SetColor({0, 0, 0}, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
    // Built again because the clip's path was cleared, and stroked without the clip so the outline
    // keeps its full width.
    cairo_rectangle(cr, 1.2, -4, w - 2.4, bodyH + 4);
    c.StrokeInk(2.4);
    cairo_new_path(cr);
    // Heavy cap plate above the spikes
    c.RoundedRect(0.6, bodyH - 12, w - 1.2, 12, 3);
    c.FillShaded(Canvas::Hex(0x5B5F74), bodyH - 12, bodyH, 2.2);
    // The spikes start half a point inside the cap plate, so no gap shows, and end 1.5 points
    // above the frame's lower edge: for h = 200 they run from 183.5 to 198.5.
    Spikes(c, 2, bodyH - 0.5, w - 4, spike - 1, true);
}

void StarShape(Canvas& c) {
    cairo_t* cr = c.Cr();
    // Soft glow
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 4, 32, 32, 32);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    // Paints the whole canvas, but the glow reaches zero alpha at radius 32, so it ends at the
    // edges of a 64-point frame.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A five-pointed star reaches 26 points up but only about 21 down. With its centre at 33.5 it
    // spans 7.5 to 54.5.
    c.Star(32, 33.5, 26, 11.5, 5, 0);
    cairo_pattern_t* p = cairo_pattern_create_radial(27, 24, 2, 32, 33, 28);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.98, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.84, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.96, 0.58, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.StrokeInk(2.4);
    cairo_new_path(cr);
    // Inner bevel star
    c.Star(32, 33.5, 15, 6.8, 5, 0);
    c.SetColor({1, 1, 0.85}, 0.55);
    cairo_fill(cr);
    // Sparkle glints
    auto glint = [&](double x, double y, double s) {
        cairo_move_to(cr, x, y - s);
        // Both control points coincide close to the centre, so each of the four sides bends
        // inwards and leaves thin, sharp rays.
        cairo_curve_to(cr, x + s * 0.15, y - s * 0.15, x + s * 0.15, y - s * 0.15, x + s, y);
        cairo_curve_to(cr, x + s * 0.15, y + s * 0.15, x + s * 0.15, y + s * 0.15, x, y + s);
        cairo_curve_to(cr, x - s * 0.15, y + s * 0.15, x - s * 0.15, y + s * 0.15, x - s, y);
        cairo_curve_to(cr, x - s * 0.15, y - s * 0.15, x - s * 0.15, y - s * 0.15, x, y - s);
        cairo_close_path(cr);
        c.SetColor({1, 1, 1});
        cairo_fill(cr);
    };
    glint(24, 25, 5);
    glint(53, 12, 4.5);
    glint(10, 54, 3.5);
}

// kind indexes the colours unchecked, so it must be 0 to 2. The drawing needs a canvas of 64 by
// 128 points, as the beam ends at y 128.
void SpeedMarker(Canvas& c, int kind) { // 0 up, 1 down, 2 normal
    cairo_t* cr = c.Cr();
    const uint32_t colors[3] = {0x3EDB6E, 0xFF8A2A, 0x5AB8FF};
    Rgb col = Canvas::Hex(colors[kind]);
    // Light beam of the zone gate down to the ground
    cairo_pattern_t* beam = cairo_pattern_create_linear(10, 0, 54, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0.5, col.r, col.g, col.b, 0.45);
    cairo_pattern_add_color_stop_rgba(beam, 1, col.r, col.g, col.b, 0);
    cairo_rectangle(cr, 10, 40, 44, 88);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // Pole and foot
    c.RoundedRect(29, 50, 6, 74, 2);
    c.FillShaded(Canvas::Hex(0xC9CCD8), 50, 124, 1.8);
    c.RoundedRect(18, 120, 28, 7, 3);
    c.FillShaded(Canvas::Hex(0x8C90A3), 120, 127, 1.8);
    // Sign
    c.RoundedRect(4, 4, 56, 52, 12);
    c.FillShaded(col, 4, 56, 2.6);
    c.RoundedRect(9, 8, 46, 12, 6);
    c.SetColor({1, 1, 1}, 0.3);
    cairo_fill(cr);
    c.SetColor({1, 1, 1});
    if (kind == 2) { // chequered flag: the zone ends here
        // Six of the twelve 9-point squares are filled. They span 36 by 27 points, the same area
        // as the outline drawn next.
        for (int row = 0; row < 3; ++row)
            for (int col2 = 0; col2 < 4; ++col2)
                if ((row + col2) % 2 == 0)
                    cairo_rectangle(cr, 14 + col2 * 9, 15 + row * 9, 9, 9);
        cairo_fill(cr);
        cairo_rectangle(cr, 14, 15, 36, 27);
        c.StrokeInk(1.8);
        cairo_new_path(cr);
        return;
    }
    auto chevron = [&](double x, bool right) {
        // d mirrors the chevron around x. With x 30 and d 1 the outer tip lies at 35; with d -1 it
        // lies at 25.
        double d = right ? 1 : -1;
        cairo_move_to(cr, x - 7 * d, 16);
        cairo_line_to(cr, x + 5 * d, 30);
        cairo_line_to(cr, x - 7 * d, 44);
        cairo_line_to(cr, x - 13 * d, 44);
        cairo_line_to(cr, x - 1 * d, 30);
        cairo_line_to(cr, x - 13 * d, 16);
        cairo_close_path(cr);
    };
    if (kind == 0) {
        chevron(30, true);
        chevron(45, true);
    } else {
        chevron(34, false);
    }
    c.SetColor({1, 1, 1});
    cairo_fill_preserve(cr);
    c.StrokeInk(1.8);
    cairo_new_path(cr);
    if (kind == 1) { // a brake bar next to the single backwards chevron
        c.RoundedRect(42, 16, 6, 28, 2);
        c.SetColor({1, 1, 1});
        cairo_fill_preserve(cr);
        c.StrokeInk(1.8);
        cairo_new_path(cr);
    }
}

void BouncePad(Canvas& c) {
    cairo_t* cr = c.Cr();
    // Base
    c.RoundedRect(6, 24, 116, 7, 3);
    c.FillShaded(Canvas::Hex(0x6B6F86), 24, 31, 2);
    // Springs
    for (double x : {28.0, 64.0, 100.0}) {
        cairo_move_to(cr, x, 25);
        // The coil alternates 6 points left and right while it rises from 23 to 12.6. Its ends at
        // 25 and 11 lie within the base and the pad, so both joints are hidden.
        for (int i = 0; i < 5; ++i)
            cairo_line_to(cr, x + (i % 2 == 0 ? -6 : 6), 23 - i * 2.6);
        cairo_line_to(cr, x, 11);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, 4.4);
        // The same path is stroked twice: the lighter 2.2 line over the 4.4 ink leaves a 1.1 rim
        // on each side.
        cairo_stroke_preserve(cr);
        c.SetColor(Canvas::Hex(0xE6E9F5));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Pad
    c.RoundedRect(2, 2, 124, 11, 5.5);
    c.FillShaded(Canvas::Hex(0xFF4FA8), 2, 13, 2.4);
    c.SetColor({1, 1, 1});
    for (double x : {24.0, 64.0, 104.0}) {
        cairo_move_to(cr, x - 7, 10.5);
        cairo_line_to(cr, x, 4);
        cairo_line_to(cr, x + 7, 10.5);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// The fill, streaks and edges run straight from x 0 to 64, so copies can stand side by side
// without a visible join.
void ForceField(Canvas& c, bool exitable) {
    cairo_t* cr = c.Cr();
    Rgb col = Canvas::Hex(exitable ? 0xFFD43B : 0x3FE8FF);
    cairo_rectangle(cr, 0, 3, 64, 26);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 3, 0, 29);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.5, col.r, col.g, col.b, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.75);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Energy streaks
    c.SetColor({1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 0, 11);
    cairo_line_to(cr, 64, 11);
    cairo_move_to(cr, 0, 21);
    cairo_line_to(cr, 64, 21);
    cairo_stroke(cr);
    // Edges: solid for the closed field, dashed for the one that lets you out
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (double y : {3.0, 29.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 64, y);
        if (exitable) {
            const double dash[2] = {10, 6};
            // Dash and gap add up to 16, which goes four times into 64, so the pattern continues
            // in phase from one tile to the next.
            cairo_set_dash(cr, dash, 2, 3);
        }
        c.SetColor(Canvas::kInk, 0.8);
        cairo_set_line_width(cr, 4.2);
        cairo_stroke_preserve(cr);
        c.SetColor(Canvas::Shade(col, 1.5));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // Back to a solid line, or the chevron would be dashed too. The round cap set after the
        // loop is the canvas default from its constructor.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Chevron: forward for the carrying field, down for the one you can drop out of
    cairo_set_line_width(cr, 3.4);
    if (exitable) {
        cairo_move_to(cr, 24, 11);
        cairo_line_to(cr, 32, 19);
        cairo_line_to(cr, 40, 11);
    } else {
        cairo_move_to(cr, 27, 8);
        cairo_line_to(cr, 36, 16);
        cairo_line_to(cr, 27, 24);
    }
    c.SetColor(Canvas::kInk, 0.7);
    cairo_set_line_width(cr, 5.6);
    cairo_stroke_preserve(cr);
    c.SetColor({1, 1, 1});
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

// Paints on top of whatever the canvas holds and does not clear it. For names without a painter it
// returns false and leaves the canvas untouched.
bool GameArt::Draw(const std::string& name, Canvas& c) {
    for (int face = 0; face < 9; ++face)
        if (name == kFaceFrames[face]) {
            DrawBody(c, face);
            return true;
        }
    int a = 0, b = 0;
    if (std::sscanf(name.c_str(), "player_move_legs%d.psd", &a) == 1) {
        // The frame number becomes part of the pose name, so player_move_legs2.psd draws run2.
        // Numbers outside 1 to 4 have no pose and give standing legs.
        DrawLegs(c, "run" + std::to_string(a));
        return true;
    }
    if (name == "player_idle_legs.psd") {
        DrawLegs(c, "idle");
        return true;
    }
    if (name == "player_jump_legs.psd") {
        DrawLegs(c, "jump");
        return true;
    }
    if (name == "player_legs_inforcefield.psd") {
        DrawLegs(c, "field");
        return true;
    }
    // The range check guards the palette lookup in Block: block02.psd gives 2 and is drawn, while
    // a 4 falls through to the tests below.
    if (std::sscanf(name.c_str(), "block0%d.psd", &a) == 1 && a >= 1 && a <= 3) {
        Block(c, a);
        return true;
    }
    if (name == "star.psd") {
        StarShape(c);
        return true;
    }
    // The two numbers only confirm the form of the name. The drawn size comes from the canvas, so
    // the caller must create it with the obstacle's size.
    if (StartsWith(name, "obstacle_") &&
        std::sscanf(name.c_str(), "obstacle_%dx%d.psd", &a, &b) == 2) {
        Obstacle(c, c.Width(), c.Height());
        return true;
    }
    if (StartsWith(name, "column_")) {
        Column(c, c.Width(), c.Height());
        return true;
    }
    if (name == "speed_up.psd" || name == "speed_down.psd" || name == "speed_normal.psd") {
        SpeedMarker(c, name == "speed_up.psd" ? 0 : name == "speed_down.psd" ? 1 : 2);
        return true;
    }
    if (name == "bounce_pad.psd") {
        BouncePad(c);
        return true;
    }
    if (name == "forcefield.psd" || name == "forcefield_exitable.psd") {
        ForceField(c, name == "forcefield_exitable.psd");
        return true;
    }
    return false;
}
