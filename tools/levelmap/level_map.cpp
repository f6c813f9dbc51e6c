// zorblet-levelmap: draws the level catalogue and the checker's findings for LEVELS.md.
//   zorblet-levelmap OUTDIR [CHECK_JSON]
// Writes OUTDIR/world1.png .. world3.png (every level's layout, one strip per level) and,
// given the output of `zorblet-sim check --json`, OUTDIR/margins.png and the level table in
// Markdown on stdout. Run by hand; the pictures are committed.

#include "common/units.h"
#include "game/play/level_builder.h"
#include "game/play/level_maker.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lists a level as it is built.
class Recorder : public LevelBuilder {
public:
    // a[0] is the block for every kind. The other slots keep the remaining arguments in call
    // order, padded with zeros, so the same value moves between kinds: y is a[4] for O, a[3] for F
    // and X, and a[2] for P.
    struct Item {
        char kind; // O S U D F X P
        int a[5];
    };
    int length = 0;
    std::vector<int> holes;
    std::vector<Item> items;

    void SetGroundLength(int blocks) override { length = blocks; }
    void AddGroundHole(int block) override { holes.push_back(block); }
    void CreateObstacle(int b, int x, int w, int h, int y) override {
        items.push_back({'O', {b, x, w, h, y}});
    }
    void CreateStar(int b, int h) override { items.push_back({'S', {b, h, 0, 0, 0}}); }
    // Types 0 and 1 become U, the rest D. The type stays in a[1], where Count and DrawLevel tell
    // the variants apart.
    void CreateSpeedChangeOfType(int b, int type) override {
        items.push_back({type < 2 ? 'U' : 'D', {b, type, 0, 0, 0}});
    }
    void CreateForceField(int b, int x, int w, int y) override {
        items.push_back({'F', {b, x, w, y, 0}});
    }
    void CreateExitableForceField(int b, int x, int w, int y) override {
        items.push_back({'X', {b, x, w, y, 0}});
    }
    // Both pad directions are stored as P, so the picture and the table show them alike.
    void CreateBouncePadUp(int b, int x, int y) override {
        items.push_back({'P', {b, x, y, 0, 0}});
    }
    void CreateBouncePadDown(int b, int x, int y) override {
        items.push_back({'P', {b, x, y, 0, 0}});
    }

    // A negative type counts every item of the kind. Otherwise a[1] must match, which is a type
    // only for U and D; for the other kinds that slot holds an offset or a height.
    int Count(char kind, int type = -1) const {
        int n = 0;
        for (const Item& i : items)
            n += i.kind == kind && (type < 0 || i.a[1] == type);
        return n;
    }
};

// Worlds count from 1 in this tool, while CreateLevel is given a world counted from 0; the level
// number goes through unchanged. Each call builds the level afresh.
Recorder Record(int world, int level) {
    Recorder r;
    LevelMaker::CreateLevel(level, world - 1, &r);
    return r;
}

constexpr double kBlock = 8.0; // pixels per block
constexpr double kRow = 64.0;  // pixels per level strip
constexpr double kLeft = 70.0;

