/*
 * Parses the text notation of the level catalogue and either checks it or turns it into
 * LevelBuilder calls. A level is found by its label at the start of a line, LevelSpan cuts out its
 * text up to the next label, and LevelReader walks that span with a cursor. BuildLevel runs the
 * reader twice over the span, first without a builder and then with one, so a malformed level
 * leaves the builder untouched. CheckCatalogue uses only the checking run and adds the rules that
 * span levels. The text must end with a null.
 */
#include "game/play/level_notation.h"

#include "common/units.h"
#include "game/play/level_builder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Keeps a value within 999999, so the sum in Number cannot overflow an int. Leading zeros count as
// digits too.
constexpr int kMaxDigits = 6;

// The text of one level: from just after its label to the next label or the end.
struct Span {
    // Both pointers lead into the catalogue text, so a span lives only as long as that text; end
    // is one past the last character.
    const char* begin = nullptr;
    const char* end = nullptr;
    int line = 0; // line of begin
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "W-LL:" at the start of a line.
bool ReadLabel(const char* p, int* world, int* level) {
    // The tests stop at the first mismatch, so a short line or the terminating null ends the check
    // before anything behind it is read. "2-05:" gives world 2 and level 5, while "2-5:" is no
    // label. Ranges are left to the callers.
    if (!IsDigit(p[0]) || p[1] != '-' || !IsDigit(p[2]) || !IsDigit(p[3]) || p[4] != ':')
        return false;
    *world = p[0] - '0';
    *level = (p[2] - '0') * 10 + (p[3] - '0');
    return true;
}
constexpr int kLabelLength = 5;

const char* EndOfLine(const char* p) {
    while (*p && *p != '\n')
        ++p;
    return p;
}
const char* NextLine(const char* p) {
    p = EndOfLine(p);
    // At the end of the text this stays on the null, which is what stops the loops that step by
    // lines.
    return *p ? p + 1 : p;
}

void SetError(LevelNotation::Error* error, int line, const char* format, ...) {
    if (!error)
        return;
    error->line = line;
    va_list args;
    va_start(args, format);
    // A message longer than the array is cut and still ends with a null.
    std::vsnprintf(error->what, sizeof error->what, format, args);
    va_end(args);
}

// Reads one level's statements; with a builder it also builds them, without one it only checks.
class LevelReader {
public:
    LevelReader(int world, int level, const Span& span, LevelBuilder* builder,
                LevelNotation::Error* error)
        : m_iWorld(world), m_iLevel(level), m_pCursor(span.begin), m_pEnd(span.end),
          m_iLine(span.line), m_pBuilder(builder), m_pError(error) {}

    // Consumes blanks, line ends, comments and empty statements itself, so Statement starts on the
    // first character of a word.
    bool Read() {
        while (true) {
            SkipBlanks();
            if (m_pCursor == m_pEnd)
                break;
            const char c = *m_pCursor;
            if (c == '#') {
                // Stops on the line end without passing it, so the next turn of the loop counts
                // the line.
                while (m_pCursor != m_pEnd && *m_pCursor != '\n')
                    ++m_pCursor;
            } else if (c == '\n') {
                ++m_pCursor;
                ++m_iLine;
            } else if (c == ';') {
                ++m_pCursor;
            } else {
                if (!Statement())
                    return false;
                SkipBlanks();
                // Catches leftovers: in "S 3 4" the star takes the 3 and the 4 is refused here.
                if (m_pCursor != m_pEnd && !IsStatementEnd(*m_pCursor))
                    return Fail("unexpected \"%c\" after a statement", *m_pCursor);
            }
        }
        if (m_iLength < 0)
            return Fail("no length");
        return true;
    }

private:
    static bool IsStatementEnd(char c) { return c == ';' || c == '\n' || c == '#'; }

    // Puts the level in front of the message, as in "level 1-07: no length". The answer is false
    // on every path, so callers can return it directly.
    bool Fail(const char* format, ...) {
        if (!m_pError)
            return false;
        char what[sizeof m_pError->what];
        va_list args;
        va_start(args, format);
        std::vsnprintf(what, sizeof what, format, args);
        va_end(args);
        SetError(m_pError, m_iLine, "level %d-%02d: %s", m_iWorld, m_iLevel, what);
        return false;
    }

    void SkipBlanks() {
        while (m_pCursor != m_pEnd &&
               (*m_pCursor == ' ' || *m_pCursor == '\t' || *m_pCursor == '\r'))
            ++m_pCursor;
    }

    // A minus must stand directly before its digits. On failure *out keeps its old value.
    bool Number(int* out) {
        SkipBlanks();
        bool negative = false;
        if (m_pCursor != m_pEnd && *m_pCursor == '-') {
            negative = true;
            ++m_pCursor;
        }
        int digits = 0, value = 0;
        while (m_pCursor != m_pEnd && IsDigit(*m_pCursor)) {
            if (++digits > kMaxDigits)
                return Fail("number with more than %d digits", kMaxDigits);
            value = value * 10 + (*m_pCursor++ - '0');
        }
        if (digits == 0)
            return Fail("a number expected");
        *out = negative ? -value : value;
        return true;
    }

