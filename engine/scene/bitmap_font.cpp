/*
 * Reads text .fnt files into glyph, kerning and page tables and keeps the loaded fonts in a cache.
 * getOrLoad reads the file and hands its bytes to parse, which cuts them into lines; FntLine
 * splits a line into a tag and key/value views, and LineParser turns the values into range-checked
 * integers. The views point into the caller's bytes, so nothing is copied until a value is stored.
 * The common line has to come before page and char lines, because its sizes are the limits they
 * are checked against. A font enters the cache only once all its page textures are loaded.
 */
#include "engine/scene/bitmap_font.h"

#include "engine/base/log.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string_view>

namespace {

// Page ids and glyph ids beyond these are garbage, not fonts.
constexpr long kMaxPages = 64;
constexpr long kMaxCodepoint = 0x10FFFF;

// The first id fills the high 32 bits, so the order of a pair matters: (65, 86) gives
// 0x4100000056, a different key from (86, 65).
uint64_t pairKey(uint32_t first, uint32_t second) {
    return static_cast<uint64_t>(first) << 32 | second;
}

// One "tag key=value key="quoted value" ..." line.
class FntLine {
public:
    // Splits in one pass: page id=0 file="my font.png" gives the tag page and the pairs id/0 and
    // file/my font.png. The views are valid only while the text behind `line` lives. A blank line
    // gives an empty tag, which parse ignores.
    explicit FntLine(std::string_view line) {
        size_t i = 0;
        auto skipSpace = [&] {
            // '\r' counts as space, so files with CRLF line ends read the same.
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                ++i;
        };
        skipSpace();
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        m_tag = line.substr(start, i - start);
        while (true) {
            skipSpace();
            if (i >= line.size())
                break;
            size_t keyStart = i;
            while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t' &&
                   line[i] != '\r')
                ++i;
            std::string_view key = line.substr(keyStart, i - keyStart);
            if (i >= line.size() || line[i] != '=') {
                m_bMalformed = m_bMalformed || key.empty();
                continue; // a bare word: tolerated, carries nothing
            }
            ++i;
            std::string_view value;
            if (i < line.size() && line[i] == '"') {
                // A quoted value may hold spaces and runs to the next quote; there is no escape
                // for a quote inside it.
                size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    m_bMalformed = true;
                    break;
                }
                value = line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                size_t valueStart = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    ++i;
                value = line.substr(valueStart, i - valueStart);
            }
            m_pairs.emplace_back(key, value);
        }
    }

    std::string_view tag() const { return m_tag; }
    bool malformed() const { return m_bMalformed; }
    // The first of several equal keys wins. The pointer leads into m_pairs and is valid as long as
    // this line object.
    const std::string_view* find(std::string_view key) const {
        for (const auto& [k, v] : m_pairs)
            if (k == key)
                return &v;
        return nullptr;
    }

private:
    std::string_view m_tag;
    std::vector<std::pair<std::string_view, std::string_view>> m_pairs;
    bool m_bMalformed = false;
};

// Holds references to the line and the error text, so it must not outlive either; parse makes a
// new one for each line.
class LineParser {
public:
    LineParser(const FntLine& line, int number, std::string& error)
        : m_line(line), m_iNumber(number), m_error(error) {}

    // A whole integer in [lo, hi]; absent keys take `fallback` unless it is required.
    bool integer(std::string_view key, long& out, long lo, long hi, bool required,
                 long fallback = 0) {
        const std::string_view* v = m_line.find(key);
        if (v == nullptr) {
            if (required)
                return fail(key, "is missing");
            // The fallback is stored without a check against lo and hi.
            out = fallback;
            return true;
        }
        // strtol needs a terminated string, which a view into the middle of the file is not.
        std::string text(*v);
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good number.
        errno = 0;
        long n = std::strtol(text.c_str(), &end, 10);
        // strtol reads 0 from an empty text and stops at the first odd character, so "12px" and
        // "1.5" are caught by what is left at `end`. A failure leaves `out` untouched.
        if (text.empty() || *end != '\0' || errno == ERANGE)
            return fail(key, "is not a whole number");
        if (n < lo || n > hi)
            return fail(key, "is out of range");
        out = n;
        return true;
    }
    bool fail(std::string_view key, const char* what) {
        m_error = "font: line " + std::to_string(m_iNumber) + " (" + std::string(m_line.tag()) +
                  "): " + std::string(key) + " " + what;
        return false;
    }

private:
    const FntLine& m_line;
    int m_iNumber;
    std::string& m_error;
};

