/*
 * Parses a sheet plist held in memory into plain frame records, without touching files or
 * textures. parse checks the XML, takes the format and texture name from the metadata, then walks
 * the frames dictionary and hands each entry to readFrame, which picks the keys that belong to the
 * format. FrameReader fetches typed values and composes the error text at the first fault, and the
 * false result then travels straight up to the caller. A plist dictionary is a flat run of key and
 * value siblings, which is why lookups go through dictValue.
 */
#include "engine/scene/sprite_sheet_reader.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The value element that follows <key>name</key> in a plist <dict>, or an empty node.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    // A linear scan; if a key occurs twice, the first one counts.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::strcmp(key.child_value(), name) == 0) {
            // A key followed directly by another key has no value and is treated as absent, so the
            // next key is not mistaken for its value.
            pugi::xml_node value = key.next_sibling();
            return std::strcmp(value.name(), "key") == 0 ? pugi::xml_node() : value;
        }
    }
    return {};
}

// Reads the numbers of a string like "{{1,2},{3,4}}" or "{5, 6}". Exactly `count` finite
// numbers and nothing but braces, commas and spaces around them.
bool parseNumbers(const char* text, float* out, int count) {
    int found = 0;
    const char* p = text;
    while (*p != '\0') {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        // Tested before the write below, so a surplus number is refused without running past the
        // end of `out`.
        if (found == count)
            return false;
        char* end = nullptr;
        // strtof sets errno on a range error but does not clear it on success, so an old ERANGE
        // would otherwise reject a good number.
        errno = 0;
        float v = std::strtof(p, &end);
        // end == p means no number starts here, as with a letter. isfinite is needed because
        // strtof also accepts "inf" and "nan".
        if (end == p || errno == ERANGE || !std::isfinite(v))
            return false;
        out[found++] = v;
        p = end;
    }
    return found == count;
}

// Typed access to one frame's dictionary. It keeps references to the frame name and the error
// string, so both must outlive it. The getters return false after writing the error, which lets
// readFrame chain them with || and stop at the first fault with that fault's message intact.
class FrameReader {
public:
    FrameReader(pugi::xml_node dict, const std::string& frameName, std::string& error)
        : m_dict(dict), m_name(frameName), m_error(error) {}

    bool has(const char* key) const { return static_cast<bool>(dictValue(m_dict, key)); }

    bool numbers(const char* key, float* out, int count) {
        pugi::xml_node v = dictValue(m_dict, key);
        if (!v)
            return fail(key, "is missing");
        if (std::strcmp(v.name(), "string") != 0 || !parseNumbers(v.child_value(), out, count))
            return fail(key,
                        count == 4 ? "is not a rectangle {{x,y},{w,h}}" : "is not a pair {a,b}");
        return true;
    }
    bool rect(const char* key, Rect& r) {
        // Read into a local array first, so `r` keeps its old value when the numbers are malformed
        // or the size is negative.
        float n[4];
        if (!numbers(key, n, 4))
            return false;
        if (n[2] < 0 || n[3] < 0)
            return fail(key, "has a negative size");
        r = Rect(n[0], n[1], n[2], n[3]);
        return true;
    }
    bool vec(const char* key, Vec2& out) {
        float n[2];
        if (!numbers(key, n, 2))
            return false;
        out = Vec2(n[0], n[1]);
        return true;
    }
    bool size(const char* key, Size& out) {
        float n[2];
        if (!numbers(key, n, 2))
            return false;
        if (n[0] < 0 || n[1] < 0)
            return fail(key, "is negative");
        out = Size(n[0], n[1]);
        return true;
    }
    bool number(const char* key, float& out) {
        pugi::xml_node v = dictValue(m_dict, key);
        if (!v)
            return fail(key, "is missing");
        // Here the value is a <real> or <integer> element, unlike the brace strings that numbers()
        // reads.
        if (std::strcmp(v.name(), "real") != 0 && std::strcmp(v.name(), "integer") != 0)
            return fail(key, "is not a number");
        float n = 0;
        if (!parseNumbers(v.child_value(), &n, 1))
            return fail(key, "is not a number");
        out = n;
        return true;
    }
    // Absent means false.
    bool flag(const char* key, bool& out) {
        pugi::xml_node v = dictValue(m_dict, key);
        out = false;
        if (!v)
            return true;
        if (std::strcmp(v.name(), "true") == 0)
            out = true;
        else if (std::strcmp(v.name(), "false") != 0)
            return fail(key, "is not <true/> or <false/>");
        return true;
    }
    // Returns false so that a caller can report and leave in one statement.
    bool fail(const char* key, const char* what) {
        m_error = "sheet: frame \"" + m_name + "\": " + key + " " + what;
        return false;
    }

private:
    pugi::xml_node m_dict;
    const std::string& m_name;
    std::string& m_error;
};

