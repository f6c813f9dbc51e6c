/*
 * Draws the buttons, messages, level cells, HUD parts and titles of the interface with cairo,
 * choosing the picture by its full file name. UiArt::Draw looks in the button table first, then
 * tries single names, and hands the msg_ and sel_level_ families to their own painters. The
 * painters share small helpers for ribbons, padlocks, icons and fitted text. All of them work on
 * the one path, colour and line width held by the canvas's cairo context, so a shape is painted
 * and its path cleared before the next begins. Later shapes cover earlier ones, which makes the
 * order of calls part of the picture.
 */
#include "tools/assetgen/ui_art.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/game_art.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const Rgb kWhite = {1, 1, 1};
const Rgb kGold = Canvas::Hex(0xFFC93B);

// One button picture. The name is compared whole, extension included. An empty icon leaves the
// label alone on the button, and an icon name has to be one that Icon knows, or nothing is drawn
// for it.
struct ButtonSpec {
    const char* m_pName;
    unsigned m_uColor;
    const char* m_pLabel;
    const char* m_pIcon;
};

// The grey 0x9AA0AE marks the switched-off and locked buttons; LevelCell uses the same grey for a
// locked level.
const ButtonSpec kButtons[] = {
    {"btn_resume.psd", 0x4CD964, "RESUME", "play"},
    {"btn_quittomenu.psd", 0xFF5A5A, "QUIT TO MENU", "home"},
    {"btn_usetoken.psd", 0xFFB52E, "USE TOKEN", "token"},
    {"btn_yes.psd", 0x4CD964, "YES", "check"},
    {"btn_no.psd", 0xFF5A5A, "NO", "cross"},
    {"btn_play.psd", 0x4CD964, "PLAY", "play"},
    {"btn_options.psd", 0x3BA7FF, "OPTIONS", "gear"},
    {"btn_moregames.psd", 0xA066FF, "MORE GAMES", "plus"},
    {"btn_quit.psd", 0xFF5A5A, "QUIT", "cross"},
    {"btn_gamecircle.psd", 0x2EC4B6, "LEADERBOARDS", ""},
    {"btn_soundson.psd", 0x2EC4B6, "SOUNDS: ON", "speaker"},
    {"btn_soundsoff.psd", 0x9AA0AE, "SOUNDS: OFF", "speaker_off"},
    {"btn_musicon.psd", 0x2EC4B6, "MUSIC: ON", "note"},
    {"btn_musicoff.psd", 0x9AA0AE, "MUSIC: OFF", "note_off"},
    {"btn_highscores.psd", 0xFF9F3B, "HIGHSCORES", "cup"},
    {"btn_achievements.psd", 0xFFC93B, "ACHIEVEMENTS", "medal"},
    {"btn_aboutus.psd", 0x3BA7FF, "ABOUT US", "info"},
    {"btn_world1.psd", 0x4CD964, "WORLD 1", "star"},
    {"btn_world2.psd", 0xFF9F3B, "WORLD 2", "star"},
    {"btn_world2_locked.psd", 0x9AA0AE, "WORLD 2", "lock"},
    {"btn_world3.psd", 0xA066FF, "WORLD 3", "star"},
    {"btn_world3_locked.psd", 0x9AA0AE, "WORLD 3", "lock"},
    {"btn_back.psd", 0x3BA7FF, "", "back"},
};

// Paints the current path and consumes it. The fill keeps the path so that the ink outline can
// follow the same edge; clearing it afterwards stops the next shape from including this one. An
// outline of 0 means no edge.
void Fill(Canvas& c, Rgb color, double outline) {
    c.SetColor(color);
    cairo_fill_preserve(c.Cr());
    if (outline > 0)
        c.StrokeInk(outline);
    cairo_new_path(c.Cr());
}

// Draws a padlock scaled by s, with (cx, cy) near its middle. The shackle comes first so that the
// body covers its two open ends.
void Padlock(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.Cr();
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.3, M_PI, 2 * M_PI);
    c.SetColor(Canvas::kInk);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke(cr);
    // The arc is built again because cairo_stroke discards the path. The narrower second stroke
    // leaves an ink rim of (0.22 - 0.1) / 2 = 0.06 s on each side.
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.3, M_PI, 2 * M_PI);
    c.SetColor(Canvas::Hex(0xD8DCE8));
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    c.RoundedRect(cx - s * 0.45, cy - s * 0.15, s * 0.9, s * 0.7, s * 0.12);
    c.FillShaded(kGold, cy - s * 0.15, cy + s * 0.55, s * 0.07);
    c.Circle(cx, cy + s * 0.15, s * 0.09);
    c.SetColor(Canvas::kInk);
    cairo_fill(cr);
}