// Each pointer in the map owns one reference, given back by purgeCachedFonts.
std::map<std::string, BitmapFont*>& fontCache() {
    static std::map<std::string, BitmapFont*> cache;
    return cache;
}

} // namespace

// Goes to autorelease, unlike a font from getOrLoad, whose first reference belongs to the cache.
BitmapFont* BitmapFont::create() {
    auto* font = new BitmapFont();
    font->autorelease();
    return font;
}

BitmapFont::~BitmapFont() {
    for (Texture2D* page : m_pages)
        if (page != nullptr)
            page->release();
}

const BitmapFontGlyph* BitmapFont::getGlyph(uint32_t id) const {
    auto it = m_glyphs.find(id);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::getKerning(uint32_t first, uint32_t second) const {
    if (m_kerning.empty())
        return 0.0f;
    auto it = m_kerning.find(pairKey(first, second));
    return it == m_kerning.end() ? 0.0f : it->second;
}

void BitmapFont::setPageTexture(int page, Texture2D* texture) {
    if (page < 0 || page >= kMaxPages)
        return;
    // Pages may be set in any order: page 3 on an empty font leaves null entries at 0 to 2, which
    // getPageTexture returns as they are.
    if (static_cast<size_t>(page) >= m_pages.size())
        m_pages.resize(page + 1, nullptr);
    setRetained(m_pages[page], texture);
}

Texture2D* BitmapFont::getPageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= m_pages.size())
        return nullptr;
    return m_pages[page];
}

// The tables of `out` are emptied first and filled line by line, so after a failure they may hold
// part of a font; getOrLoad deletes such a font.
bool BitmapFont::parse(const uint8_t* data, size_t size, BitmapFont& out, std::string& error) {
    out.m_glyphs.clear();
    out.m_kerning.clear();
    out.m_pageFiles.clear();
    if (data == nullptr || size == 0) {
        error = "font: empty file";
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // This also matters for the numbers: strtol would stop at an embedded zero byte and take the
    // digits before it as the whole value.
    if (text.find('\0') != std::string_view::npos) {
        error = "font: binary data in a text font";
        return false;
    }
    bool haveCommon = false;
    long pageCount = 0;
    int number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // A count of npos takes the rest of the text, so a last line without a newline is read
        // too.
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++number;
        FntLine line(raw);
        if (line.malformed()) {
            error = "font: line " + std::to_string(number) + ": unterminated or empty key";
            return false;
        }
        LineParser p(line, number, error);
        std::string_view tag = line.tag();
        if (tag == "common") {
            long lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
            if (!p.integer("lineHeight", lineHeight, 1, 100000, true) ||
                !p.integer("base", base, -100000, 100000, false) ||
                !p.integer("scaleW", scaleW, 1, 65536, true) ||
                !p.integer("scaleH", scaleH, 1, 65536, true) ||
                !p.integer("pages", pageCount, 1, kMaxPages, false, 1))
                return false;
            out.m_fLineHeight = static_cast<float>(lineHeight);
            out.m_fBase = static_cast<float>(base);
            out.m_iScaleW = static_cast<int>(scaleW);
            out.m_iScaleH = static_cast<int>(scaleH);
            // One empty name per page; a name still empty after the last line means that no page
            // line gave it.
            out.m_pageFiles.assign(pageCount, std::string());
            haveCommon = true;
        } else if (tag == "page") {
            long id = 0;
            // Before the common line pageCount is 0 and m_pageFiles is empty, so there would be no
            // valid id.
            if (!haveCommon)
                return p.fail("page", "comes before the common line");
            // The upper limit keeps the id inside m_pageFiles, which has pageCount entries.
            if (!p.integer("id", id, 0, pageCount - 1, true))
                return false;
            const std::string_view* file = line.find("file");
            if (file == nullptr || file->empty())
                return p.fail("file", "is missing");
            out.m_pageFiles[id] = std::string(*file);
        } else if (tag == "char") {
            long id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, xa = 0, page = 0;
            if (!haveCommon)
                return p.fail("char", "comes before the common line");
            if (!p.integer("id", id, 0, kMaxCodepoint, true) ||
                !p.integer("x", x, 0, out.m_iScaleW, true) ||
                !p.integer("y", y, 0, out.m_iScaleH, true) ||
                !p.integer("width", w, 0, out.m_iScaleW, true) ||
                !p.integer("height", h, 0, out.m_iScaleH, true) ||
                !p.integer("xoffset", xo, -100000, 100000, false) ||
                !p.integer("yoffset", yo, -100000, 100000, false) ||
                !p.integer("xadvance", xa, -100000, 100000, true) ||
                !p.integer("page", page, 0, pageCount - 1, false))
                return false;
            // Each value can be in range while the sum is not: on a page 256 wide, x = 250 and
            // width = 10 both pass above but reach 260.
            if (x + w > out.m_iScaleW || y + h > out.m_iScaleH)
                return p.fail("x/y/width/height", "reach outside the page");
            BitmapFontGlyph g;
            g.id = static_cast<uint32_t>(id);
            g.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                          static_cast<float>(h));
            g.xOffset = static_cast<float>(xo);
            g.yOffset = static_cast<float>(yo);
            g.xAdvance = static_cast<float>(xa);
            g.page = static_cast<int>(page);
            // A repeated id replaces the earlier glyph; a repeated kerning pair does the same
            // below.
            out.m_glyphs[g.id] = g;
        } else if (tag == "kerning") {
            long first = 0, second = 0, amount = 0;
            if (!p.integer("first", first, 0, kMaxCodepoint, true) ||
                !p.integer("second", second, 0, kMaxCodepoint, true) ||
                !p.integer("amount", amount, -100000, 100000, true))
                return false;
            out.m_kerning[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] =
                static_cast<float>(amount);
        }
        // info, chars, kernings and unknown lines carry nothing the layout needs.
    }
    if (!haveCommon) {
        error = "font: no common line (lineHeight, scaleW, scaleH)";
        return false;
    }
    for (long i = 0; i < pageCount; ++i) {
        if (out.m_pageFiles[i].empty()) {
            error = "font: page " + std::to_string(i) + " has no file";
            return false;
        }
    }
    // Kerning lines are optional, but a font without glyphs is refused.
    if (out.m_glyphs.empty()) {
        error = "font: no char lines";
        return false;
    }
    return true;
}

