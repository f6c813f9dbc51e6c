/*
 * Lays out text in a bitmap font and draws it as one textured quad per visible glyph. The setters
 * store a changed value and rebuild the whole layout at once, so draw only has to transform
 * finished rectangles. updateLayout decodes the text, breaks it into measured lines, places the
 * glyphs and sets the content size. The placed glyphs point into the font's own table, so the
 * label retains its font and lays out again when it gets another.
 */
#include "engine/scene/label.h"

#include "common/utf8.h"
#include "engine/render/renderer.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/texture2d.h"

#include <algorithm>

namespace {

// Appends the code points of UTF-8 `text`; malformed sequences are dropped byte by byte.
void decodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    DecodeUtf8(text, out);
}

} // namespace

Label* Label::create() {
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment alignment, int maxLineWidth, const Vec2&) {
    auto* label = new Label();
    if (!label->init() || !label->setBMFontFilePath(fntFile)) {
        delete label;
        return nullptr;
    }
    label->m_alignment = alignment;
    // Zero or a negative width turns wrapping off.
    label->m_fWidth = static_cast<float>(std::max(0, maxLineWidth));
    label->setString(text);
    // Needed for empty text: setString then returns early, and the layout made when the font was
    // set did not know the width yet.
    label->updateLayout();
    label->autorelease();
    return label;
}

Label::~Label() {
    if (m_pFont != nullptr)
        m_pFont->release();
}

bool Label::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// On failure the label keeps its previous font and file name.
bool Label::setBMFontFilePath(const std::string& fntFile) {
    BitmapFont* font = BitmapFont::getOrLoad(fntFile);
    if (font == nullptr)
        return false;
    m_fontFile = fntFile;
    setBitmapFont(font);
    return true;
}

void Label::setBitmapFont(BitmapFont* font) {
    if (font == m_pFont)
        return;
    // The old layout may point into the font released here, so it must be rebuilt before the next
    // draw.
    setRetained(m_pFont, font);
    updateLayout();
}

void Label::setString(const std::string& text) {
    // HUD labels are set every frame; unchanged text costs a comparison only.
    if (text == m_text)
        return;
    m_text = text;
    updateLayout();
}

void Label::setAlignment(TextHAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        updateLayout();
    }
}

void Label::setWidth(float width) {
    width = std::max(0.0f, width);
    if (width != m_fWidth) {
        m_fWidth = width;
        updateLayout();
    }
}

// The index counts placed glyphs, not characters: spaces, line breaks and characters the font
// lacks have no entry when nothing is drawn for them.
Rect Label::getGlyphRect(size_t index) const {
    return index < m_glyphs.size() ? m_glyphs[index].rect : Rect::ZERO;
}