// Icons are drawn white with an ink outline in a box of size s centred on (cx, cy).
void Icon(Canvas& c, const std::string& icon, double cx, double cy, double s) {
    // An unknown or empty name matches no branch and leaves the canvas as it was. Offsets are
    // fractions of s with y pointing down, so the same numbers serve small and large buttons.
    cairo_t* cr = c.Cr();
    const double o = s * 0.07;
    if (icon == "play") {
        // The tip reaches further right than the back edge reaches left, because a triangle's
        // weight lies near its flat side.
        cairo_move_to(cr, cx - s * 0.28, cy - s * 0.38);
        cairo_line_to(cr, cx + s * 0.38, cy);
        cairo_line_to(cr, cx - s * 0.28, cy + s * 0.38);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
    } else if (icon == "home") {
        cairo_move_to(cr, cx, cy - s * 0.42);
        cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.3, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.3, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.42, cy - s * 0.02);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
    } else if (icon == "token") {
        c.Circle(cx, cy, s * 0.4);
        c.FillShaded(kGold, cy - s * 0.4, cy + s * 0.4, o);
        c.Star(cx, cy + s * 0.02, s * 0.24, s * 0.1, 5, 0);
        Fill(c, kWhite, 0);
    } else if (icon == "check") {
        cairo_move_to(cr, cx - s * 0.32, cy);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.34, cy - s * 0.26);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, s * 0.26);
        // Keeping the path lets the same tick be stroked again, narrower and in white, which
        // leaves the wide ink stroke showing as a border.
        cairo_stroke_preserve(cr);
        c.SetColor(kWhite);
        cairo_set_line_width(cr, s * 0.13);
        cairo_stroke(cr);
    } else if (icon == "cross") {
        // Both bars are inked before either is painted white; otherwise the ink edge of the second
        // bar would cut across the first.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28);
            cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
            cairo_move_to(cr, cx + s * 0.28, cy - s * 0.28);
            cairo_line_to(cr, cx - s * 0.28, cy + s * 0.28);
            c.SetColor(pass == 0 ? Canvas::kInk : kWhite);
            cairo_set_line_width(cr, pass == 0 ? s * 0.26 : s * 0.13);
            cairo_stroke(cr);
        }
    } else if (icon == "gear") {
        // Starts a fresh sub-path so that no line is drawn to the first arc from an earlier point.
        cairo_new_sub_path(cr);
        // Sixteen arcs of 22.5 degrees alternate between the outer and inner radius. Each begins
        // at the angle where the last one ended, and cairo joins them with a straight line, which
        // forms the flanks of the eight teeth.
        for (int i = 0; i < 16; ++i) {
            double a0 = i * M_PI / 8;
            double r = (i % 2 == 0) ? s * 0.42 : s * 0.31;
            cairo_arc(cr, cx, cy, r, a0 - M_PI / 16, a0 + M_PI / 16);
        }
        cairo_close_path(cr);
        Fill(c, kWhite, o);
        c.Circle(cx, cy, s * 0.13);
        Fill(c, Canvas::kInk, 0);
    } else if (icon == "plus") {
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - s * 0.32, cy);
            cairo_line_to(cr, cx + s * 0.32, cy);
            cairo_move_to(cr, cx, cy - s * 0.32);
            cairo_line_to(cr, cx, cy + s * 0.32);
            c.SetColor(pass == 0 ? Canvas::kInk : kWhite);
            cairo_set_line_width(cr, pass == 0 ? s * 0.3 : s * 0.16);
            cairo_stroke(cr);
        }
    } else if (icon == "speaker" || icon == "speaker_off") {
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.14);
        cairo_line_to(cr, cx - s * 0.2, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.05, cy - s * 0.38);
        cairo_line_to(cr, cx + s * 0.05, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.14);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.14);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
        // The muted speaker gets no sound waves; its slash is added at the end, after the icon
        // chain.
        if (icon == "speaker") {
            for (double r : {0.2, 0.34}) {
                cairo_arc(cr, cx + s * 0.05, cy, s * r, -0.3 * M_PI, 0.3 * M_PI);
                c.SetColor(kWhite);
                cairo_set_line_width(cr, s * 0.08);
                cairo_stroke(cr);
            }
        }
    } else if (icon == "note" || icon == "note_off") {
        // Draws a unit circle under a stretched transform to get an oval note head. The transform
        // is restored before painting because the outline would otherwise be stretched too; the
        // path keeps its shape, as cairo stores points already transformed.
        cairo_save(cr);
        cairo_translate(cr, cx - s * 0.12, cy + s * 0.26);
        cairo_scale(cr, s * 0.16, s * 0.12);
        c.Circle(0, 0, 1);
        cairo_restore(cr);
        cairo_rectangle(cr, cx + s * 0.0, cy - s * 0.38, s * 0.08, s * 0.64);
        cairo_move_to(cr, cx + s * 0.04, cy - s * 0.38);
        cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.3, cx + s * 0.36, cy - s * 0.12, cx + s * 0.26,
                       cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.08, cy - s * 0.18);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
    } else if (icon == "cup") {
        // The outline runs down the right side, across the foot and up the left with mirrored
        // offsets, so a change to one side needs the same change on the other.
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.36);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.36);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.05, cx + s * 0.1, cy + s * 0.12, cx + s * 0.06,
                       cy + s * 0.16);
        cairo_line_to(cr, cx + s * 0.06, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.26);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.16);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.12, cx - s * 0.3, cy + s * 0.05, cx - s * 0.3,
                       cy - s * 0.36);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
    } else if (icon == "medal") {
        // The ribbon is drawn first: its point at -0.05 s lies under the disc, whose top is at
        // -0.14 s.
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.42);
        cairo_line_to(cr, cx, cy - s * 0.05);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.42);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
        c.Circle(cx, cy + s * 0.12, s * 0.26);
        Fill(c, kWhite, o);
        c.Star(cx, cy + s * 0.13, s * 0.15, s * 0.06, 5, 0);
        Fill(c, kGold, 0);
    } else if (icon == "info") {
        c.Circle(cx, cy - s * 0.28, s * 0.09);
        Fill(c, kWhite, o);
        c.RoundedRect(cx - s * 0.08, cy - s * 0.12, s * 0.16, s * 0.48, s * 0.05);
        Fill(c, kWhite, o);
    } else if (icon == "star") {
        c.Star(cx, cy + s * 0.03, s * 0.44, s * 0.19, 5, 0);
        c.FillShaded(kGold, cy - s * 0.4, cy + s * 0.4, o);
    } else if (icon == "lock") {
        // The padlock's shackle reaches 0.56 of its size above the centre; at 0.85 that becomes
        // 0.48 s, inside the half box of 0.5 s.
        Padlock(c, cx, cy, s * 0.85);
    } else if (icon == "back") {
        cairo_move_to(cr, cx - s * 0.42, cy);
        cairo_line_to(cr, cx - s * 0.02, cy - s * 0.36);
        cairo_line_to(cr, cx - s * 0.02, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.4, cy + s * 0.14);
        cairo_line_to(cr, cx - s * 0.02, cy + s * 0.14);
        cairo_line_to(cr, cx - s * 0.02, cy + s * 0.36);
        cairo_close_path(cr);
        Fill(c, kWhite, o);
    } else if (icon == "pause") {
        // Both bars go into one path and are painted by a single Fill.
        c.RoundedRect(cx - s * 0.3, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.06);
        c.RoundedRect(cx + s * 0.1, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.06);
        Fill(c, kWhite, o);
    } else if (icon == "replay") {
        // The arc runs clockwise on screen from -18 to 279 degrees, leaving a gap at the upper
        // right. The arrowhead below sits at the arc's end, about (0.05, -0.3) s from the centre,
        // and points into that gap.
        cairo_arc(cr, cx, cy, s * 0.3, -0.1 * M_PI, 1.55 * M_PI);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, s * 0.2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, s * 0.3, -0.1 * M_PI, 1.55 * M_PI);
        c.SetColor(kWhite);
        cairo_set_line_width(cr, s * 0.1);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + s * 0.02, cy - s * 0.48);
        cairo_line_to(cr, cx + s * 0.22, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.0, cy - s * 0.12);
        cairo_close_path(cr);
        Fill(c, kWhite, o * 0.8);
    } else if (icon == "share") {
        double pts[3][2] = {{0.26, -0.28}, {-0.26, 0}, {0.26, 0.28}};
        cairo_move_to(cr, cx + s * pts[0][0], cy + s * pts[0][1]);
        cairo_line_to(cr, cx + s * pts[1][0], cy + s * pts[1][1]);
        cairo_line_to(cr, cx + s * pts[2][0], cy + s * pts[2][1]);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, s * 0.16);
        cairo_stroke_preserve(cr);
        c.SetColor(kWhite);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
        // The dots come after the lines so that they hide the line ends.
        for (auto& p : pts) {
            c.Circle(cx + s * p[0], cy + s * p[1], s * 0.13);
            Fill(c, kWhite, o);
        }
    }
    // The slash is shared by both muted icons and has to come last to lie on top of them.
    if (icon == "speaker_off" || icon == "note_off") {
        cairo_move_to(cr, cx - s * 0.4, cy + s * 0.4);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.4);
        c.SetColor(Canvas::kInk);
        cairo_set_line_width(cr, s * 0.2);
        cairo_stroke_preserve(cr);
        c.SetColor(Canvas::Hex(0xFF5A5A));
        cairo_set_line_width(cr, s * 0.1);
        cairo_stroke(cr);
    }
}

