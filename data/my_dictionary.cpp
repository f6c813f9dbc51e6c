/*
 * Reads, queries, edits and saves XML property lists held as a pugixml document. A load parses the
 * text, checks for a plist root with a dict first, and verifies that keys and values alternate;
 * the later walks rely on that pairing. m_vPath is the stack of open dicts, and its last entry is
 * the one that getters, setters and removals work on. Typed reads go through FindValue, which
 * matches both key and element name, and writes go through AddEntry, which replaces an old entry.
 * A failed load blocks saving until another load succeeds.
 */
#include "data/my_dictionary.h"

#include "engine/base/types.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <locale>
#include <sstream>

namespace {

// The dictionary's only log line: why a document could not be used. Goes to stderr until the
// dictionary is wired to the engine's log.
void PlistLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Ends the line itself, so the formats passed in carry no newline.
void PlistLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

// A fixed ASCII set, so the answer does not change with the process locale and bytes of multi-byte
// characters never count as white space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Returns the difference of the first unequal bytes, with ASCII letters lowered. Bytes compare as
// unsigned, so non-ASCII UTF-8 text orders after ASCII. A shorter string meets its terminator
// first: "ab" against "abc" gives 0 - 'c', a negative result.
int CompareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int d = static_cast<unsigned char>(Lower(*a)) - static_cast<unsigned char>(Lower(*b));
        if (d != 0 || *a == '\0')
            return d;
    }
}

