/*
 * Turns the command line into checked settings, stopping at the first bad argument with an error
 * that names it. Parse walks the arguments once, sends whole numbers through ParseInt and the
 * input schedule through ParseInputs, which also sorts it by frame. Values go into the object as
 * they are read, so after a failure it may hold some of the new ones.
 */
#include "tools/sim/sim_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Takes unsigned decimal digits only and writes `out` only on success. The callers' upper limits
// all fit an int, which the cast at the end relies on.
bool ParseInt(const std::string& text, long min, long max, int& out) {
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // strtol sets errno on overflow but never clears it, so a stale value would make a good number
    // fail.
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

bool SimOptions::ParseInputs(const std::string& text, std::vector<Input>& out, std::string& error) {
    out.clear();
    if (text.empty())
        return true;
    size_t start = 0;
    // With `<=`, a trailing comma still yields an empty last entry, which is refused: in "5:big,"
    // the second round starts at 6, the text's length. Without the comma, start ends one past the
    // length and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(start, end - start);
        size_t colon = item.find(':');
        Input input;
        std::string kind = colon == std::string::npos ? "" : item.substr(colon + 1);
        if (colon == std::string::npos ||
            !ParseInt(item.substr(0, colon), 0, 2000000000L, input.frame) ||
            (kind != "small" && kind != "big")) {
            error = "--inputs: bad entry \"" + item + "\" (expected FRAME:small or FRAME:big)";
            return false;
        }
        input.big = kind == "big";
        out.push_back(input);
        start = end + 1;
    }
    // Stable, so entries for the same frame keep the order they were typed in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Input& a, const Input& b) { return a.frame < b.frame; });
    return true;
}

bool SimOptions::Parse(int argc, const char* const* argv, int first, std::string& error) {
    bool haveWorld = false, haveLevel = false;
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        // Steps `i` onto the value so that the loop doesn't read it as an option next. Whatever
        // follows is taken: in "--world --level", "--level" becomes the world's value and fails as
        // a number.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + ": missing value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--world") {
            if (!value(v))
                return false;
            if (!ParseInt(v, 1, 3, world)) {
                error = "--world: \"" + v + "\" is not a world number 1..3";
                return false;
            }
            haveWorld = true;
        } else if (arg == "--level") {
            if (!value(v))
                return false;
            if (!ParseInt(v, 1, 21, level)) {
                error = "--level: \"" + v + "\" is not a level number 1..21";
                return false;
            }
            haveLevel = true;
        } else if (arg == "--inputs") {
            if (!value(v) || !ParseInputs(v, inputs, error))
                return false;
        } else if (arg == "--trace") {
            if (!value(traceFile))
                return false;
            if (traceFile.empty()) {
                error = "--trace: empty file name";
                return false;
            }
        } else if (arg == "--max-frames") {
            if (!value(v))
                return false;
            if (!ParseInt(v, 1, 100000000L, maxFrames)) {
                error = "--max-frames: \"" + v + "\" is not a positive number of frames";
                return false;
            }
        } else {
            error = arg + ": unknown argument";
            return false;
        }
    }
    // Only the world and the level are required; the other options keep their defaults when
    // absent.
    if (!haveWorld) {
        error = "--world: missing";
        return false;
    }
    if (!haveLevel) {
        error = "--level: missing";
        return false;
    }
    return true;
}