// Text that shrinks until it fits the given width.
void FitText(Canvas& c, const std::string& text, double cx, double cy, double size, double maxW,
             Rgb fill, double outline) {
    // Shrinks in steps of 1 and stops once the size is 8 or less, so a very long text can still be
    // wider than maxW.
    while (size > 8 && c.TextWidth(text, size) > maxW)
        size -= 1;
    // The outline is given for size 40 and scales with the text: 5 at size 60 becomes 7.5.
    c.Text(text, cx, cy, size, fill, outline * size / 40);
}

// Draws a round button in the square of side s at the origin. A darker disc 4 units below the face
// shows as a lip along the bottom edge.
void RoundButton(Canvas& c, double s, unsigned color, const std::string& icon) {
    cairo_t* cr = c.Cr();
    double r = s / 2 - 3;
    c.Circle(s / 2, s / 2 + 3, r);
    Fill(c, Canvas::Shade(Canvas::Hex(color), 0.6), 2.6);
    c.Circle(s / 2, s / 2 - 1, r);
    c.FillShaded(Canvas::Hex(color), 0, s, 2.6);
    // The transform turns a circle into the flat highlight near the top. It is painted before the
    // icon, so the icon stays pure white.
    cairo_save(cr);
    cairo_translate(cr, s / 2, s * 0.33);
    cairo_scale(cr, r * 0.7, r * 0.36);
    c.Circle(0, 0, 1);
    cairo_restore(cr);
    c.SetColor(kWhite, 0.28);
    cairo_fill(cr);
    Icon(c, icon, s / 2, s / 2 - 1, s * 0.55);
}