// Numbers are read and written in the "C" locale whatever the process locale says, so a
// file written under a decimal comma still reads back.
locale_t CLocale() {
    // Created on the first call and kept for the life of the process.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// strtod in the "C" locale with overflow clamped to the largest double. `end` is where the
// number stopped.
double ParseDouble(const char* text, const char** end) {
    // strtod_l does not reset errno on success, so an old ERANGE would otherwise be taken for an
    // overflow of this number.
    errno = 0;
    char* stop = nullptr;
    double v = strtod_l(text, &stop, CLocale());
    // ERANGE also reports underflow, so the HUGE_VAL test picks out overflow: "1e999" becomes
    // DBL_MAX, while a literal "inf" sets no error and stays infinite.
    if (errno == ERANGE && (v == HUGE_VAL || v == -HUGE_VAL))
        v = v > 0 ? DBL_MAX : -DBL_MAX;
    if (end)
        *end = stop;
    return v;
}

// Converting a finite double outside the float range is undefined, so it is clamped first: 1e300
// becomes FLT_MAX. Infinities pass through, and so does NaN, which fails both comparisons.
float ToFloat(double v) {
    if (v > FLT_MAX && v != HUGE_VAL)
        return FLT_MAX;
    if (v < -FLT_MAX && v != -HUGE_VAL)
        return -FLT_MAX;
    return static_cast<float>(v);
}

float ParseFloat(const char* text) {
    return ToFloat(ParseDouble(text, nullptr));
}

// Base-10 strtol semantics clamped to int: leading white space, a sign, then digits.
int ParseInt(const char* text) {
    // strtol saturates at the limits of long and the tests below narrow that to int, so
    // "99999999999" gives INT_MAX. "12.7" stops at the point and gives 12; text with no number
    // gives 0.
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// A piece of a point or rectangle: one number and nothing else around it but white space.
bool ParsePiece(const std::string& piece, float& out) {
    const char* begin = piece.c_str();
    const char* end = nullptr;
    double v = ParseDouble(begin, &end);
    // The end pointer has not moved when no number was found, which rejects empty and blank
    // pieces.
    if (end == begin)
        return false;
    while (IsSpace(*end))
        ++end;
    // Anything left after the white space fails the piece: " 12 " passes, "12px" does not.
    if (*end != '\0')
        return false;
    out = ToFloat(v);
    return true;
}

std::string FormatReal(float v) {
    std::ostringstream out;
    // The stream would otherwise take the global C++ locale, which could write a decimal comma and
    // break the comma-separated point and rectangle forms. Default precision keeps six significant
    // digits, so 0.1234567 is written as 0.123457.
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

// Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict, falsely) on "{" + std::string.
std::string FormatVec2(const Vec2& p) {
    std::string s = "{";
    s += FormatReal(p.x);
    s += ',';
    s += FormatReal(p.y);
    s += '}';
    return s;
}

// Origin 1,2 and size 3,4 give "{{1,2},{3,4}}", the form rectFromString reads back.
std::string FormatRect(const Rect& r) {
    return "{{" + FormatReal(r.origin.x) + "," + FormatReal(r.origin.y) + "},{" +
           FormatReal(r.size.width) + "," + FormatReal(r.size.height) + "}}";
}

// The point form without removing white space first; pieces may carry it around the number.
bool ParsePoint(const std::string& text, Vec2& point) {
    std::vector<std::string> pieces;
    float x, y;
    // splitWithForm has to succeed first, because only then are there exactly two pieces to index.
    // The point is written only when both numbers parse.
    if (!MyDictionary::splitWithForm(text, pieces) || !ParsePiece(pieces[0], x) ||
        !ParsePiece(pieces[1], y))
        return false;
    point = Vec2(x, y);
    return true;
}

// Entries are walked by element, so text or comments between them cannot shift the pairs.
pugi::xml_node NextElement(pugi::xml_node node) {
    // A null node has a null sibling, so callers may pass the end of a walk without testing it.
    node = node.next_sibling();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// A dict or array holding nothing but a line break still has a text child, which is skipped here.
// A null parent gives a null result, so walks over an absent dict run zero times.
pugi::xml_node FirstElement(pugi::xml_node parent) {
    pugi::xml_node node = parent.first_child();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

bool IsKey(pugi::xml_node node) {
    return std::strcmp(node.name(), "key") == 0;
}

// Every dict that can be reached through keys must alternate key and value elements; a key
// with no value or a value with no key makes the document unusable.
const char* CheckDicts(pugi::xml_node root) {
    // A work list instead of recursion, so deep nesting does not use up the call stack. Dicts
    // inside arrays are not queued; stepIntoSubDictWithKey cannot reach them either.
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        pugi::xml_node dict = pending.back();
        pending.pop_back();
        for (pugi::xml_node key = FirstElement(dict); key; key = NextElement(key)) {
            if (!IsKey(key))
                return "a value without a key";
            pugi::xml_node value = NextElement(key);
            // Catches both a last key with nothing after it and two keys in a row.
            if (!value || IsKey(value))
                return "a key without a value";
            if (std::strcmp(value.name(), "dict") == 0)
                pending.push_back(value);
            // Moves onto the value so that the loop step lands on the next key.
            key = value;
        }
    }
    return nullptr;
}

// The Accepts functions judge the element name, not its text, and are handed to FindValue as the
// type filter. Integer and real are interchangeable: a real element holding 2.7 reads as 2 through
// getIntegerForKey.
bool AcceptsNumber(const char* name) {
    return std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0;
}
// A bool is carried by the element name itself, so no text is read for it.
bool AcceptsBool(const char* name) {
    return std::strcmp(name, "true") == 0 || std::strcmp(name, "1") == 0 ||
           std::strcmp(name, "false") == 0 || std::strcmp(name, "0") == 0;
}
bool AcceptsString(const char* name) {
    return std::strcmp(name, "string") == 0;
}
bool AcceptsArray(const char* name) {
    return std::strcmp(name, "array") == 0;
}
bool AcceptsDict(const char* name) {
    return std::strcmp(name, "dict") == 0;
}

// Takes the text of each child element whatever its name. Empty items stay in as empty strings, so
// positions match the document.
std::vector<std::string> ArrayTexts(pugi::xml_node array) {
    std::vector<std::string> out;
    for (pugi::xml_node item = FirstElement(array); item; item = NextElement(item))
        out.emplace_back(item.child_value());
    return out;
}

// Makes a null key behave as the empty key, since strcmp must not be given null.
const char* OrEmpty(const char* key) {
    return key ? key : "";
}

} // namespace

// Counts digits anywhere in the text, not just a trailing run: "a12b3" gives 3.
int ndigits(const char* text) {
    int n = 0;
    for (const char* p = OrEmpty(text); *p; ++p)
        if (IsDigit(*p))
            ++n;
    return n;
}

// A three-way comparison despite its name: negative, zero or positive. Keys with digits order
// before keys without; two keys without digits compare as plain text, ignoring case. Otherwise
// digits are compared one at a time, not as whole numbers, so "a10" orders before "a2", and a key
// that runs out of digits first comes first. Text before the last digit is ignored: "a1" and "b1"
// are equal.
int alphaNumericallyLessThan(const char* a, const char* b) {
    a = OrEmpty(a);
    b = OrEmpty(b);
    int da = ndigits(a);
    int db = ndigits(b);
    if (da == 0 && db == 0)
        return CompareNoCase(a, b);
    if (da == 0)
        return 1;
    if (db == 0)
        return -1;
    // Digits pair up in order of appearance, whatever stands between them.
    const char* restA = a;
    const char* restB = b;
    for (;;) {
        while (*a && !IsDigit(*a))
            ++a;
        while (*b && !IsDigit(*b))
            ++b;
        if (!*a && !*b)
            break;
        if (!*a)
            return -1;
        if (!*b)
            return 1;
        if (*a != *b)
            return *a - *b;
        // Remembers where the text after the last matching digit starts, because a and b run on to
        // the end in search of further digits. For "a1b" and "x1c" the final comparison is "b"
        // against "c".
        restA = ++a;
        restB = ++b;
    }
    return CompareNoCase(restA, restB);
}

// Starts with an empty root dict already on the path, so the setters work without a load.
MyDictionary::MyDictionary() : m_pDocument(std::make_unique<pugi::xml_document>()) {
    pugi::xml_node plist = m_pDocument->append_child("plist");
    plist.append_attribute("version") = "1.0";
    m_vPath.push_back(plist.append_child("dict"));
}

MyDictionary::~MyDictionary() = default;

// Leaves one null node on the path. Getters then find nothing and answer their defaults, AddEntry
// returns a null node, and the cleared flag makes saving refuse.
void MyDictionary::LoadFailed() {
    m_pDocument->reset();
    m_vPath.assign(1, pugi::xml_node());
    m_bLoaded = false;
}

bool MyDictionary::loadRootSubDictFromBuffer(const char* data, size_t size) {
    // load_buffer destroys the old nodes, so handles to them must not stay on the path.
    m_vPath.clear();
    // The extra flag keeps text made only of white space when it is the sole child, so a string
    // value of one blank survives. White space between entries is still dropped.
    pugi::xml_parse_result result = m_pDocument->load_buffer(
        data, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result) {
        PlistLog("%s", result.description());
        LoadFailed();
        return false;
    }
    pugi::xml_node plist = m_pDocument->document_element();
    if (std::strcmp(plist.name(), "plist") != 0) {
        PlistLog("%s", "property list: the root element is not plist");
        LoadFailed();
        return false;
    }
    pugi::xml_node dict = FirstElement(plist);
    if (!dict || std::strcmp(dict.name(), "dict") != 0) {
        PlistLog("%s", "property list: plist does not start with a dict");
        LoadFailed();
        return false;
    }
    if (const char* fault = CheckDicts(dict)) {
        PlistLog("property list: %s", fault);
        LoadFailed();
        return false;
    }
    // Reached only after every check has passed, so the path never starts at a dict whose pairs
    // are broken.
    m_vPath.push_back(dict);
    m_bLoaded = true;
    return true;
}

bool MyDictionary::loadRootSubDictFromFile(const char* path) {
    std::ifstream in(OrEmpty(path), std::ios::binary);
    if (!in) {
        PlistLog("property list: cannot read %s", OrEmpty(path));
        LoadFailed();
        return false;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        PlistLog("property list: cannot read %s", OrEmpty(path));
        LoadFailed();
        return false;
    }
    return loadRootSubDictFromBuffer(bytes.data(), bytes.size());
}

bool MyDictionary::saveRootSubDictToFile(const char* path) {
    // After a failed load the document is empty; writing it would wipe the file it came from.
    if (!m_bLoaded || !path || !*path)
        return false;
    // Writes beside the target, "a.plist" through "a.plist.tmp", and renames only after a complete
    // save, so a failed write leaves the old file as it was. Both failure paths remove the
    // temporary.
    std::string target(path);
    std::string temporary = target + ".tmp";
    if (!m_pDocument->save_file(temporary.c_str(), "\t", pugi::format_default,
                                pugi::encoding_auto)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// May be a null node; pugixml treats reads and edits on one as empty or without effect, so most
// callers do not test for it.
pugi::xml_node MyDictionary::CurrentDict() const {
    return m_vPath.empty() ? pugi::xml_node() : m_vPath.back();
}

// On false the path is unchanged, so only a true result should be matched by a stepOutOfSubDict
// call.
bool MyDictionary::stepIntoSubDictWithKey(const char* key) {
    pugi::xml_node dict = FindValue(key, AcceptsDict);
    if (!dict)
        return false;
    m_vPath.push_back(dict);
    return true;
}

// The root entry is never popped, so surplus calls at the root do nothing.
void MyDictionary::stepOutOfSubDict() {
    if (m_vPath.size() > 1)
        m_vPath.pop_back();
}

void MyDictionary::stepBackToRootSubDict() {
    if (m_vPath.size() > 1)
        m_vPath.resize(1);
}

// The body moves from key to value and the loop step from value to the next key, so pairs are
// counted, not elements. The read-only walks below use the same double step.
int MyDictionary::getNumKeys() {
    int n = 0;
    for (pugi::xml_node key = FirstElement(CurrentDict()); key; key = NextElement(key)) {
        ++n;
        key = NextElement(key);
        if (!key)
            break;
    }
    return n;
}

// Positions follow document order and repeated keys count separately. An index past the end gives
// an empty string.
std::string MyDictionary::getKey(unsigned index) {
    unsigned i = 0;
    for (pugi::xml_node key = FirstElement(CurrentDict()); key; key = NextElement(key)) {
        if (i++ == index)
            return key.child_value();
        key = NextElement(key);
        if (!key)
            break;
    }
    return "";
}

std::vector<std::string> MyDictionary::getAllKeys() {
    std::vector<std::string> keys;
    for (pugi::xml_node key = FirstElement(CurrentDict()); key; key = NextElement(key)) {
        keys.emplace_back(key.child_value());
        key = NextElement(key);
        if (!key)
            break;
    }
    return keys;
}

// A missing key answers 0, the same number as the first entry.
int MyDictionary::getIndexOfKey(const char* key) {
    key = OrEmpty(key);
    int i = 0;
    for (pugi::xml_node k = FirstElement(CurrentDict()); k; k = NextElement(k)) {
        if (std::strcmp(k.child_value(), key) == 0)
            return i;
        ++i;
        k = NextElement(k);
        if (!k)
            break;
    }
    return 0;
}

// Finds the first entry that orders strictly after the key, or answers 0 when none does. With
// entries a1, a3, a5 and the key "a3", a1 is less and a3 is equal, so the answer is 2, the index
// of a5.
int MyDictionary::getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key) {
    int i = 0;
    for (pugi::xml_node k = FirstElement(CurrentDict()); k; k = NextElement(k)) {
        if (alphaNumericallyLessThan(k.child_value(), key) > 0)
            return i;
        ++i;
        k = NextElement(k);
        if (!k)
            break;
    }
    return 0;
}

// Removes every entry with this key, not just the first, so AddEntry leaves the key unique in its
// dict.
void MyDictionary::removeKey(const char* key) {
    key = OrEmpty(key);
    pugi::xml_node dict = CurrentDict();
    pugi::xml_node k = FirstElement(dict);
    while (k) {
        pugi::xml_node value = NextElement(k);
        // Both neighbours are fetched before anything is removed, because a removed node can no
        // longer be stepped from.
        pugi::xml_node next = value ? NextElement(value) : pugi::xml_node();
        if (std::strcmp(k.child_value(), key) == 0) {
            dict.remove_child(k);
            if (value)
                dict.remove_child(value);
        }
        k = next;
    }
}

void MyDictionary::removeKey(unsigned index) {
    pugi::xml_node dict = CurrentDict();
    unsigned i = 0;
    for (pugi::xml_node k = FirstElement(dict); k; k = NextElement(k)) {
        pugi::xml_node value = NextElement(k);
        if (i++ == index) {
            // Key and value go together to keep the alternation the walks depend on. An index past
            // the end removes nothing.
            dict.remove_child(k);
            if (value)
                dict.remove_child(value);
            return;
        }
        k = value;
        if (!k)
            break;
    }
}

void MyDictionary::removeAllKeys() {
    pugi::xml_node dict = CurrentDict();
    // Goes by child rather than by element, so stray text nodes are removed too.
    while (dict.first_child())
        dict.remove_child(dict.first_child());
}

pugi::xml_node MyDictionary::FindValue(const char* key, bool (*accepts)(const char*)) const {
    key = OrEmpty(key);
    for (pugi::xml_node k = FirstElement(CurrentDict()); k; k = NextElement(k)) {
        pugi::xml_node value = NextElement(k);
        if (!value)
            break;
        // A matching key with a value of another type does not end the search. Among repeated
        // keys, the first one with an accepted type answers.
        if (std::strcmp(k.child_value(), key) == 0 && accepts(value.name()))
            return value;
        k = value;
    }
    return pugi::xml_node();
}

int MyDictionary::getIntegerForKey(const char* key) {
    pugi::xml_node value = FindValue(key, AcceptsNumber);
    return value ? ParseInt(value.child_value()) : 0;
}

float MyDictionary::getFloatForKey(const char* key) {
    pugi::xml_node value = FindValue(key, AcceptsNumber);
    return value ? ParseFloat(value.child_value()) : 0.0f;
}

// False stands for a stored false as well as for a missing key or another type.
bool MyDictionary::getBoolForKey(const char* key) {
    pugi::xml_node value = FindValue(key, AcceptsBool);
    return value && (std::strcmp(value.name(), "true") == 0 || std::strcmp(value.name(), "1") == 0);
}

std::string MyDictionary::getStringForKey(const char* key) {
    // A null node has an empty child value, so a missing key, another type and an empty text all
    // give an empty string.
    return FindValue(key, AcceptsString).child_value();
}

Vec2 MyDictionary::getVec2ForKey(const char* key) {
    Vec2 point;
    pugi::xml_node value = FindValue(key, AcceptsString);
    if (!value || !ParsePoint(value.child_value(), point))
        return Vec2();
    return point;
}

Rect MyDictionary::getRectForKey(const char* key) {
    Rect rect;
    pugi::xml_node value = FindValue(key, AcceptsString);
    if (!value || !rectFromString(value.child_value(), rect))
        return Rect();
    return rect;
}

std::vector<std::string> MyDictionary::getStringArrayForKey(const char* key) {
    pugi::xml_node value = FindValue(key, AcceptsArray);
    return value ? ArrayTexts(value) : std::vector<std::string>();
}

// One item that does not parse empties the whole result, so the positions of a non-empty result
// always match the document. getRectArrayForKey keeps the same rule.
std::vector<Vec2> MyDictionary::getVec2ArrayForKey(const char* key) {
    std::vector<Vec2> out;
    for (const std::string& text : getStringArrayForKey(key)) {
        Vec2 point;
        if (!ParsePoint(text, point))
            return {};
        out.push_back(point);
    }
    return out;
}

std::vector<Rect> MyDictionary::getRectArrayForKey(const char* key) {
    std::vector<Rect> out;
    for (const std::string& text : getStringArrayForKey(key)) {
        Rect rect;
        if (!rectFromString(text, rect))
            return {};
        out.push_back(rect);
    }
    return out;
}

// Adds the key with an empty value element and returns that element for the setter to fill, or a
// null node when there is no current dict. The old entry is removed first, so replacing a key
// unsorted moves it to the end.
pugi::xml_node MyDictionary::AddEntry(const char* key, const char* valueName, bool sorted) {
    pugi::xml_node dict = CurrentDict();
    if (!dict)
        return pugi::xml_node();
    key = OrEmpty(key);
    removeKey(key);
    pugi::xml_node before;
    if (sorted) {
        for (pugi::xml_node k = FirstElement(dict); k; k = NextElement(k)) {
            // Stops at the first key that does not order before the new one: adding a2 to a1, a3
            // stops at a3 and gives a1, a2, a3. This holds the order only if the existing entries
            // are already sorted.
            if (alphaNumericallyLessThan(k.child_value(), key) >= 0) {
                before = k;
                break;
            }
            k = NextElement(k);
            if (!k)
                break;
        }
    }
    pugi::xml_node keyNode =
        before ? dict.insert_child_before("key", before) : dict.append_child("key");
    keyNode.text().set(key);
    // The value must directly follow its key, because readers pair elements by position alone.
    return dict.insert_child_after(valueName, keyNode);
}

void MyDictionary::setIntegerForKey(const char* key, int value, bool sorted) {
    // Setting text on a null node does nothing, so the value is dropped when AddEntry found no
    // dict.
    AddEntry(key, "integer", sorted).text().set(std::to_string(value).c_str());
}

void MyDictionary::setFloatForKey(const char* key, float value, bool sorted) {
    AddEntry(key, "real", sorted).text().set(FormatReal(value).c_str());
}

void MyDictionary::setBoolForKey(const char* key, bool value, bool sorted) {
    AddEntry(key, value ? "true" : "false", sorted);
}

void MyDictionary::setStringForKey(const char* key, const std::string& value, bool sorted) {
    pugi::xml_node node = AddEntry(key, "string", sorted);
    // An empty string stays an empty element, written as <string />.
    if (node && !value.empty())
        node.text().set(value.c_str());
}

void MyDictionary::setVec2ForKey(const char* key, const Vec2& value, bool sorted) {
    AddEntry(key, "string", sorted).text().set(FormatVec2(value).c_str());
}

void MyDictionary::setRectForKey(const char* key, const Rect& value, bool sorted) {
    AddEntry(key, "string", sorted).text().set(FormatRect(value).c_str());
}

void MyDictionary::setStringArrayForKey(const char* key, const std::vector<std::string>& value,
                                        bool sorted) {
    pugi::xml_node array = AddEntry(key, "array", sorted);
    if (!array)
        return;
    for (const std::string& s : value) {
        pugi::xml_node item = array.append_child("string");
        // An empty string still gets its element, so the item count and order survive a save and a
        // load.
        if (!s.empty())
            item.text().set(s.c_str());
    }
}

void MyDictionary::setVec2ArrayForKey(const char* key, const std::vector<Vec2>& value,
                                      bool sorted) {
    pugi::xml_node array = AddEntry(key, "array", sorted);
    if (!array)
        return;
    for (const Vec2& p : value)
        array.append_child("string").text().set(FormatVec2(p).c_str());
}

void MyDictionary::setRectArrayForKey(const char* key, const std::vector<Rect>& value,
                                      bool sorted) {
    pugi::xml_node array = AddEntry(key, "array", sorted);
    if (!array)
        return;
    for (const Rect& r : value)
        array.append_child("string").text().set(FormatRect(r).c_str());
}

// Creates the dict empty, replacing whatever the key held, and does not enter it;
// stepIntoSubDictWithKey must follow before it can be filled.
void MyDictionary::setSubDictForKey(const char* key, bool sorted) {
    AddEntry(key, "dict", sorted);
}

std::string MyDictionary::cleanStringWhiteSpace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c))
            out.push_back(c);
    return out;
}

// Appends to out without clearing it and adds at least one piece. Empty pieces are kept: "1,,2"
// gives "1", "" and "2".
void MyDictionary::split(const std::string& text, char separator, std::vector<std::string>& out) {
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string::npos;
         pos = text.find(separator, start)) {
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    // After a trailing separator start equals the text size, which substr allows, and the last
    // piece is empty.
    out.push_back(text.substr(start));
}

bool MyDictionary::splitWithForm(const std::string& text, std::vector<std::string>& out) {
    if (text.empty())
        return false;
    // Only the text between the first opening and the first closing brace counts; anything outside
    // them is ignored.
    size_t open = text.find('{');
    size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    std::string inner = text.substr(open + 1, close - open - 1);
    // A second opening brace inside means a nested form such as a rectangle, which is not a point.
    if (inner.empty() || inner.find('{') != std::string::npos)
        return false;
    out.clear();
    split(inner, ',', out);
    // out may already hold pieces when this is false: "{1,2,3}" leaves three. Callers index it
    // only after true.
    return out.size() == 2 && !out[0].empty() && !out[1].empty();
}

// White space is stripped even inside a number, so "{1 2,3}" reads as 12 and 3 here, while
// ParsePoint rejects it.
bool MyDictionary::vec2FromString(const std::string& text, Vec2& point) {
    std::vector<std::string> pieces;
    float x, y;
    if (!splitWithForm(cleanStringWhiteSpace(text), pieces) || !ParsePiece(pieces[0], x) ||
        !ParsePiece(pieces[1], y))
        return false;
    point = Vec2(x, y);
    return true;
}

bool MyDictionary::rectFromString(const std::string& text, Rect& rect) {
    std::string clean = cleanStringWhiteSpace(text);
    size_t open = clean.find('{');
    if (open == std::string::npos)
        return false;
    // The third "}" after the first "{" closes the outer pair of {{x,y},{w,h}}.
    size_t close = open;
    for (int n = 0; n < 3; ++n) {
        close = clean.find('}', close + 1);
        if (close == std::string::npos)
            return false;
    }
    // For "{{1,2},{3,4}}" open is 0 and close is 12, so inner becomes "{1,2},{3,4}".
    std::string inner = clean.substr(open + 1, close - open - 1);
    size_t firstClose = inner.find('}');
    // The comma is searched for after the first closing brace, since the origin has a comma of its
    // own. In the example that brace is at 4 and the cut at 5, leaving "{1,2}" and "{3,4}".
    size_t cut = firstClose == std::string::npos ? std::string::npos : inner.find(',', firstClose);
    if (cut == std::string::npos)
        return false;
    std::vector<std::string> origin, size;
    float x, y, w, h;
    if (!splitWithForm(inner.substr(0, cut), origin) ||
        !splitWithForm(inner.substr(cut + 1), size) || !ParsePiece(origin[0], x) ||
        !ParsePiece(origin[1], y) || !ParsePiece(size[0], w) || !ParsePiece(size[1], h))
        return false;
    // Assigned only after all four numbers have parsed, so a failure leaves the caller's rect
    // untouched.
    rect = Rect(x, y, w, h);
    return true;
}