    // `count` numbers separated by commas.
    bool Numbers(const char* word, const char* shape, int count, int* out) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                SkipBlanks();
                if (m_pCursor == m_pEnd || *m_pCursor != ',')
                    return Fail("\"%s\" takes %d numbers: %s %s", word, count, word, shape);
                ++m_pCursor;
            }
            if (!Number(&out[i]))
                return false;
        }
        SkipBlanks();
        // A comma here means too many numbers, and this message names the expected shape, which
        // the general one in Read could not.
        if (m_pCursor != m_pEnd && *m_pCursor == ',')
            return Fail("\"%s\" takes %d numbers: %s %s", word, count, word, shape);
        return true;
    }

    bool OnGround(const char* word, int block) {
        // Blocks count from 0, so a ground of length 40 accepts 0 to 39.
        if (block < 0 || block >= m_iLength)
            return Fail("%s at block %d lies outside the ground (length %d)", word, block,
                        m_iLength);
        return true;
    }

    bool Statement() {
        // The word runs up to a blank or a statement end, so "S12" is one unknown name: a
        // placement needs a blank before its numbers.
        const char* word = m_pCursor;
        while (m_pCursor != m_pEnd && *m_pCursor != ' ' && *m_pCursor != '\t' &&
               !IsStatementEnd(*m_pCursor))
            ++m_pCursor;
        const size_t size = static_cast<size_t>(m_pCursor - word);
        char name[8] = {};
        // At most 7 characters pass, which leaves the zeroed last byte of name as its terminator.
        if (size >= sizeof name)
            return Fail("unknown statement \"%.*s\"", static_cast<int>(size), word);
        std::memcpy(name, word, size);

        if (std::strcmp(name, "length") == 0)
            return Length();
        // Holes and placements are checked against the length, so it has to be known first.
        if (m_iLength < 0)
            return Fail("the level must begin with its length, not \"%s\"", name);
        if (std::strcmp(name, "holes") == 0)
            return Holes();
        return Placement(name);
    }

    bool Length() {
        if (m_iLength >= 0)
            return Fail("a second length");
        int blocks = 0;
        if (!Number(&blocks))
            return false;
        if (blocks < 1)
            return Fail("length %d is not a ground", blocks);
        m_iLength = blocks;
        if (m_pBuilder)
            m_pBuilder->SetGroundLength(blocks);
        return true;
    }

    bool Holes() {
        if (m_bHoles)
            return Fail("a second list of holes");
        if (m_bPlaced)
            return Fail("the holes must come before the placements");
        m_bHoles = true;
        // Starting at -1 lets block 0 be the first hole, while a negative block already fails the
        // order check below.
        int last = -1;
        while (true) {
            int first = 0, to = 0;
            if (!Number(&first))
                return false;
            to = first;
            // Only a dash directly after the number makes a range. "3-5,8" adds holes 3, 4, 5 and
            // 8; "3-5,5" fails, because 5 does not come after the last hole.
            if (m_pCursor != m_pEnd && *m_pCursor == '-') {
                ++m_pCursor;
                if (!Number(&to))
                    return false;
                if (to < first)
                    return Fail("hole range %d-%d runs backwards", first, to);
            }
            for (int block = first; block <= to; ++block) {
                if (block <= last)
                    return Fail("hole %d does not come after hole %d", block, last);
                if (!OnGround("hole", block))
                    return false;
                if (m_pBuilder)
                    m_pBuilder->AddGroundHole(block);
                last = block;
            }
            SkipBlanks();
            if (m_pCursor == m_pEnd || *m_pCursor != ',')
                return true;
            ++m_pCursor;
        }
    }

    bool Placement(const char* name) {
        m_bPlaced = true;
        // Numbers that are not given stay 0: "S 12" is a star at height 0, "S 12^2" one at height
        // 2.
        int a[5] = {};
        if (std::strcmp(name, "S") == 0) {
            if (!Number(&a[0]))
                return false;
            SkipBlanks();
            if (m_pCursor != m_pEnd && *m_pCursor == '^') {
                ++m_pCursor;
                if (!Number(&a[1]))
                    return false;
            }
            if (!OnGround("star", a[0]))
                return false;
            if (m_pBuilder)
                m_pBuilder->CreateStar(a[0], a[1]);
            return true;
        }
        // The position in this array is the type passed to CreateSpeedChangeOfType, so the order
        // must follow the one in LevelBuilder: "D+" is type 2, down start.
        static const char* const kSpeedMarkers[] = {"U+", "U-", "D+", "D-"};
        for (int type = 0; type < 4; ++type) {
            if (std::strcmp(name, kSpeedMarkers[type]) != 0)
                continue;
            // Numbers has to run first, since a[0] holds the block only after it succeeds.
            if (!Numbers(name, "b", 1, a) || !OnGround(name, a[0]))
                return false;
            if (m_pBuilder)
                m_pBuilder->CreateSpeedChangeOfType(a[0], type);
            return true;
        }
        if (std::strcmp(name, "O") == 0) {
            if (!Numbers(name, "b,x,w,h,y", 5, a) || !OnGround(name, a[0]))
                return false;
            if (m_pBuilder)
                m_pBuilder->CreateObstacle(a[0], a[1], a[2], a[3], a[4]);
            return true;
        }
        // Both force fields take the same four numbers and differ only in the builder call.
        if (std::strcmp(name, "F") == 0 || std::strcmp(name, "X") == 0) {
            if (!Numbers(name, "b,x,w,y", 4, a) || !OnGround(name, a[0]))
                return false;
            if (m_pBuilder && name[0] == 'F')
                m_pBuilder->CreateForceField(a[0], a[1], a[2], a[3]);
            else if (m_pBuilder)
                m_pBuilder->CreateExitableForceField(a[0], a[1], a[2], a[3]);
            return true;
        }
        if (std::strcmp(name, "P") == 0) {
            if (!Numbers(name, "b,x,y", 3, a) || !OnGround(name, a[0]))
                return false;
            if (m_pBuilder)
                m_pBuilder->CreateBouncePadUp(a[0], a[1], a[2]);
            return true;
        }
        return Fail("unknown placement \"%s\"", name);
    }

    int m_iWorld;
    int m_iLevel;
    const char* m_pCursor;
    const char* m_pEnd;
    int m_iLine;
    LevelBuilder* m_pBuilder;
    LevelNotation::Error* m_pError;
    // -1 stands for no length read yet; Length stores only values from 1 up, so the sign tells the
    // two apart.
    int m_iLength = -1;
    bool m_bHoles = false;
    bool m_bPlaced = false;
};

