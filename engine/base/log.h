#pragma once

#include <functional>
#include <string>

// printf-style engine log line, written to stderr with a trailing newline.
void engineLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While a hook is set, every log line goes to it (without the newline) instead of stderr.
// Tests install one to capture the log; an empty function restores stderr.
void setEngineLogHook(std::function<void(const std::string&)> hook);