// Fills `f` from the keys of the given format; f.name must be set beforehand because error
// messages use it. On false, `f` may be partly filled.
bool readFrame(int format, pugi::xml_node dict, SpriteSheetFrame& f, std::string& error) {
    FrameReader r(dict, f.name, error);
    switch (format) {
    case 0: {
        float x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, ow = 0, oh = 0;
        if (!r.number("x", x) || !r.number("y", y) || !r.number("width", w) ||
            !r.number("height", h) || !r.number("offsetX", ox) || !r.number("offsetY", oy) ||
            !r.number("originalWidth", ow) || !r.number("originalHeight", oh))
            return false;
        if (w < 0 || h < 0 || ow < 0 || oh < 0)
            return r.fail("width/height", "is negative");
        f.rect = Rect(x, y, w, h);
        f.offset = Vec2(ox, oy);
        f.originalSize = Size(std::fabs(ow), std::fabs(oh));
        return true;
    }
    case 1:
    case 2:
        if (!r.rect("frame", f.rect) || !r.vec("offset", f.offset))
            return false;
        // Format 1 skips this key, so its frames keep the default of not rotated.
        if (format == 2 && !r.flag("rotated", f.rotated))
            return false;
        // Without a source size the picture counts as untrimmed and takes its own rect size. A
        // source size that is present but malformed is still an error.
        if (r.has("sourceSize")) {
            if (!r.size("sourceSize", f.originalSize))
                return false;
        } else {
            f.originalSize = f.rect.size;
        }
        return true;
    case 3: {
        Rect textureRect;
        Size spriteSize;
        if (!r.rect("textureRect", textureRect) || !r.size("spriteSize", spriteSize) ||
            !r.vec("spriteOffset", f.offset) || !r.size("spriteSourceSize", f.originalSize) ||
            !r.flag("textureRotated", f.rotated))
            return false;
        // The origin comes from textureRect but the size from spriteSize: {{10,20},{32,50}} with
        // {30,48} gives a rect at 10,20 of 30x48.
        f.rect = Rect(textureRect.origin, spriteSize);
        if (pugi::xml_node aliases = dictValue(dict, "aliases")) {
            if (std::strcmp(aliases.name(), "array") != 0)
                return r.fail("aliases", "is not an array");
            for (pugi::xml_node a = aliases.first_child(); a; a = a.next_sibling()) {
                // One empty or non-string entry fails the whole frame, and with it the sheet.
                if (std::strcmp(a.name(), "string") != 0 || *a.child_value() == '\0')
                    return r.fail("aliases", "holds something other than a name");
                f.aliases.emplace_back(a.child_value());
            }
        }
        return true;
    }
    // parse lets through formats 0 to 3, so its calls do not come here; no error text is set.
    default:
        return false;
    }
}

} // namespace

bool SpriteSheetReader::parse(const uint8_t* data, size_t size, Sheet& out, std::string& error) {
    // Clears what an earlier call left in `out`. After a failure it can hold the frames read so
    // far, so use it only when the result is true.
    out = Sheet();
    if (data == nullptr || size == 0) {
        error = "sheet: empty file";
        return false;
    }
    pugi::xml_document doc;
    // With pugixml's default options comments and whitespace-only text make no nodes, so the
    // sibling after a <key> is its value element.
    pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    if (!parsed) {
        error = std::string("sheet: not XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    // child() on an empty node gives another empty node, so one test covers a missing <plist> and
    // a missing <dict>.
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "sheet: no <plist><dict> at the top";
        return false;
    }
    pugi::xml_node frames = dictValue(root, "frames");
    if (!frames || std::strcmp(frames.name(), "dict") != 0) {
        error = "sheet: no \"frames\" dictionary";
        return false;
    }
    // Metadata is optional: without it the format stays 0 and the texture name stays empty.
    pugi::xml_node meta = dictValue(root, "metadata");
    if (meta && std::strcmp(meta.name(), "dict") == 0) {
        if (pugi::xml_node fmt = dictValue(meta, "format")) {
            float n = 0;
            // The number is read as a float and must be whole: 2 passes, 2.5 does not.
            if (std::strcmp(fmt.name(), "integer") != 0 ||
                !parseNumbers(fmt.child_value(), &n, 1) || n != std::floor(n)) {
                error = "sheet: metadata format is not an integer";
                return false;
            }
            // Checked before the conversion: a float beyond int's range does not convert.
            if (n < 0 || n > 3) {
                error = std::string("sheet: unsupported format ") + fmt.child_value();
                return false;
            }
            out.format = static_cast<int>(n);
        }
        pugi::xml_node tex = dictValue(meta, "realTextureFileName");
        if (!tex)
            tex = dictValue(meta, "textureFileName");
        if (tex && std::strcmp(tex.name(), "string") == 0)
            out.textureFileName = tex.child_value();
    }
    if (out.format < 0 || out.format > 3) {
        error = "sheet: unsupported format " + std::to_string(out.format);
        return false;
    }
    // Steps from key to key and takes the sibling after each as its value. A key with no value
    // meets another key or nothing there, and fails the dictionary test.
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        SpriteSheetFrame frame;
        frame.name = key.child_value();
        pugi::xml_node value = key.next_sibling();
        if (frame.name.empty()) {
            error = "sheet: a frame without a name";
            return false;
        }
        if (!value || std::strcmp(value.name(), "dict") != 0) {
            error = "sheet: frame \"" + frame.name + "\" is not a dictionary";
            return false;
        }
        if (!readFrame(out.format, value, frame, error))
            return false;
        out.frames.push_back(std::move(frame));
    }
    return true;
}