// top is the upper edge of the strip. Cairo's y grows downward, so everything above the surface is
// subtracted from ground.
void DrawLevel(cairo_t* cr, const Recorder& r, double top, const char* title) {
    const double ground = top + kRow - 14.0; // y of the surface
    // Obstacle offsets and sizes are drawn in quarter blocks of 2 pixels: a width of 4 covers one
    // block of 8 pixels.
    const double q = kBlock / 4.0;
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_move_to(cr, 6, ground - 4);
    cairo_set_font_size(cr, 13);
    cairo_show_text(cr, title);
    for (int b = 0; b < r.length; ++b) {
        bool hole = false;
        for (int h : r.holes)
            hole = hole || h == b;
        // A hole is simply not painted, so the background shows through.
        if (hole)
            continue;
        cairo_set_source_rgb(cr, 0.45, 0.32, 0.2);
        cairo_rectangle(cr, kLeft + b * kBlock, ground, kBlock - 0.5, 8);
        cairo_fill(cr);
    }
    for (const Recorder::Item& i : r.items) {
        const double x = kLeft + i.a[0] * kBlock;
        switch (i.kind) {
        case 'O': {
            const double left = x + i.a[1] * q, w = i.a[2] * q;
            double h = i.a[3] * q, y = ground - i.a[4] * q - h;
            // A height of 32 is 64 pixels, as much as the whole strip. Raised by 16, such a column
            // would start 46 pixels above the strip and cover the level before it. Here its lower
            // end stays 32 pixels above the ground and its top is cut to top + 2, which leaves 16
            // pixels.
            if (i.a[3] == 32 && i.a[4] > 0) { // a column hangs to the top of the strip
                y = top + 2;
                h = ground - i.a[4] * q - y;
                cairo_set_source_rgb(cr, 0.55, 0.55, 0.62);
            } else {
                cairo_set_source_rgb(cr, 0.78, 0.2, 0.2);
            }
            cairo_rectangle(cr, left, y, w, h);
            cairo_fill(cr);
            break;
        }
        case 'S':
            cairo_set_source_rgb(cr, 0.95, 0.75, 0.05);
            // Star heights count whole blocks, not quarters: a height of 2 puts the centre 4 + 16
            // = 20 pixels above the ground.
            cairo_arc(cr, x + kBlock / 2, ground - kBlock / 2 - i.a[1] * kBlock, 3.2, 0, 6.2832);
            cairo_fill(cr);
            break;
        case 'U':
        case 'D':
            // Types 0 and 2 get a colour of their own; the other types of both kinds share one
            // grey.
            if (i.a[1] == 0 || i.a[1] == 2)
                cairo_set_source_rgb(cr, i.kind == 'U' ? 0.1 : 0.2, i.kind == 'U' ? 0.6 : 0.3, 0.9);
            else
                cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_rectangle(cr, x + kBlock / 2 - 1, top + 4, 2, ground - top - 4);
            cairo_fill(cr);
            break;
        case 'F':
        case 'X':
            cairo_set_source_rgba(cr, i.kind == 'F' ? 0.2 : 0.6, 0.8, 0.9, 0.75);
            // Offset and height are in quarter blocks but the width is in whole blocks, so a width
            // of 3 is 24 pixels. The bar's lower edge lies at the given height.
            cairo_rectangle(cr, x + i.a[1] * q, ground - i.a[3] * q - kBlock / 2, i.a[2] * kBlock,
                            kBlock / 2);
            cairo_fill(cr);
            break;
        case 'P':
            cairo_set_source_rgb(cr, 0.2, 0.7, 0.25);
            // Pads carry no width, so each is drawn two blocks wide.
            cairo_rectangle(cr, x + i.a[1] * q, ground - i.a[2] * q - kBlock / 4, 2 * kBlock,
                            kBlock / 4);
            cairo_fill(cr);
            break;
        }
    }
}

bool DrawWorld(int world, const std::string& path) {
    // The image size must be known before the surface exists, so all levels are built once to find
    // the longest and a second time to be drawn.
    int longest = 0;
    for (int l = 1; l <= kLevelsPerWorld; ++l)
        longest = std::max(longest, Record(world, l).length);
    const int width = static_cast<int>(kLeft + longest * kBlock + 10);
    const int height = static_cast<int>(kLevelsPerWorld * kRow + 10);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.97, 0.97, 1.0);
    cairo_paint(cr);
    for (int l = 1; l <= kLevelsPerWorld; ++l) {
        char title[16];
        std::snprintf(title, sizeof title, "%d-%02d", world, l);
        DrawLevel(cr, Record(world, l), 5 + (l - 1) * kRow, title);
    }
    // The result is taken before the surface is released.
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok;
}

// The defaults stand for a level without a result: PrintTable uses them when the map has no entry.
struct Checked {
    bool designed = false, completable = false;
    int stars = 0, total = 0, margin = -1, frames = 0;
};

// Plain text search, not a JSON parser: the colon must follow the quoted name directly, and atoi
// stops at the first character after the number. In "margin":12, the result is 12. A missing name
// gives 0, the same as a stored 0.
int Field(const std::string& line, const char* name) {
    const std::string key = std::string("\"") + name + "\":";
    const size_t at = line.find(key);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + key.size());
}

// Works line by line, so all fields of a level must stand on the line that holds its world. A file
// that cannot be opened gives an empty map, which main reports.
std::map<std::pair<int, int>, Checked> ReadCheck(const std::string& path) {
    std::map<std::pair<int, int>, Checked> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("\"world\":") == std::string::npos)
            continue;
        Checked c;
        // The match is exact: a space after the colon would read as false.
        c.designed = line.find("\"designed\":true") != std::string::npos;
        c.completable = line.find("\"completable\":true") != std::string::npos;
        c.stars = Field(line, "starsReachable");
        c.total = Field(line, "starsTotal");
        c.margin = Field(line, "margin");
        c.frames = Field(line, "frames");
        // Keys are world and level, both counted from 1 by the callers that look them up. A
        // repeated level replaces the earlier one.
        out[{Field(line, "world"), Field(line, "level")}] = c;
    }
    return out;
}