// Draws a banner whose band lies within x..x + w. The tails stick out a further 0.25 h at each
// side and hang 0.2 h below, so callers must leave that margin: x = 60 with h = 90 reaches out to
// 37.5.
void Ribbon(Canvas& c, double x, double y, double w, double h, unsigned color) {
    cairo_t* cr = c.Cr();
    Rgb col = Canvas::Hex(color);
    // Tails
    for (int side = 0; side < 2; ++side) {
        // The sign d mirrors one set of offsets for the two ends. The inner edge, 0.6 h in, ends
        // up under the band, which starts 0.3 h in; the point at 0.1 h cuts the notch.
        double d = side == 0 ? 1 : -1;
        double ex = side == 0 ? x : x + w;
        cairo_move_to(cr, ex + d * h * 0.6, y + h * 0.3);
        cairo_line_to(cr, ex - d * h * 0.25, y + h * 0.3);
        cairo_line_to(cr, ex + d * h * 0.1, y + h * 0.75);
        cairo_line_to(cr, ex - d * h * 0.25, y + h * 1.2);
        cairo_line_to(cr, ex + d * h * 0.6, y + h * 1.2);
        cairo_close_path(cr);
        Fill(c, Canvas::Shade(col, 0.7), 2.6);
    }
    cairo_move_to(cr, x + h * 0.3, y);
    // The top and bottom edges bow upwards by the same amount, so the band keeps its height along
    // its length.
    cairo_curve_to(cr, x + w * 0.35, y - h * 0.12, x + w * 0.65, y - h * 0.12, x + w - h * 0.3, y);
    cairo_line_to(cr, x + w - h * 0.3, y + h);
    cairo_curve_to(cr, x + w * 0.65, y + h * 0.88, x + w * 0.35, y + h * 0.88, x + h * 0.3, y + h);
    cairo_close_path(cr);
    c.FillShaded(col, y, y + h, 3);
}

