#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Texture2D;

// One glyph of a bitmap font: where it is in its page (texels, origin top-left), where it is
// drawn relative to the pen (y down from the line's top) and how far the pen then moves.
struct BitmapFontGlyph {
    uint32_t id = 0;
    Rect rect;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float xAdvance = 0.0f;
    int page = 0;
};

// A bitmap font read from the text .fnt format (info/common/page/char/kerning lines).
class BitmapFont : public Ref {
public:
    // Parses a .fnt held in memory. False with `error` naming the fault (line number and
    // what was wrong) for truncated or garbage input; never reads past `size`.
    static bool parse(const uint8_t* data, size_t size, BitmapFont& out, std::string& error);

    // The font of `fntFile` with its page textures (found next to the .fnt), loaded once and
    // kept until purgeCachedFonts; null with a logged error when it cannot be read.
    static BitmapFont* getOrLoad(const std::string& fntFile);
    static void purgeCachedFonts();

    static BitmapFont* create();
    ~BitmapFont() override;

    float getLineHeight() const { return m_fLineHeight; }
    float getBase() const { return m_fBase; }
    int getScaleW() const { return m_iScaleW; }
    int getScaleH() const { return m_iScaleH; }
    const std::vector<std::string>& getPageFiles() const { return m_pageFiles; }
    // Null when the font has no such glyph.
    const BitmapFontGlyph* getGlyph(uint32_t id) const;
    size_t getGlyphCount() const { return m_glyphs.size(); }
    // Extra advance between the two characters (usually negative), 0 when none.
    float getKerning(uint32_t first, uint32_t second) const;

    // Page textures, index = page id; retained.
    void setPageTexture(int page, Texture2D* texture);
    Texture2D* getPageTexture(int page) const;

    bool init() { return true; }

protected:
    BitmapFont() = default;

    float m_fLineHeight = 0.0f;
    float m_fBase = 0.0f;
    int m_iScaleW = 0;
    int m_iScaleH = 0;
    std::vector<std::string> m_pageFiles;
    std::vector<Texture2D*> m_pages;
    std::unordered_map<uint32_t, BitmapFontGlyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kerning;
};