void Label::updateLayout() {
    m_glyphs.clear();
    m_iLineCount = 0;
    if (m_pFont == nullptr) {
        setContentSize(Size::ZERO);
        return;
    }
    decodeUtf8(m_text, m_codepoints);
    const BitmapFont& font = *m_pFont;
    // Font metrics are in texels of its pages; the layout is in points.
    Texture2D* page0 = font.getPageTexture(0);
    // With a content scale of 2, px is 0.5 and a line height of 40 texels becomes 20 points. The
    // scale of page 0 serves for the glyphs of all pages.
    const float px = page0 != nullptr ? 1.0f / page0->getContentScale() : 1.0f;
    // Kerning is skipped at the start of a line, where the previous character stands on another
    // line. A missing glyph advances by 0. Pass 2 has to move its pen by the same rules, or the
    // measured widths no longer fit.
    auto advance = [&](size_t i, size_t lineStart) {
        const BitmapFontGlyph* g = font.getGlyph(m_codepoints[i]);
        float a = g != nullptr ? g->xAdvance : 0.0f;
        if (i > lineStart)
            a += font.getKerning(m_codepoints[i - 1], m_codepoints[i]);
        return a * px;
    };

    // Pass 1: break into lines [begin, end), each measured without trailing spaces.
    std::vector<LineSpan>& lines = m_lines;
    lines.clear();
    size_t n = m_codepoints.size();
    size_t i = 0;
    // Empty text gives no lines and a height of 0, whereas text ending in a newline gets a last,
    // empty line.
    while (n > 0) {
        size_t start = i;
        size_t end = n;
        size_t next = n;
        size_t lastSpace = SIZE_MAX;
        bool done = false;
        bool wrapped = false;
        bool visible = false;
        float pen = 0.0f;
        for (size_t k = start;; ++k) {
            if (k == n) {
                done = true;
                break;
            }
            uint32_t c = m_codepoints[k];
            if (c == '\n') {
                end = k;
                next = k + 1;
                break;
            }
            float a = advance(k, start);
            // With 10 points per character and a width of 50, "abc def" overflows at 'e', so the
            // line ends at the space and the next starts at 'd'. Spaces do not trigger a wrap, and
            // `visible` lets a line take its first glyph even when that is too wide, so the loop
            // moves forward.
            if (c != ' ' && m_fWidth > 0.0f && visible && pen + a > m_fWidth) {
                // Break at the last space; a word wider than the line breaks where it is.
                end = lastSpace != SIZE_MAX ? lastSpace : k;
                next = lastSpace != SIZE_MAX ? lastSpace + 1 : k;
                wrapped = true;
                break;
            }
            if (c == ' ')
                lastSpace = k;
            else
                visible = true;
            pen += a;
        }
        // Measured again because the pen above may have run past the break. The width is the pen
        // after the last character that is not a space.
        float width = 0.0f;
        float p = 0.0f;
        for (size_t k = start; k < end; ++k) {
            p += advance(k, start);
            if (m_codepoints[k] != ' ')
                width = p;
        }
        lines.push_back({start, end, width});
        if (done)
            break;
        i = next;
        if (wrapped) {
            // The spaces at a wrap belong to no line.
            while (i < n && m_codepoints[i] == ' ')
                ++i;
            if (i == n)
                break;
        }
    }

    float widest = 0.0f;
    for (const LineSpan& l : lines)
        widest = std::max(widest, l.width);
    float boxWidth = m_fWidth > 0.0f ? m_fWidth : widest;
    float lineHeight = font.getLineHeight() * px;
    float height = lineHeight * static_cast<float>(lines.size());
    m_iLineCount = static_cast<int>(lines.size());

    // Pass 2: place glyphs, y up from the bottom of the box.
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& l = lines[li];
        // In a box 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and right.
        float x = m_alignment == TextHAlignment::LEFT     ? 0.0f
                  : m_alignment == TextHAlignment::CENTER ? (boxWidth - l.width) * 0.5f
                                                          : boxWidth - l.width;
        // The first line has the highest top: three lines of 20 start at 60, 40 and 20.
        float top = height - lineHeight * static_cast<float>(li);
        float pen = 0.0f;
        for (size_t k = l.begin; k < l.end; ++k) {
            pen += k > l.begin ? font.getKerning(m_codepoints[k - 1], m_codepoints[k]) * px : 0.0f;
            const BitmapFontGlyph* g = font.getGlyph(m_codepoints[k]);
            if (g == nullptr)
                continue;
            // A glyph without area, as a space usually is, only moves the pen. yOffset runs down
            // from the top: with px = 1, top 60, yOffset 4 and height 10, the rectangle's lower
            // edge is at 46.
            if (g->rect.size.width > 0.0f && g->rect.size.height > 0.0f)
                m_glyphs.push_back({g, Rect(x + (pen + g->xOffset * px),
                                            top - (g->yOffset + g->rect.size.height) * px,
                                            g->rect.size.width * px, g->rect.size.height * px)});
            pen += g->xAdvance * px;
        }
    }
    setContentSize(Size(boxWidth, height));
}

void Label::draw(Renderer& renderer, const AffineTransform& world, const Color4B& color) {
    if (m_pFont == nullptr)
        return;
    Quad quad;
    quad.color = color;
    for (const PlacedGlyph& placed : m_glyphs) {
        Texture2D* page = m_pFont->getPageTexture(placed.glyph->page);
        if (page == nullptr)
            continue;
        float tw = static_cast<float>(page->getPixelsWide());
        float th = static_cast<float>(page->getPixelsHigh());
        const Rect& src = placed.glyph->rect;
        // The divisor is the real image size, not the one in the .fnt; the clamp keeps the
        // coordinates within the texture when the image is smaller than the font declares.
        float u0 = std::min(src.origin.x / tw, 1.0f);
        float u1 = std::min((src.origin.x + src.size.width) / tw, 1.0f);
        float v0 = std::min(src.origin.y / th, 1.0f);
        float v1 = std::min((src.origin.y + src.size.height) / th, 1.0f);
        const Rect& r = placed.rect;
        quad.pos[0] = world.apply(Vec2(r.getMinX(), r.getMinY()));
        quad.pos[1] = world.apply(Vec2(r.getMaxX(), r.getMinY()));
        quad.pos[2] = world.apply(Vec2(r.getMinX(), r.getMaxY()));
        quad.pos[3] = world.apply(Vec2(r.getMaxX(), r.getMaxY()));
        // The lower corners take v1, because image rows run downwards while layout y runs upwards.
        quad.uv[0] = Vec2(u0, v1);
        quad.uv[1] = Vec2(u1, v1);
        quad.uv[2] = Vec2(u0, v0);
        quad.uv[3] = Vec2(u1, v0);
        renderer.drawQuad(page, m_blend, quad);
    }
}
