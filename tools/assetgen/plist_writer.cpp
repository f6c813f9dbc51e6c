/*
 * Builds the complete XML text of a sheet description in memory and returns it; no file is
 * touched. SheetPlist appends literal tags by hand and, through Key and String, tab-indented
 * elements whose text has passed through Escape, while Fmt renders the coordinates in brace
 * notation. Because the nesting is kept by hand, each opened dict needs its closing tag at the
 * same indent.
 */
#include "tools/assetgen/plist_writer.h"

#include <algorithm>
#include <cstdio>

namespace {

// Two-number patterns leave c and d at 0, since printf ignores arguments the pattern does not use.
// Four ints of at most 11 characters each fit well within 128 bytes.
std::string Fmt(const char* pattern, int a, int b, int c = 0, int d = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

void Key(std::string& out, int indent, const std::string& key) {
    out.append(indent, '\t');
    out += "<key>" + PlistWriter::Escape(key) + "</key>\n";
}

void String(std::string& out, int indent, const std::string& value) {
    out.append(indent, '\t');
    out += "<string>" + PlistWriter::Escape(value) + "</string>\n";
}

} // namespace

// Working byte by byte keeps UTF-8 intact, as no byte of a multi-byte character equals an escaped
// one. Quotes pass unchanged, so the result suits element text, not attribute values.
std::string PlistWriter::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string PlistWriter::SheetPlist(const std::vector<PackedFrame>& frames,
                                    const std::string& textureName, int textureWidth,
                                    int textureHeight) {
    // Sorting pointers leaves the caller's frames in place and makes the output follow the names,
    // not the packing order.
    std::vector<const PackedFrame*> sorted;
    for (const PackedFrame& f : frames)
        sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(),
              [](const PackedFrame* a, const PackedFrame* b) { return a->m_name < b->m_name; });

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    Key(out, 1, "frames");
    out += "\t<dict>\n";
    for (const PackedFrame* f : sorted) {
        // Offsets are whole pixels: every source size is even, so halves cancel out.
        int offsetX = f->m_iTrimX + f->m_iWidth / 2 - f->m_iSourceWidth / 2;
        // Y is flipped to point up: source height 64, trim 4 and height 40 give 32 - (4 + 20) = 8,
        // a centre 8 pixels above the middle.
        int offsetY = f->m_iSourceHeight / 2 - (f->m_iTrimY + f->m_iHeight / 2);
        Key(out, 2, f->m_name);
        out += "\t\t<dict>\n";
        Key(out, 3, "frame");
        String(out, 3, Fmt("{{%d,%d},{%d,%d}}", f->m_iX, f->m_iY, f->m_iWidth, f->m_iHeight));
        Key(out, 3, "offset");
        String(out, 3, Fmt("{%d,%d}", offsetX, offsetY));
        Key(out, 3, "rotated");
        out += "\t\t\t<false/>\n";
        Key(out, 3, "sourceColorRect");
        String(out, 3,
               Fmt("{{%d,%d},{%d,%d}}", f->m_iTrimX, f->m_iTrimY, f->m_iWidth, f->m_iHeight));
        Key(out, 3, "sourceSize");
        String(out, 3, Fmt("{%d,%d}", f->m_iSourceWidth, f->m_iSourceHeight));
        out += "\t\t</dict>\n";
    }
    out += "\t</dict>\n";
    Key(out, 1, "metadata");
    out += "\t<dict>\n";
    Key(out, 2, "format");
    out += "\t\t<integer>2</integer>\n";
    Key(out, 2, "realTextureFileName");
    String(out, 2, textureName);
    Key(out, 2, "size");
    String(out, 2, Fmt("{%d,%d}", textureWidth, textureHeight));
    Key(out, 2, "textureFileName");
    String(out, 2, textureName);
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}
