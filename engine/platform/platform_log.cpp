/*
 * Messages are formatted into a fixed 1024-byte buffer, so longer ones are cut at 1023 characters.
 */
#include "engine/platform/platform_log.h"

#include <cstdarg>
#include <cstdio>

void platformLog(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::fprintf(stderr, "zorblet: %s\n", line);
}
