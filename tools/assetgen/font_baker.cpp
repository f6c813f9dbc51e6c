/*
 * Bakes one bitmap font: it collects the code points for a language, renders each glyph with
 * FreeType, packs the glyph images into a page and writes that page with a text description.
 * Glyphs come from the Latin face first and from a regional CJK face when the Latin one lacks
 * them. Bake keeps a metrics record for each image it hands to the packer, and joins the two lists
 * by index when it writes the character lines. Both output files are written at the end, after
 * rendering and packing have succeeded.
 */
#include "tools/assetgen/font_baker.h"

#include "app/resource_table.h"
#include "common/utf8.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/charsets.h"
#include "tools/assetgen/sheet_packer.h"
#include "tools/assetgen/text_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Owns the FreeType objects of one bake, so each early return in Bake closes them. Faces go before
// the library they belong to.
struct Faces {
    FT_Library m_library = nullptr;
    FT_Face m_latin = nullptr;
    FT_Face m_cjk = nullptr;
    ~Faces() {
        if (m_cjk)
            FT_Done_Face(m_cjk);
        if (m_latin)
            FT_Done_Face(m_latin);
        if (m_library)
            FT_Done_FreeType(m_library);
    }
};

// The collection holds one face per region; pick it by its family name.
FT_Face OpenCjkFace(FT_Library library, const std::string& language) {
    const char* wanted = language == "kr" ? "KR" : language == "jp" ? "JP" : "SC";
    FT_Face probe = nullptr;
    // Index -1 opens the file only to learn how many faces it holds.
    if (FT_New_Face(library, ZORBLET_FONT_CJK, -1, &probe) != 0)
        return nullptr;
    long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, ZORBLET_FONT_CJK, i, &face) != 0)
            continue;
        std::string family = face->family_name ? face->family_name : "";
        // The region is the last two letters of the family name. The matching face goes to the
        // caller, who must close it; the others are closed here.
        if (family.size() >= 2 && family.compare(family.size() - 2, 2, wanted) == 0)
            return face;
        FT_Done_Face(face);
    }
    return nullptr;
}

// Coverage, one byte per pixel, with rows packed tightly. m_iLeft runs right from the pen
// position, and m_iTop runs up from the baseline to the top row.
struct GlyphBitmap {
    int m_iLeft = 0, m_iTop = 0, m_iWidth = 0, m_iHeight = 0;
    std::vector<uint8_t> m_alpha;
};

// Renders the plain glyph when stroker is null, otherwise the glyph grown by the stroker's radius.
// The face's glyph slot stays loaded afterwards, and Bake reads the advance from it.
bool Render(FT_Face face, FT_UInt index, FT_Stroker stroker, GlyphBitmap& out) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return false;
    // Selects the outer border, whose shape also covers the glyph's interior. The final 1 lets the
    // call replace the glyph; on failure it is still ours to free.
    if (stroker && FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    out.m_iLeft = bg->left;
    out.m_iTop = bg->top;
    out.m_iWidth = static_cast<int>(bg->bitmap.width);
    out.m_iHeight = static_cast<int>(bg->bitmap.rows);
    out.m_alpha.resize(static_cast<size_t>(out.m_iWidth) * out.m_iHeight);
    // Rows are addressed through the bitmap's pitch, which may be wider than the visible row.
    for (int y = 0; y < out.m_iHeight; ++y)
        std::memcpy(&out.m_alpha[static_cast<size_t>(y) * out.m_iWidth],
                    bg->bitmap.buffer + static_cast<ptrdiff_t>(y) * bg->bitmap.pitch, out.m_iWidth);
    FT_Done_Glyph(glyph);
    return true;
}

} // namespace

// The global function needs its :: prefix, since this member hides it and would call itself.
std::u32string FontBaker::DecodeUtf8(const std::string& text) {
    std::u32string out;
    ::DecodeUtf8(text, out);
    return out;
}

