/*
 * Formats each line into a fixed buffer, keeping at most 1023 characters, and hands it to the hook
 * or, when that is empty, to stderr.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>

namespace {
// Built on first use, so code running during static initialisation can already log.
std::function<void(const std::string&)>& logHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
} // namespace

void engineLog(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return;
    // A line longer than the buffer is cut rather than lost.
    std::string line(buffer);
    if (logHook())
        logHook()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setEngineLogHook(std::function<void(const std::string&)> hook) {
    logHook() = std::move(hook);
}