// Paints one message picture over the whole canvas. Each branch returns when done, and a name
// without a branch leaves the canvas as it was.
void Message(Canvas& c, const std::string& name) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    const Rgb yellow = Canvas::Hex(0xFFE14D);
    if (name == "msg_taptostart.psd") {
        c.RoundedRect(6, 14, w - 12, h - 28, (h - 28) / 2);
        c.SetColor(Canvas::kInk, 0.55);
        cairo_fill(cr);
        FitText(c, "TAP TO START", w / 2, h / 2, 60, w - 60, yellow, 5);
        return;
    }
    if (name == "msg_levelcomplete.psd") {
        // A dark panel under the title ribbon; the play screen puts the rating stars and the
        // score lines on it, so the picture itself carries no result.
        c.RoundedRect(14, 70, w - 28, h - 80, 34);
        c.SetColor(Canvas::kInk, 0.9);
        // The path is kept so that the thin pale rim follows the panel's own edge.
        cairo_fill_preserve(cr);
        c.SetColor(kWhite, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The line above the total.
        c.RoundedRect(60, h - 102, w - 120, 4, 2);
        c.SetColor(kWhite, 0.3);
        cairo_fill(cr);
        // Drawn after the panel, since the band spans 22 to 112 and overlaps the panel's top at
        // 70.
        Ribbon(c, 60, 22, w - 120, 90, 0x3BA7FF);
        FitText(c, "LEVEL COMPLETE!", w / 2, 64, 52, w - 240, kWhite, 4.5);
        return;
    }
    if (name == "msg_star_earned.psd" || name == "msg_star_missed.psd") {
        const bool earned = name == "msg_star_earned.psd";
        // Both pictures use the same star outline and differ in fill alone, so one can take the
        // other's place without a shift.
        c.Star(w / 2, h / 2 + 2, w * 0.46, w * 0.2, 5, 0);
        c.FillShaded(earned ? kGold : Canvas::Hex(0x5D6478), 4, h - 4, 3.5);
        return;
    }
    if (name == "msg_newbest.psd") {
        // A badge; the words are a label on it, in the player's language.
        Ribbon(c, 14, 8, w - 28, h - 22, 0xFF4F9A);
        return;
    }
    int world = 0;
    // Reads the world number out of the name: msg_world2completed.psd gives 2. A result of 1 says
    // that a number was found after the prefix; it does not vouch for the text behind it.
    if (std::sscanf(name.c_str(), "msg_world%dcompleted.psd", &world) == 1) {
        // The same colours as the three unlocked world buttons in kButtons; keep the two lists in
        // step.
        const unsigned colors[3] = {0x4CD964, 0xFF9F3B, 0xA066FF};
        // Trophy behind the banner
        cairo_move_to(cr, w / 2 - 60, 8);
        cairo_line_to(cr, w / 2 + 60, 8);
        cairo_curve_to(cr, w / 2 + 60, 80, w / 2 + 20, 96, w / 2 + 10, 104);
        cairo_line_to(cr, w / 2 - 10, 104);
        cairo_curve_to(cr, w / 2 - 20, 96, w / 2 - 60, 80, w / 2 - 60, 8);
        cairo_close_path(cr);
        c.FillShaded(kGold, 8, 104, 3);
        // The handles are rings, stroked wide in ink and then narrower in gold, which leaves 2.5
        // units of ink on each side.
        for (int side = 0; side < 2; ++side) {
            double d = side == 0 ? -1 : 1;
            cairo_arc(cr, w / 2 + d * 62, 36, 20, 0, 2 * M_PI);
            c.SetColor(Canvas::kInk);
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            cairo_arc(cr, w / 2 + d * 62, 36, 20, 0, 2 * M_PI);
            c.SetColor(kGold);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        c.Star(w / 2, 46, 24, 10, 5, 0);
        Fill(c, kWhite, 0);
        // Wraps the index into the table: world 1 gives 0, world 3 gives 2, and world 4 starts
        // again at 0.
        Ribbon(c, 70, 100, w - 140, 110, colors[(world - 1 + 3) % 3]);
        char line[32];
        std::snprintf(line, sizeof line, "WORLD %d", world);
        FitText(c, line, w / 2, 132, 44, w - 240, yellow, 4);
        FitText(c, "COMPLETED!", w / 2, 178, 44, w - 240, kWhite, 4);
        return;
    }
    if (name == "msg_smalljump.psd" || name == "msg_bigjump.psd") {
        bool big = name == "msg_bigjump.psd";
        // The jump itself: a dashed half-sine arc, low for the small jump and high for the big
        // one, from a tap marker to an arrowhead that follows the arc down.
        const double x0 = 28, x1 = w - 22, base = h - 24, height = big ? h - 38 : (h - 38) * 0.5;
        // Height above the ground line for t from 0 to 1, zero at both ends and highest at 0.5;
        // subtracted because y points down. For the big jump the top is at (h - 24) - (h - 38) =
        // 14 whatever the picture's height, which leaves room for the wide line.
        auto arcY = [&](double t) { return base - std::sin(t * M_PI) * height; };
        const int steps = 48;
        // The first pass lays a wide ink line and the second a narrower white one. The dashes
        // match because both passes trace the same points with the same pattern.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            for (int i = 0; i <= steps; ++i) {
                // Covers t from 0.06 to 0.92, which leaves the ends free for the tap marker and
                // the arrowhead.
                double t = 0.06 + 0.86 * i / steps;
                double x = x0 + (x1 - x0) * t;
                if (i == 0)
                    cairo_move_to(cr, x, arcY(t));
                else
                    cairo_line_to(cr, x, arcY(t));
            }
            const double dash[2] = {11, 7};
            cairo_set_dash(cr, dash, 2, 0);
            c.SetColor(pass == 0 ? Canvas::kInk : kWhite);
            cairo_set_line_width(cr, pass == 0 ? 8 : 4.5);
            cairo_stroke(cr);
        }
        // The dash pattern stays set in the cairo context; without this reset the arrowhead's
        // outline and the ring round the marker would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        // Arrowhead along the tangent at the arc's end.
        double te = 0.92, xe = x0 + (x1 - x0) * te, ye = arcY(te);
        // The derivative of the arc by t. At 0.92 the cosine is negative, so dy is positive and
        // the arrow points down the screen.
        double dx = (x1 - x0), dy = -std::cos(te * M_PI) * M_PI * height;
        double len = std::hypot(dx, dy);
        dx /= len;
        dy /= len;
        // With (dx, dy) at length 1, the tip lies 16 ahead of the arc's end, and the other two
        // corners lie 10 to either side along the perpendicular (-dy, dx).
        cairo_move_to(cr, xe + dx * 16, ye + dy * 16);
        cairo_line_to(cr, xe - dy * 10, ye + dx * 10);
        cairo_line_to(cr, xe + dy * 10, ye - dx * 10);
        cairo_close_path(cr);
        Fill(c, kWhite, 2.6);
        c.Circle(x0, base, 13);
        Fill(c, Canvas::Hex(big ? 0xFF9F3B : 0x4CD964), 3);
        c.Circle(x0, base, 20);
        c.SetColor(kWhite, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        FitText(c, big ? "BIG" : "SMALL", (x0 + x1) / 2 + 6, base - 6, 28, (x1 - x0) * 0.55,
                Canvas::Hex(0xFFE14D), 4);
        return;
    }
    if (name == "msg_bouncepad.psd") {
        c.RoundedRect(8, 8, w - 16, 60, 24);
        c.SetColor(Canvas::kInk, 0.55);
        cairo_fill(cr);
        FitText(c, "BOUNCE!", w / 2, 38, 40, w - 60, Canvas::Hex(0xFF7CC4), 4);
        // Arrow down to the pad
        cairo_move_to(cr, w / 2 - 18, 74);
        cairo_line_to(cr, w / 2 + 18, 74);
        cairo_line_to(cr, w / 2 + 18, 92);
        cairo_line_to(cr, w / 2 + 32, 92);
        cairo_line_to(cr, w / 2, 116);
        cairo_line_to(cr, w / 2 - 32, 92);
        cairo_line_to(cr, w / 2 - 18, 92);
        cairo_close_path(cr);
        c.FillShaded(Canvas::Hex(0xFF7CC4), 74, 116, 3);
        return;
    }
}