// Every set holds printable ASCII and all the game's own texts, so a text can be shown whatever
// language the font is for. An unknown language gets nothing beyond that.
std::u32string FontBaker::Charset(const std::string& language) {
    std::u32string set;
    for (char32_t c = 32; c < 127; ++c)
        set += c;
    for (const char* text : ResourceTable::GameTexts())
        set += DecodeUtf8(text);
    if (language.empty())
        set += DecodeUtf8(charsets::kLatinExtra);
    else if (language == "ru")
        set += DecodeUtf8(charsets::kCyrillic);
    else if (language == "kr")
        set += DecodeUtf8(charsets::kHangul);
    else if (language == "jp")
        set += DecodeUtf8(std::string(charsets::kKana) + charsets::kKanji);
    else if (language == "cn")
        set += DecodeUtf8(charsets::kHanzi);
    // unique drops only neighbouring repeats, so the sort has to come first. It also puts the
    // characters in ascending order in the output.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

bool FontBaker::Bake(const FontSpec& spec, double scale, const std::string& outDir) {
    Faces faces;
    if (FT_Init_FreeType(&faces.m_library) != 0)
        return false;
    if (FT_New_Face(faces.m_library, ZORBLET_FONT_LATIN, 0, &faces.m_latin) != 0) {
        std::fprintf(stderr, "assetgen: cannot open font %s\n", ZORBLET_FONT_LATIN);
        return false;
    }
    std::string language = spec.m_pLanguage;
    if (language == "kr" || language == "jp" || language == "cn") {
        faces.m_cjk = OpenCjkFace(faces.m_library, language);
        if (!faces.m_cjk) {
            std::fprintf(stderr, "assetgen: no CJK face for %s in %s\n", language.c_str(),
                         ZORBLET_FONT_CJK);
            return false;
        }
    }
    // At scale 2 the em is 72 pixels. A width of 0 in the calls below means the same as the
    // height.
    const int em = static_cast<int>(std::lround(kEmPoints * scale));
    FT_Set_Pixel_Sizes(faces.m_latin, 0, em);
    if (faces.m_cjk)
        FT_Set_Pixel_Sizes(faces.m_cjk, 0, em);

    FT_Stroker stroker = nullptr;
    // Rounded to whole pixels: 2.5 points give 5 at scale 2, and 3 at scale 1. FreeType takes the
    // radius in 1/64 pixel, hence the factor 64 below.
    const int outline = spec.m_bOutline ? static_cast<int>(std::lround(kOutlinePoints * scale)) : 0;
    if (outline > 0) {
        FT_Stroker_New(faces.m_library, &stroker);
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
    }

    const int ascender =
        static_cast<int>(std::lround(faces.m_latin->size->metrics.ascender / 64.0));
    const int lineHeight =
        static_cast<int>(std::lround(faces.m_latin->size->metrics.height / 64.0));
    // The border rises above the tallest glyph by the outline width, so the baseline moves down by
    // the same amount.
    const int base = ascender + outline;

    // What the character and kerning lines need after packing. m_index is only meaningful together
    // with the m_face it was looked up in.
    struct Char {
        char32_t m_cp;
        FT_Face m_face;
        FT_UInt m_index;
        int m_iLeft, m_iTop, m_iAdvance;
        bool m_bEmpty;
    };
    std::vector<Char> chars;
    SheetPacker packer;
    const Rgb ink = Canvas::kInk;
    const uint32_t inkR = static_cast<uint32_t>(ink.r * 255),
                   inkG = static_cast<uint32_t>(ink.g * 255),
                   inkB = static_cast<uint32_t>(ink.b * 255);
    for (char32_t cp : Charset(language)) {
        FT_Face face = faces.m_latin;
        FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0 && faces.m_cjk) {
            face = faces.m_cjk;
            index = FT_Get_Char_Index(face, cp);
        }
        // Index 0 means that the face has no such glyph. The character is reported and left out,
        // and the bake goes on.
        if (index == 0) {
            std::fprintf(stderr, "assetgen: %s has no glyph for U+%04X\n", spec.m_pName,
                         static_cast<unsigned>(cp));
            continue;
        }
        GlyphBitmap fill, border;
        if (!Render(face, index, nullptr, fill) ||
            (stroker && !Render(face, index, stroker, border)))
            return false;
        // The advance is in 1/64 pixel. The slot still holds this glyph from the last Render call,
        // so this must stay before the next one.
        int advance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0)) + outline;
        const GlyphBitmap& box = stroker ? border : fill;
        Char ch{cp, face, index, box.m_iLeft, box.m_iTop, advance, box.m_iWidth == 0};
        Image img;
        // A space renders to an empty bitmap. It still gets one transparent pixel, so chars and
        // the packed frames keep equal counts; m_bEmpty later writes its size as zero.
        img.m_iWidth = std::max(1, box.m_iWidth);
        img.m_iHeight = std::max(1, box.m_iHeight);
        img.m_pixels.assign(static_cast<size_t>(img.m_iWidth) * img.m_iHeight, 0u);
        for (int y = 0; y < box.m_iHeight; ++y)
            for (int x = 0; x < box.m_iWidth; ++x) {
                uint32_t ob = stroker ? box.m_alpha[static_cast<size_t>(y) * box.m_iWidth + x] : 0;
                // Maps a border pixel to the fill bitmap through their bearings. With border left
                // -3 and top 45, and fill left 2 and top 40, pixel (5, 5) of the border is pixel
                // (0, 0) of the fill.
                int fx = x + box.m_iLeft - fill.m_iLeft, fy = y - box.m_iTop + fill.m_iTop;
                uint32_t fa = 0;
                if (fx >= 0 && fy >= 0 && fx < fill.m_iWidth && fy < fill.m_iHeight)
                    fa = fill.m_alpha[static_cast<size_t>(fy) * fill.m_iWidth + fx];
                // White fill over the ink border, premultiplied.
                uint32_t a = fa + ob * (255 - fa) / 255;
                // Ink shows only where the fill leaves room. With ink red 40, full border and no
                // fill give 40; half border, 128, gives 20. Division by 255 * 255 removes both
                // coverage factors.
                uint32_t r = fa + inkR * ob * (255 - fa) / (255 * 255);
                uint32_t g = fa + inkG * ob * (255 - fa) / (255 * 255);
                uint32_t b = fa + inkB * ob * (255 - fa) / (255 * 255);
                img.m_pixels[static_cast<size_t>(y) * img.m_iWidth + x] =
                    (a << 24) | (r << 16) | (g << 8) | b;
            }
        packer.Add(std::to_string(static_cast<uint32_t>(cp)), std::move(img));
        chars.push_back(ch);
    }
    if (stroker)
        FT_Stroker_Done(stroker);
    if (!packer.Pack(spec.m_pName, 4096))
        return false;

    const Image& page = packer.Atlas();
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line,
                  "info face=\"%s\" size=%d bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 "
                  "smooth=1 aa=1 padding=0,0,0,0 spacing=2,2 outline=%d\n",
                  faces.m_latin->family_name, em, outline);
    out += line;
    std::snprintf(line, sizeof line,
                  "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 "
                  "redChnl=0 greenChnl=0 blueChnl=0\n",
                  lineHeight + 2 * outline, base, page.m_iWidth, page.m_iHeight);
    out += line;
    std::snprintf(line, sizeof line, "page id=0 file=\"%s\"\n", spec.m_pPage);
    out += line;
    std::snprintf(line, sizeof line, "chars count=%zu\n", chars.size());
    out += line;
    // Frame i must describe character i, so this relies on the packer returning frames in the
    // order they were added.
    const auto& packed = packer.Frames();
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& ch = chars[i];
        const PackedFrame& f = packed[i];
        int w = ch.m_bEmpty ? 0 : f.m_iWidth, h = ch.m_bEmpty ? 0 : f.m_iHeight;
        // Adding the outline cancels the border's extra reach to the left, so the text does not
        // shift. The trim offset accounts for transparent columns cut off by packing.
        int xoffset = ch.m_bEmpty ? 0 : ch.m_iLeft + f.m_iTrimX + outline;
        // Turns a height above the baseline into a distance below the line top: base 65 and top 45
        // give 20, plus any trimmed rows.
        int yoffset = ch.m_bEmpty ? 0 : base - ch.m_iTop + f.m_iTrimY;
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                      "page=0 chnl=15\n",
                      static_cast<unsigned>(ch.m_cp), f.m_iX, f.m_iY, w, h, xoffset, yoffset,
                      ch.m_iAdvance);
        out += line;
    }
    // Kerning between the glyphs of the Latin face (the CJK faces set their glyphs on a grid).
    std::vector<std::string> kerns;
    // Tests each ordered pair, since the kerning of AV differs from that of VA. The lines are
    // gathered first because their count has to precede them.
    if (FT_HAS_KERNING(faces.m_latin)) {
        for (const Char& a : chars)
            for (const Char& b : chars) {
                if (a.m_face != faces.m_latin || b.m_face != faces.m_latin)
                    continue;
                FT_Vector k;
                if (FT_Get_Kerning(faces.m_latin, a.m_index, b.m_index, FT_KERNING_UNFITTED, &k) !=
                    0)
                    continue;
                // Unfitted values keep their fractions, so rounding happens here: -96/64 = -1.5
                // becomes -2, while -20/64 becomes 0 and is dropped.
                int amount = static_cast<int>(std::lround(k.x / 64.0));
                if (amount == 0)
                    continue;
                std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n",
                              static_cast<unsigned>(a.m_cp), static_cast<unsigned>(b.m_cp), amount);
                kerns.push_back(line);
            }
    }
    std::snprintf(line, sizeof line, "kernings count=%zu\n", kerns.size());
    out += line;
    for (const std::string& k : kerns)
        out += k;
    // The description is written only if the page was.
    return WritePng(page, outDir + "/" + spec.m_pPage) &&
           WriteTextFile(outDir + "/" + spec.m_pName, out);
}
