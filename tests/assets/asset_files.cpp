/*
 * Reads asset files from disk into plain structs and checks their format on the way. ReadFile
 * loads raw bytes for the PNG header and WAV parsers, which pick fields out by offset, while
 * libpng, pugixml and a line parser handle full images, sprite sheets and fonts. Readers that
 * return a string give "" on success and otherwise the path with a reason; the bool readers give
 * only success or failure. A reader can fail after filling part of its output, so use the output
 * only after checking the result.
 */
#include "tests/assets/asset_files.h"

#include "common/utf8.h"

#include <png.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace assets {

std::string Dir() {
    return ZORBLET_ASSETS_DIR;
}
std::string PathOf(const std::string& name) {
    return Dir() + "/" + name;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    // Binary mode keeps the bytes exact; text mode may translate line endings on some platforms
    // and shift every offset the parsers use.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

namespace {

uint32_t Be32(const uint8_t* p) {
    // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 as int
    // would reach the sign bit. Bytes 00 00 04 00 give 1024.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// "{{1,2},{3,4}}" or "{1,2}": the integers in order.
std::vector<int> Numbers(const std::string& text) {
    // Any character other than a digit or '-' ends the current number, so "{{2,-3},{40,5}}" gives
    // 2, -3, 40, 5 and the nesting is lost. Text without digits gives an empty list, which callers
    // detect by its size.
    std::vector<int> out;
    std::string cur;
    for (char c : text) {
        if (c == '-' || (c >= '0' && c <= '9')) {
            cur += c;
        } else if (!cur.empty()) {
            out.push_back(std::stoi(cur));
            cur.clear();
        }
    }
    // Text that ends in a digit has no closing character to flush the last number.
    if (!cur.empty())
        out.push_back(std::stoi(cur));
    return out;
}

// A plist dict stores each key and its value as neighbouring siblings, so the value is the element
// right after the matching key. A missing key or a null dict gives a null node, whose text reads
// as "", so lookups can be chained without checks.
pugi::xml_node ValueOf(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), key) == 0)
            return k.next_sibling();
    return {};
}

// key=value fields of one .fnt line; quoted values lose their quotes.
std::map<std::string, std::string> Fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Starts at the first space to skip the line's tag; a line with no space has no fields.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos)
            break;
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1, end;
        std::string value;
        // A quoted value runs to the next quote and may hold spaces: file="a b.png" gives a b.png.
        // If the closing quote is missing, the rest of the line is the value and the loop ends.
        if (v < line.size() && line[v] == '"') {
            end = line.find('"', v + 1);
            value = line.substr(v + 1, end - v - 1);
            end = end == std::string::npos ? line.size() : end + 1;
        } else {
            end = line.find(' ', v);
            value = line.substr(v, end == std::string::npos ? std::string::npos : end - v);
        }
        out[key] = value;
        i = end;
    }
    return out;
}

} // namespace

bool ReadPngSize(const std::string& path, PngSize& out) {
    std::vector<uint8_t> data;
    // The signature takes 8 bytes, then come the IHDR length and type at 8 and 12, width at 16 and
    // height at 20, so 24 bytes are enough.
    if (!ReadFile(path, data) || data.size() < 24)
        return false;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(data.data(), kSignature, 8) != 0 || std::memcmp(&data[12], "IHDR", 4) != 0)
        return false;
    out.m_iWidth = static_cast<int>(Be32(&data[16]));
    out.m_iHeight = static_cast<int>(Be32(&data[20]));
    return true;
}

std::string ReadPng(const std::string& path, Rgba& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified API requires a zeroed struct with the version set before reading begins.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return path + ": " + image.message;
    // Asking for RGBA makes libpng convert palette, grey and other layouts, so the buffer holds
    // four bytes per pixel; the row stride of 0 below means tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    out.m_iWidth = static_cast<int>(image.width);
    out.m_iHeight = static_cast<int>(image.height);
    out.m_pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.m_pixels.data(), 0, nullptr))
        return path + ": " + image.message;
    return "";
}

