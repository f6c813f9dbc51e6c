#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads the UTF-8 sequence that starts at `text[i]`: its code point in `cp` and its length in
// bytes, or 0 when no well-formed sequence starts there (a stray or missing continuation byte,
// a truncated, overlong or surrogate encoding, or a value beyond U+10FFFF). Callers decide what a
// bad byte becomes and step over it one byte at a time.
inline size_t DecodeUtf8At(std::string_view text, size_t i, char32_t& cp) {
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const uint32_t c = s[i];
    const size_t len = c < 0x80         ? 1
                       : (c >> 5) == 6  ? 2
                       : (c >> 4) == 14 ? 3
                       : (c >> 3) == 30 ? 4
                                        : 0;
    if (len == 0 || i + len > n)
        return 0;
    uint32_t value = len == 1 ? c : c & (0xFFu >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (s[i + k] & 0x3F);
    }
    if (value < kMinimum[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return len;
}

// The code points of UTF-8 `text`, bad bytes left out.
template <typename Out> void DecodeUtf8(std::string_view text, Out& out) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8At(text, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        out.push_back(static_cast<typename Out::value_type>(cp));
        i += len;
    }
}
