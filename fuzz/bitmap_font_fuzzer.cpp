// Bitmap fonts (.fnt text) from outside: parse, then lay out a text with the font, wrapped at
// a width taken from the input.
#include "engine/base/ref.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/label.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BitmapFont* font = BitmapFont::create();
    std::string error;
    if (BitmapFont::parse(data, size, *font, error)) {
        Label* label = Label::create();
        label->setBitmapFont(font);
        label->setWidth(size > 0 ? static_cast<float>(data[0]) * 4.0f : 0.0f);
        label->setString("The quick brown fox\njumps over AVA 1234567890 \xc3\xa9\xe2\x82\xac!");
        label->setAlignment(TextHAlignment::RIGHT);
        (void)label->getContentSize();
    } else if (error.empty()) {
        std::abort(); // a refusal must say why
    }
    AutoreleasePool::getInstance()->clear();
    return 0;
}