// Draws one tile of the level grid, with the state read from the name: locked, skipped, or a
// number of earned stars. The heights are fixed, and just the width follows the canvas.
void LevelCell(Canvas& c, const std::string& name) {
    cairo_t* cr = c.Cr();
    double w = c.Width();
    bool locked = name == "sel_level_locked.psd";
    bool skipped = name == "sel_level_skipped.psd";
    int stars = 0;
    // Names without a star count fail to match and keep the 0 set above; sel_level_stars2.psd
    // gives 2.
    std::sscanf(name.c_str(), "sel_level_stars%d.psd", &stars);
    unsigned color = locked ? 0x9AA0AE : skipped ? 0x8C7BFF : 0x3BA7FF;
    // Tile with a lip
    c.RoundedRect(6, 18, w - 12, 112, 24);
    // The dark tile lies 6 units lower than the face drawn over it, and the strip left showing is
    // the lip.
    Fill(c, Canvas::Shade(Canvas::Hex(color), 0.6), 3);
    c.RoundedRect(6, 12, w - 12, 112, 24);
    c.FillShaded(Canvas::Hex(color), 12, 124, 3);
    c.RoundedRect(16, 18, w - 32, 30, 14);
    c.SetColor(kWhite, 0.25);
    cairo_fill(cr);
    // A locked level shows the padlock in place of stars, so the work ends here.
    if (locked) {
        Padlock(c, w / 2, 64, 52);
        return;
    }
    if (skipped) { // skip badge below the number
        c.RoundedRect(w / 2 - 36, 120, 72, 26, 13);
        Fill(c, Canvas::Hex(0xFFB52E), 2.6);
        // Two triangles share one path and one fill; with the upright bar after them they form a
        // skip-forward sign.
        for (double x : {w / 2 - 14, w / 2 + 2}) {
            cairo_move_to(cr, x - 6, 126);
            cairo_line_to(cr, x + 6, 133);
            cairo_line_to(cr, x - 6, 140);
            cairo_close_path(cr);
        }
        Fill(c, kWhite, 0);
        c.RoundedRect(w / 2 + 12, 126, 4, 14, 1);
        Fill(c, kWhite, 0);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Centres are 34 apart, twice the outer radius of 17, so neighbours just about touch; the
        // middle star sits 4 higher.
        double x = w / 2 + (i - 1) * 34, y = i == 1 ? 128 : 132;
        c.Star(x, y, 17, 7.5, 5, (i - 1) * 10);
        // Stars fill from the left: with 2 earned, the first two are gold and the third is grey.
        if (i < stars)
            c.FillShaded(kGold, y - 17, y + 17, 2.6);
        else
            c.FillShaded(Canvas::Hex(0x5D6478), y - 17, y + 17, 2.6);
    }
}

void SocialIcon(Canvas& c, double cx, double cy, double s, bool bird) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(cx - s / 2, cy - s / 2, s, s, s * 0.22);
    c.FillShaded(Canvas::Hex(bird ? 0x38B6FF : 0x4A6FD8), cy - s / 2, cy + s / 2, 3);
    // Set after the tile is painted. The white stays the current colour through body, head, beak
    // and wing, until the eye changes it.
    c.SetColor(kWhite);
    if (bird) { // a little round bird
        c.Circle(cx - s * 0.02, cy + s * 0.04, s * 0.22);
        cairo_fill(cr);
        c.Circle(cx + s * 0.16, cy - s * 0.14, s * 0.12);
        cairo_fill(cr);
        cairo_move_to(cr, cx + s * 0.26, cy - s * 0.18);
        cairo_line_to(cr, cx + s * 0.38, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.26, cy - s * 0.08);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.2, cy);
        cairo_line_to(cr, cx - s * 0.4, cy - s * 0.16);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.1);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The eye takes the tile's own colour, so it looks like a hole; change the two together.
        c.Circle(cx + s * 0.19, cy - s * 0.16, s * 0.03);
        c.SetColor(Canvas::Hex(0x38B6FF));
        cairo_fill(cr);
    } else {
        c.Text("f", cx + s * 0.04, cy + s * 0.04, s * 0.72, kWhite, 0);
    }
}

