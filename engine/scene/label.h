#pragma once

#include "engine/base/types.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

class BitmapFont;
struct BitmapFontGlyph;

enum class TextHAlignment { LEFT, CENTER, RIGHT };

// Text drawn with a bitmap font. Lines break at '\n' and, with a width set, at the last space
// before the width (inside a word too long for a line). The content size is the laid-out
// text: the widest line (or the width, when set) by the line count times the line height.
// The anchor defaults to the centre.
class Label : public Node {
public:
    static Label* create();
    // Null (and a logged error) when the font cannot be loaded.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::LEFT,
                                   int maxLineWidth = 0, const Vec2& imageOffset = Vec2::ZERO);
    ~Label() override;

    bool init() override;
    bool setBMFontFilePath(const std::string& fntFile);
    const std::string& getBMFontFilePath() const { return m_fontFile; }
    // Uses an already loaded font (tests, fonts built in code); retained.
    void setBitmapFont(BitmapFont* font);
    BitmapFont* getBitmapFont() const { return m_pFont; }

    // UTF-8 text. Characters the font lacks are skipped.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void setAlignment(TextHAlignment alignment);
    TextHAlignment getTextAlignment() const { return m_alignment; }
    // The layout width: lines wrap at it and are aligned within it; 0 = no wrapping.
    void setWidth(float width);
    float getWidth() const { return m_fWidth; }
    void setMaxLineWidth(float width) { setWidth(width); }
    float getMaxLineWidth() const { return m_fWidth; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    int getStringNumLines() const { return m_iLineCount; }
    // Laid-out glyphs (after skipping unknown characters and spaces), in the label's own
    // space, y up; for tests and hit boxes.
    size_t getGlyphQuadCount() const { return m_glyphs.size(); }
    Rect getGlyphRect(size_t index) const;

    void draw(Renderer& renderer, const AffineTransform& world, const Color4B& color) override;

protected:
    Label() = default;
    void updateLayout();

    struct PlacedGlyph {
        const BitmapFontGlyph* glyph;
        Rect rect; // label space, y up
    };

    BitmapFont* m_pFont = nullptr;
    std::string m_fontFile;
    std::string m_text;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    float m_fWidth = 0.0f;
    int m_iLineCount = 0;
    BlendFunc m_blend;
    struct LineSpan {
        size_t begin, end; // code point range
        float width;       // without trailing spaces
    };

    std::vector<PlacedGlyph> m_glyphs;
    std::vector<LineSpan> m_lines;
    std::vector<uint32_t> m_codepoints;
};