// The span of a level's text up to the next label; `p` points at the level's label.
Span LevelSpan(const char* p, int line) {
    Span span;
    // Statements may follow the label on its own line, so the span starts right behind the colon
    // and keeps the label's line number.
    span.begin = p + kLabelLength;
    span.line = line;
    const char* q = NextLine(p);
    int w = 0, l = 0;
    // Anything shaped like a label ends the span, even if it names no level of the game; the
    // numbers read here are not used.
    while (*q && !ReadLabel(q, &w, &l))
        q = NextLine(q);
    span.end = q;
    return span;
}

} // namespace

bool LevelNotation::BuildLevel(const char* text, int world, int level, LevelBuilder* builder,
                               Error* error) {
    if (!text || !builder) {
        SetError(error, 0, "no catalogue text or no builder");
        return false;
    }
    int line = 1;
    // The first matching label decides the result, and the other levels are passed over unchecked.
    for (const char* p = text; *p; p = NextLine(p), ++line) {
        int w = 0, l = 0;
        if (!ReadLabel(p, &w, &l) || w != world || l != level)
            continue;
        const Span span = LevelSpan(p, line);
        // The checking run: it has no builder and is the one that fills in the error.
        if (!LevelReader(world, level, span, nullptr, error).Read())
            return false;
        // The same span has just passed the check, so this run needs no error to report into.
        return LevelReader(world, level, span, builder, nullptr).Read();
    }
    SetError(error, 0, "level %d-%02d is not in the catalogue", world, level);
    return false;
}

bool LevelNotation::CheckCatalogue(const char* text, Error* error) {
    if (!text) {
        SetError(error, 0, "no catalogue text");
        return false;
    }
    bool seen[kWorldCount][kLevelsPerWorld] = {};
    bool inLevel = false;
    int line = 1;
    for (const char* p = text; *p; p = NextLine(p), ++line) {
        int w = 0, l = 0;
        if (!ReadLabel(p, &w, &l)) {
            const char* q = p;
            while (*q == ' ' || *q == '\t' || *q == '\r')
                ++q;
            // After the first label, loose lines belong to some level's span and are judged by
            // LevelReader instead.
            if (!inLevel && *q && *q != '\n' && *q != '#') {
                SetError(error, line, "text before the first level: \"%.*s\"",
                         static_cast<int>(EndOfLine(q) - q), q);
                return false;
            }
            continue;
        }
        // Labels count worlds from 1 and the index from 0. This must come before seen is used:
        // "0-05:" would give index -1.
        if (!IsValidWorldIndex(w - 1) || !IsValidLevelNumber(l)) {
            SetError(error, line, "label %d-%02d names no level of the game", w, l);
            return false;
        }
        if (seen[w - 1][l - 1]) {
            SetError(error, line, "level %d-%02d is listed twice", w, l);
            return false;
        }
        seen[w - 1][l - 1] = true;
        inLevel = true;
        if (!LevelReader(w, l, LevelSpan(p, line), nullptr, error).Read())
            return false;
    }
    // A gap shows only after the whole text was scanned, and a missing level has no line to
    // report, hence 0.
    for (int w = 0; w < kWorldCount; ++w) {
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            if (!seen[w][l]) {
                SetError(error, 0, "level %d-%02d is missing", w + 1, l + 1);
                return false;
            }
        }
    }
    return true;
}