void Crate(Canvas& c, double x, double y, double w, double h, unsigned color) {
    cairo_t* cr = c.Cr();
    Rgb col = Canvas::Hex(color);
    c.RoundedRect(x, y, w, h, 8);
    c.FillShaded(col, y, y + h, 3);
    // An inner frame 9 units in from the edge, in a darker shade of the same colour, suggests the
    // planks.
    c.RoundedRect(x + 9, y + 9, w - 18, h - 18, 4);
    c.SetColor(Canvas::Shade(col, 0.75));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Title(Canvas& c, const std::string& text, unsigned color, double size) {
    cairo_t* cr = c.Cr();
    // The loop below shrinks the text until it fits both ways. It allows 0.3 of the size for
    // outlines at the sides and 10 units of height for the shadow: size 118 needs a height of at
    // least 122.1.
    double w = c.Width(), h = c.Height();
    // Drop shadow, thick outline, bright gradient fill
    while (size > 8 && (c.TextWidth(text, size) + size * 0.3 > w || size * 0.95 > h - 10))
        size -= 1;
    cairo_save(cr);
    // The shadow ends up at +0.03 of the size and the face at -0.05, so the shadow shows 0.08 of
    // the size below, about 9 units at size 118.
    cairo_translate(cr, 0, size * 0.05);
    c.Text(text, w / 2, h / 2 - size * 0.02, size, Canvas::kInk, size * 0.11);
    cairo_restore(cr);
    c.Text(text, w / 2, h / 2 - size * 0.05, size, Canvas::Hex(color), size * 0.11);
}

} // namespace

// Builds a cloud from overlapping circles inside the given box. The first pass paints all the
// puffs slightly larger in the outline colour and the second paints them at their own size on top,
// so the edge shows round the whole cloud and not between puffs.
void UiArt::Cloud(Canvas& c, double x, double y, double w, double h, double alpha,
                  unsigned outline) {
    cairo_t* cr = c.Cr();
    // (x, y, r) as fractions of the box; every puff stays inside it.
    const double puffs[][3] = {{0.17, 0.64, 0.3}, {0.36, 0.45, 0.38}, {0.6, 0.42, 0.4},
                               {0.82, 0.62, 0.3}, {0.5, 0.66, 0.32},  {0.3, 0.7, 0.28},
                               {0.7, 0.7, 0.28}};
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& p : puffs) {
            // The radius is limited by the box's height and the distance to the nearer side. The 3
            // units taken off leave room for the 2.5 the outline pass adds. In a box of 200 by 100
            // the first puff gets min(30, 34) - 3 = 27.
            double r = std::fmin(p[2] * h, std::fmin(p[0] * w, (1 - p[0]) * w)) - 3;
            // Holds the puff between top and bottom. The present fractions already fit, so this
            // matters when the table is changed.
            double py = std::fmin(std::fmax(p[1] * h, r + 3), h - r - 3);
            c.Circle(x + p[0] * w, y + py, r + (pass == 0 ? 2.5 : 0));
        }
        // One fill for all the puffs together, so a translucent cloud does not get darker where
        // they overlap.
        if (pass == 0) {
            c.SetColor(Canvas::Hex(outline), alpha * 0.9);
            cairo_fill(cr);
        } else {
            c.FillVertical({1, 1, 1}, Canvas::Hex(0xD4EEFF), y, y + h, alpha);
            // Drops the puffs from the path so that the caller's next shape does not include them.
            cairo_new_path(cr);
        }
    }
}

// Draws a wide button in the given box: a dark base, the face above it, a highlight, then icon and
// label. The bottom 8% of the height is the lip, so the content is laid out on the face alone, not
// on the full box.
void UiArt::Button(Canvas& c, double x, double y, double w, double h, unsigned color,
                   const std::string& label, const std::string& icon) {
    cairo_t* cr = c.Cr();
    Rgb col = Canvas::Hex(color);
    double lip = h * 0.08;
    double r = (h - lip) * 0.42;
    c.RoundedRect(x + 2, y + 2 + lip, w - 4, h - 4 - lip, r);
    Fill(c, Canvas::Shade(col, 0.58), 2.8);
    c.RoundedRect(x + 2, y + 2, w - 4, h - 4 - lip, r);
    c.FillShaded(col, y + 2, y + h - lip, 2.8);
    c.RoundedRect(x + r * 0.6, y + 6, w - r * 1.2, (h - lip) * 0.32, (h - lip) * 0.16);
    c.SetColor(kWhite, 0.3);
    cairo_fill(cr);
    // The middle of the face, half a lip above the middle of the box.
    double cy = y + (h - lip) / 2;
    // Without a label the icon is larger and centred.
    if (label.empty()) {
        Icon(c, icon, x + w / 2, cy, (h - lip) * 0.62);
        return;
    }
    double size = (h - lip) * 0.42;
    double left = x + r * 0.6, right = x + w - r * 0.6;
    if (!icon.empty()) {
        double s = (h - lip) * 0.56;
        Icon(c, icon, x + r * 0.5 + s * 0.6, cy, s);
        // The icon's box ends 1.1 s past x + 0.5 r and the label's room begins at 1.25 s, which
        // leaves a gap of 0.15 s. With h = 100 at x = 0, r is 38.6, s is 51.5 and left is 83.7.
        left = x + r * 0.5 + s * 1.25;
    }
    while (size > 8 && c.TextWidth(label, size) > right - left)
        size -= 1;
    // Centred on the button when that clears the icon, else in the room beside it.
    double tw = c.TextWidth(label, size);
    // With w = 300, left = 83.7 and a text 180 wide, the centre moves from 150 to 173.7, so the
    // text starts right beside the icon. As the loop above has fitted the text to the room, the
    // shift does not push it past right.
    double textX = std::fmax(x + w / 2, left + tw / 2);
    c.Text(label, textX, cy, size, kWhite, 3.6 * size / 40);
}