bool DrawMargins(const std::map<std::pair<int, int>, Checked>& check, const std::string& path) {
    const double barW = 14, gapW = 40, chartH = 220, topPad = 30;
    const int width = static_cast<int>(60 + kWorldCount * (kLevelsPerWorld * barW + gapW));
    const int height = static_cast<int>(chartH + topPad + 40);
    // Starting at 1 keeps the scaling below from dividing by zero when no margin is positive.
    int most = 1;
    for (const auto& [k, c] : check)
        most = std::max(most, c.margin);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_size(cr, 12);
    const double base = topPad + chartH;
    for (int w = 1; w <= kWorldCount; ++w) {
        const double x0 = 50 + (w - 1) * (kLevelsPerWorld * barW + gapW);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        char label[32];
        std::snprintf(label, sizeof label, "world %d", w);
        cairo_move_to(cr, x0, base + 28);
        cairo_show_text(cr, label);
        for (int l = 1; l <= kLevelsPerWorld; ++l) {
            auto it = check.find({w, l});
            // The bar position comes from the level number, so a level without a result leaves a
            // gap and the others stay in place.
            if (it == check.end())
                continue;
            const Checked& c = it->second;
            // The largest margin fills the chart: with most at 40, a margin of 10 is 55 of 220
            // pixels high.
            const double h = c.margin < 0 ? 0 : chartH * c.margin / most;
            // Tested first, so a designed level that cannot be completed is red, not blue.
            if (!c.completable)
                cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
            else if (c.designed)
                cairo_set_source_rgb(cr, 0.2, 0.5, 0.85);
            else
                cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
            const double x = x0 + (l - 1) * barW;
            // At least 2 pixels high, so that a margin of 0 and a level that is not completable
            // still show their colour.
            cairo_rectangle(cr, x, base - std::max(h, 2.0), barW - 3, std::max(h, 2.0));
            cairo_fill(cr);
        }
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    char scale[128];
    std::snprintf(scale, sizeof scale,
                  "margin in frames (top = %d); blue designed, grey given, red not completable",
                  most);
    cairo_move_to(cr, 50, 18);
    cairo_show_text(cr, scale);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok;
}

// Joins runs of consecutive blocks: 3, 4, 5, 9 becomes 3–5, 9. Runs are found only between
// neighbours in the list, so holes recorded out of order are listed singly.
std::string HolesText(const std::vector<int>& holes) {
    std::ostringstream out;
    for (size_t i = 0; i < holes.size();) {
        size_t j = i;
        while (j + 1 < holes.size() && holes[j + 1] == holes[j] + 1)
            ++j;
        out << (i ? ", " : "") << holes[i];
        if (j > i)
            out << "–" << holes[j];
        // Continues after the run, so no block is printed twice.
        i = j + 1;
    }
    return holes.empty() ? "—" : out.str();
}

// Prints a row for every level, with or without a result; the layout columns come from building
// the level again.
void PrintTable(const std::map<std::pair<int, int>, Checked>& check) {
    std::printf("| Level | Length | Holes | S | O | U+/U-/D+/D- | F | X | P | Stars reachable | "
                "Margin | Frames |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int w = 1; w <= kWorldCount; ++w) {
        for (int l = 1; l <= kLevelsPerWorld; ++l) {
            const Recorder r = Record(w, l);
            auto it = check.find({w, l});
            const Checked c = it == check.end() ? Checked{} : it->second;
            char stars[32] = "—", margin[16] = "—", frames[16] = "—";
            if (c.completable) {
                std::snprintf(stars, sizeof stars, "%d/%d", c.stars, c.total);
                std::snprintf(margin, sizeof margin, "%d", c.margin);
                std::snprintf(frames, sizeof frames, "%d", c.frames);
            } else if (it != check.end()) {
                std::snprintf(stars, sizeof stars, "not completable");
            }
            // The arguments must follow the column order of the header above. An asterisk after
            // the level number marks a designed level.
            std::printf(
                "| %d-%02d%s | %d | %s | %d | %d | %d/%d/%d/%d | %d | %d | %d | %s | %s | %s |\n",
                w, l, c.designed ? "*" : "", r.length, HolesText(r.holes).c_str(), r.Count('S'),
                r.Count('O'), r.Count('U', 0), r.Count('U', 1), r.Count('D', 2), r.Count('D', 3),
                r.Count('F'), r.Count('X'), r.Count('P'), stars, margin, frames);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorblet-levelmap OUTDIR [CHECK_JSON]\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int w = 1; w <= kWorldCount; ++w) {
        // The output directory must already exist, since writing a PNG does not create it.
        const std::string path = dir + "/world" + std::to_string(w) + ".png";
        if (!DrawWorld(w, path)) {
            std::fprintf(stderr, "zorblet-levelmap: cannot write \"%s\"\n", path.c_str());
            return 1;
        }
    }
    if (argc > 2) {
        const auto check = ReadCheck(argv[2]);
        // Covers both an unreadable file and one without a matching line. The world pictures are
        // already written by then.
        if (check.empty()) {
            std::fprintf(stderr, "zorblet-levelmap: no levels in \"%s\"\n", argv[2]);
            return 1;
        }
        // The chart comes before the table, so a failure here leaves stdout empty.
        if (!DrawMargins(check, dir + "/margins.png")) {
            std::fprintf(stderr, "zorblet-levelmap: cannot write the margin chart\n");
            return 1;
        }
        PrintTable(check);
    }
    return 0;
}
