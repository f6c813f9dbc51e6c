// Font files by language, score and time texts, the helpers that read and name settings lines
// and the key test for typed names.
#include "app/game_manager_base.h"

#include "engine/core/event_keyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Only languages with font files of their own are listed; every other number falls to the default
// font in both lookups below.
enum { kChinese = 1, kRussian = 7, kKorean = 8, kJapanese = 9 };

} // namespace

const char* GameManagerBase::GetFontNameForLanguage(int language) {
    switch (language) {
    case kChinese:
        return "font_cn.fnt";
    case kJapanese:
        return "font_jp.fnt";
    case kKorean:
        return "font_kr.fnt";
    case kRussian:
        return "font_ru.fnt";
    default:
        return "font.fnt";
    }
}

// Covers the same languages as GetFontNameForLanguage. A language added to just one of the two
// switches would get the default font from the other.
const char* GameManagerBase::GetFontNameForLanguageNoOutline(int language) {
    switch (language) {
    case kChinese:
        return "font_nooutline_cn.fnt";
    case kJapanese:
        return "font_nooutline_jp.fnt";
    case kKorean:
        return "font_nooutline_kr.fnt";
    case kRussian:
        return "font_nooutline_ru.fnt";
    default:
        return "font_nooutline.fnt";
    }
}

const char* GameManagerBase::GetFontNameForCurrentLanguage() const {
    return GetFontNameForLanguage(m_iCurrentLanguage);
}

const char* GameManagerBase::GetFontNameForCurrentLanguageNoOutline() const {
    return GetFontNameForLanguageNoOutline(m_iCurrentLanguage);
}

namespace {

// Writes `text` into `buffer` of `size` bytes, cut to fit and always terminated.
void CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return;
    }
    // The zero fill supplies the terminator, because at most size - 1 bytes are copied over it. It
    // writes all size bytes, so size must not exceed the real buffer.
    std::memset(buffer, 0, static_cast<size_t>(size));
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
}

// Formats may use fewer than three ints, as snprintf ignores surplus arguments. Results longer
// than 63 characters are cut.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

} // namespace

void GameManagerBase::FormatScoreText(int value, char* buffer, int size) {
    std::string digits = std::to_string(value < 0 ? 0 : value);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A dot goes in wherever the digits left are a multiple of three: 1234567 has six left at
        // i = 1 and three at i = 4, giving 1.234.567. The i > 0 test keeps 123 from starting with
        // a dot.
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(digits[i]);
    }
    CopyOut(out, buffer, size);
}

// padMinutes matters only for compact text above one minute and up to one hour: 125000 ms gives
// 02:05 with it and 2:05 without.
void GameManagerBase::FormatTimeText(int ms, char* buffer, int size, bool compact,
                                     bool padMinutes) {
    const int totalSeconds = ms / 1000;
    std::string out;
    if (ms <= 60000) {
        if (!compact) {
            out = Format("%i seconds", totalSeconds);
        } else {
            // The zero is part of the format, so the choice must switch at ten seconds: 9999 ms
            // gives 00:09 and 10000 ms gives 00:10.
            out = Format(ms > 9999 ? "00:%i" : "00:0%i", totalSeconds);
        }
    } else if (ms <= 3600000) {
        const int m = totalSeconds / 60;
        const int s = totalSeconds % 60;
        if (!compact) {
            out = Format("%im, %is", m, s);
        } else if (padMinutes) {
            out = Format("%02i:%02i", m, s);
        } else {
            out = Format(s > 9 ? "%i:%i" : "%i:0%i", m, s);
        }
    } else {
        const int h = totalSeconds / 3600;
        const int m = (totalSeconds / 60) % 60;
        const int s = totalSeconds % 60;
        // 3725000 ms is 3725 seconds, so the text is 1:02:05 or 1h, 2m, 5s.
        out = compact ? Format("%i:%02i:%02i", h, m, s) : Format("%ih, %im, %is", h, m, s);
    }
    CopyOut(out, buffer, size);
}

bool GameManagerBase::LoadStringLine(FILE* file, std::string& line) {
    line.clear();
    // Kept as an int so that EOF stays distinct from every byte value.
    int c = std::fgetc(file);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\0' && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    // An empty line also returns true; false means that nothing was left to read. Carriage return
    // and newline each end a line, so a pair of them yields an extra empty line.
    return true;
}

void GameManagerBase::ExtractVarAndVal(const std::string& line, std::string& var,
                                       std::string& val) {
    const size_t eq = line.find('=');
    // Without an equals sign var and val keep what they held, so a caller reusing them sees the
    // previous line's values.
    if (eq == std::string::npos) {
        return;
    }
    var = line.substr(0, eq);
    // Only the first equals sign splits: a=b=c gives a and b=c. Spaces are kept.
    val = line.substr(eq + 1);
}

namespace {

// The width must match the name: from Level12 one digit reads 2 and two read 12, while x7 read
// with two gives 0 because atoi stops at the letter.
void ExtractTail(const std::string& text, size_t digits, int& index) {
    const std::string tail = text.size() > digits ? text.substr(text.size() - digits) : text;
    index = std::atoi(tail.c_str());
}

} // namespace

void GameManagerBase::ExtractVarIndex(const std::string& text, int& index) {
    ExtractTail(text, 1, index);
}
void GameManagerBase::ExtractVarIndex2Digit(const std::string& text, int& index) {
    ExtractTail(text, 2, index);
}
void GameManagerBase::ExtractVarIndex3Digit(const std::string& text, int& index) {
    ExtractTail(text, 3, index);
}

std::string GameManagerBase::MakeVarAppendIndex(const std::string& prefix, int i) {
    return prefix + Format("%i", i);
}
// The padding lets ExtractVarIndex2Digit read the index back: 7 becomes 07. The width is a
// minimum, so this holds for 0 to 99 only.
std::string GameManagerBase::MakeVarAppendIndex2Digit(const std::string& prefix, int i) {
    return prefix + Format("%02i", i);
}
std::string GameManagerBase::MakeVarAppendIndex3Digit(const std::string& prefix, int i) {
    return prefix + Format("%03i", i);
}

bool GameManagerBase::IsAlphanumericKeyCode(int keyCode) {
    using Key = EventKeyboard::KeyCode;
    // Both ends count, and each range relies on its key codes being consecutive in the enum.
    const auto in = [keyCode](Key first, Key last) {
        return keyCode >= static_cast<int>(first) && keyCode <= static_cast<int>(last);
    };
    return in(Key::KEY_0, Key::KEY_9) || in(Key::KEY_CAPITAL_A, Key::KEY_CAPITAL_Z) ||
           in(Key::KEY_A, Key::KEY_Z);
}