// Paints the picture called name over the canvas and returns true, or returns false with nothing
// drawn when the name is unknown. The canvas must already have the picture's size, since the
// layout is taken from it.
bool UiArt::Draw(const std::string& name, Canvas& c) {
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    for (const ButtonSpec& b : kButtons)
        if (name == b.m_pName) {
            // The back button is round and has no label. The shorter side is its diameter, so it
            // fits a canvas that is not square.
            if (name == "btn_back.psd")
                RoundButton(c, std::fmin(w, h), b.m_uColor, "back");
            else
                Button(c, 0, 0, w, h, b.m_uColor, b.m_pLabel, b.m_pIcon);
            return true;
        }
    if (name == "ui_hint_box.psd") {
        // A dark pill with a padlock at its left end; the words are a label on it.
        c.RoundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
        c.SetColor(Canvas::kInk, 0.8);
        cairo_fill_preserve(cr);
        c.SetColor(kWhite, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Sized and placed by the height alone, so the padlock stays in the rounded left end
        // however long the pill is.
        Padlock(c, h * 0.6, h / 2 + 2, h * 0.5);
        return true;
    }
    if (name == "hud_progress_track.psd") {
        // The level's length; the play screen fills it from the left as the level scrolls.
        c.RoundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
        c.SetColor(Canvas::kInk, 0.6);
        cairo_fill_preserve(cr);
        c.SetColor(kWhite, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return true;
    }
    if (name == "hud_pause.psd") {
        // The width serves as the diameter, so this picture has to be at least as high as it is
        // wide.
        RoundButton(c, w, 0x3BA7FF, "pause");
        return true;
    }
    if (name == "icon_everyplay_replay.psd") {
        RoundButton(c, w, 0xFF5A5A, "replay");
        return true;
    }
    if (name == "ui_share_icon.psd") {
        Button(c, 0, 0, w, h, 0x38B6FF, "SHARE", "share");
        return true;
    }
    // Matches at position 0 alone, a test for the prefix. True is returned for the whole family,
    // so a new msg_ picture also needs its own branch in Message.
    if (name.rfind("msg_", 0) == 0) {
        Message(c, name);
        return true;
    }
    if (name.rfind("sel_level_", 0) == 0) {
        LevelCell(c, name);
        return true;
    }
    if (name == "title_cloud.psd") {
        Cloud(c, 4, 4, w - 8, h - 8, 1.0);
        // a few sparkles around the title
        c.Star(w * 0.1, h * 0.25, 14, 5, 4, 0);
        c.Star(w * 0.9, h * 0.3, 18, 6, 4, 0);
        // The three sparkles are one path, painted by a single fill.
        c.Star(w * 0.82, h * 0.82, 11, 4, 4, 0);
        c.SetColor(Canvas::Hex(0xFFF3A0));
        cairo_fill(cr);
        return true;
    }
    if (name == "title_zorblet.psd") {
        // The size is the largest allowed; Title reduces it to suit the canvas.
        Title(c, "ZORBLET", 0xFFB52E, 118);
        return true;
    }
    if (name == "title_quimble.psd") {
        Title(c, "QUIMBLE", 0x45D4FF, 80);
        return true;
    }
    if (name == "ui_boxes.psd") {
        // Three stacked crates; the middle one carries the two social icons in the band
        // 60..150 points below the picture's centre.
        Crate(c, 4, h - 84, w - 8, 80, 0xC98A4B);
        // Measured from the bottom edge: this crate ends at h - 84, where the lower one begins,
        // and the third ends at h - 196, so a change to one height has to be carried up the stack.
        Crate(c, 14, h - 196, w - 28, 112, 0xE0A25C);
        Crate(c, 44, h - 290, w - 88, 94, 0xC98A4B);
        SocialIcon(c, w / 2 - 46, h - 135, 78, true);
        SocialIcon(c, w / 2 + 46, h - 135, 78, false);
        c.Star(w / 2, h - 318, 26, 11, 5, 8);
        c.FillShaded(kGold, h - 344, h - 292, 3);
        return true;
    }
    if (name == "menu_character.psd") {
        // The character is drawn in a box of 64 units, scaled evenly to the shorter side and
        // centred: 300 by 200 gives k = 3.125 and a margin of 50 at left and right.
        double k = std::fmin(w, h) / 64.0;
        cairo_save(cr);
        cairo_translate(cr, (w - 64 * k) / 2, (h - 64 * k) / 2);
        cairo_scale(cr, k, k);
        // Legs first, so that the body is painted over them.
        GameArt::DrawLegs(c, "idle");
        GameArt::DrawBody(c, 1);
        cairo_restore(cr);
        return true;
    }
    return false;
}
