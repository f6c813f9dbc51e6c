#pragma once

#include <string>

struct FontSpec;

// Renders a bitmap font with FreeType: white glyphs (with an ink outline for the outlined
// variants), packed into one PNG page, described in the text .fnt format with the kerning
// pairs of the font.
class FontBaker {
public:
    static bool Bake(const FontSpec& spec, double scale, const std::string& outDir);
    // The code points a font of this language holds.
    static std::u32string Charset(const std::string& language);
    static std::u32string DecodeUtf8(const std::string& text);

    static constexpr double kEmPoints = 36.0;     // em size in points
    static constexpr double kOutlinePoints = 2.5; // outline width in points
};