// The cache key is the name as passed, not the resolved path, so two spellings of one file load
// two fonts. Failures are not cached: the next call tries the file again.
BitmapFont* BitmapFont::getOrLoad(const std::string& fntFile) {
    auto& cache = fontCache();
    if (auto it = cache.find(fntFile); it != cache.end())
        return it->second;
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(fntFile);
    if (path.empty()) {
        engineLog("font \"%s\": file not found", fntFile.c_str());
        return nullptr;
    }
    std::vector<uint8_t> data;
    if (!files->getDataFromFile(path, data)) {
        engineLog("font \"%s\": cannot be read", path.c_str());
        return nullptr;
    }
    // Not autoreleased: the reference from new passes to the cache at the end. Until then each
    // failure path deletes the font, and its destructor releases the pages already attached.
    auto* font = new BitmapFont();
    std::string error;
    if (!parse(data.data(), data.size(), *font, error)) {
        engineLog("font \"%s\": %s", path.c_str(), error.c_str());
        delete font;
        return nullptr;
    }
    // Page images live next to the .fnt.
    size_t slash = path.find_last_of('/');
    // Keeps the trailing slash, so "fonts/a.fnt" gives "fonts/"; a path without a slash gives an
    // empty prefix.
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (size_t i = 0; i < font->m_pageFiles.size(); ++i) {
        const std::string& file = font->m_pageFiles[i];
        Texture2D* texture = nullptr;
        if (!file.empty() && file[0] != '/' && files->isFileExist(dir + file))
            texture = TextureCache::getInstance()->addImage(dir + file);
        // Reached when the image is not beside the .fnt, could not be loaded from there, or has an
        // absolute name: the name is then tried exactly as the .fnt gives it.
        if (texture == nullptr)
            texture = TextureCache::getInstance()->addImage(file);
        if (texture == nullptr) {
            engineLog("font \"%s\": page image \"%s\" cannot be loaded", path.c_str(),
                      file.c_str());
            delete font;
            return nullptr;
        }
        font->setPageTexture(static_cast<int>(i), texture);
    }
    cache[fntFile] = font; // the cache keeps the first reference
    return font;
}

// Drops only the cache's references: a font that a label still retains lives on, while the next
// getOrLoad of its name loads a new one.
void BitmapFont::purgeCachedFonts() {
    auto& cache = fontCache();
    for (auto& [name, font] : cache)
        font->release();
    cache.clear();
}