std::string ReadSheet(const std::string& path, Sheet& out) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r)
        return path + ": " + r.description();
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root)
        return path + ": no plist dictionary";
    pugi::xml_node meta = ValueOf(root, "metadata");
    pugi::xml_node frames = ValueOf(root, "frames");
    if (!meta || !frames)
        return path + ": frames or metadata missing";
    out.m_iFormat = ValueOf(meta, "format").text().as_int();
    out.m_textureFileName = ValueOf(meta, "textureFileName").text().get();
    out.m_realTextureFileName = ValueOf(meta, "realTextureFileName").text().get();
    std::vector<int> size = Numbers(ValueOf(meta, "size").text().get());
    if (size.size() != 2)
        return path + ": bad metadata size";
    out.m_iWidth = size[0];
    out.m_iHeight = size[1];
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling();
        SheetFrame f;
        std::vector<int> frame = Numbers(ValueOf(d, "frame").text().get());
        std::vector<int> offset = Numbers(ValueOf(d, "offset").text().get());
        std::vector<int> color = Numbers(ValueOf(d, "sourceColorRect").text().get());
        std::vector<int> source = Numbers(ValueOf(d, "sourceSize").text().get());
        pugi::xml_node rotated = ValueOf(d, "rotated");
        // A missing field parses to an empty list, so these size checks catch absent and malformed
        // values alike. One bad frame fails the whole sheet, though earlier frames stay in the
        // output.
        if (frame.size() != 4 || offset.size() != 2 || color.size() != 4 || source.size() != 2 ||
            !rotated)
            return path + ": frame " + k.text().get() + " lacks a format-2 field";
        f.m_iX = frame[0];
        f.m_iY = frame[1];
        f.m_iWidth = frame[2];
        f.m_iHeight = frame[3];
        f.m_iOffsetX = offset[0];
        f.m_iOffsetY = offset[1];
        // A plist boolean is an empty true or false element, so the element's name carries the
        // value, not its text.
        f.m_bRotated = std::strcmp(rotated.name(), "true") == 0;
        f.m_iColorX = color[0];
        f.m_iColorY = color[1];
        f.m_iColorW = color[2];
        f.m_iColorH = color[3];
        f.m_iSourceW = source[0];
        f.m_iSourceH = source[1];
        out.m_frames[k.text().get()] = f;
    }
    return "";
}

std::string ReadFnt(const std::string& path, Fnt& out) {
    std::ifstream in(path);
    if (!in)
        return path + ": cannot open";
    std::string line;
    while (std::getline(in, line)) {
        std::string tag = line.substr(0, line.find(' '));
        auto f = Fields(line);
        // A missing field reads as -1, while a present one must start with a number or std::stoi
        // throws.
        auto num = [&](const char* k) { return f.count(k) ? std::stoi(f[k]) : -1; };
        if (tag == "common") {
            out.m_iLineHeight = num("lineHeight");
            out.m_iBase = num("base");
            out.m_iScaleW = num("scaleW");
            out.m_iScaleH = num("scaleH");
            out.m_iPages = num("pages");
        } else if (tag == "page") {
            out.m_pageFiles.push_back(f["file"]);
        } else if (tag == "char") {
            out.m_chars[static_cast<uint32_t>(num("id"))] = {
                num("x"),       num("y"),       num("width"),    num("height"),
                num("xoffset"), num("yoffset"), num("xadvance"), num("page")};
        } else if (tag == "kernings") {
            // The declared count is kept apart from the kerning entries collected below, so the
            // two can be compared.
            out.m_iKerningsDeclared = num("count");
        } else if (tag == "kerning") {
            out.m_kernings.push_back(
                {{static_cast<uint32_t>(num("first")), static_cast<uint32_t>(num("second"))},
                 num("amount")});
        }
    }
    return "";
}

std::string ReadWav(const std::string& path, Wav& out) {
    std::vector<uint8_t> d;
    if (!ReadFile(path, d))
        return path + ": cannot open";
    if (d.size() < 12 || std::memcmp(&d[0], "RIFF", 4) != 0 || std::memcmp(&d[8], "WAVE", 4) != 0)
        return path + ": not a RIFF WAVE file";
    size_t p = 12;
    bool haveFmt = false;
    while (p + 8 <= d.size()) {
        uint32_t size = Le32(&d[p + 4]);
        // Checked before any payload is read, so a chunk's declared size can't carry the copy
        // below past the buffer.
        if (p + 8 + size > d.size())
            return path + ": chunk runs past the end";
        if (std::memcmp(&d[p], "fmt ", 4) == 0) {
            if (Le16(&d[p + 8]) != 1)
                return path + ": not PCM";
            out.m_iChannels = Le16(&d[p + 10]);
            out.m_iRate = static_cast<int>(Le32(&d[p + 12]));
            out.m_iBits = Le16(&d[p + 22]);
            haveFmt = true;
        } else if (std::memcmp(&d[p], "data", 4) == 0) {
            // The fmt chunk must come first because the sample width is needed to interpret the
            // data.
            if (!haveFmt || out.m_iBits != 16)
                return path + ": data before fmt or not 16-bit";
            out.m_samples.resize(size / 2);
            // Samples are copied byte for byte, which matches WAV's little-endian order only on a
            // little-endian host. An odd trailing byte is dropped by the halved size.
            std::memcpy(out.m_samples.data(), &d[p + 8], out.m_samples.size() * 2);
        }
        // RIFF pads odd-sized chunks to an even boundary without counting the pad byte: size 5
        // advances 8 + 5 + 1 = 14.
        p += 8 + size + (size & 1);
    }
    return out.m_samples.empty() ? path + ": no samples" : "";
}

std::u32string Utf8ToCodePoints(const std::string& text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

} // namespace assets
