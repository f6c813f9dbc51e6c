#pragma once

// Log lines of the platform services, printf-style, one line each on stderr with a
// "zorblet:" prefix.
void platformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
