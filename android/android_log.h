#pragma once

#include <string>

// The engine's log lines on Android's log. A line may start with a priority letter and a tag,
// "D/main: starting" (the start-up's line); the rest go out at info level under "zorblet".
struct AndroidLogLine {
    int priority; // android_LogPriority: 2 verbose, 3 debug, 4 info, 5 warn, 6 error, 7 fatal
    std::string tag;
    std::string text;
};

AndroidLogLine ParseAndroidLogLine(const std::string& line);

// Where parsed lines go: __android_log_write on a device, stderr in a host build. Tests put
// their own writer in; null restores the default.
using AndroidLogWriter = void (*)(int priority, const char* tag, const char* text);
void SetAndroidLogWriter(AndroidLogWriter writer);

// Sends the engine's log to the writer from now on.
void InstallAndroidLog();
