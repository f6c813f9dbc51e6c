/*
 * Passes each engine log line through ParseAndroidLogLine and hands priority, tag and text to the
 * current writer. InstallAndroidLog sets the hook; the writer is looked up anew for every line, so
 * SetAndroidLogWriter works before or after it.
 */
#include "android/android_log.h"

#include "engine/base/log.h"

#include <cstdio>
#include <cstring>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

void DefaultWriter(int priority, const char* tag, const char* text) {
#ifdef __ANDROID__
    __android_log_write(priority, tag, text);
#else
    static const char kLetters[] = "??VDIWEF";
    // Priority 5 gives 'W'; the two '?' only pad the indexes 0 and 1.
    const char letter = priority >= 2 && priority <= 7 ? kLetters[priority] : 'I';
    std::fprintf(stderr, "%c/%s: %s\n", letter, tag, text);
#endif
}

AndroidLogWriter g_pWriter = DefaultWriter;

} // namespace

AndroidLogLine ParseAndroidLogLine(const std::string& line) {
    static const char kLetters[] = "VDIWEF";
    if (line.size() >= 4 && line[1] == '/') {
        const char* letter = std::strchr(kLetters, line[0]);
        const size_t colon = line.find(": ", 2);
        // strchr also finds the terminating zero, hence the test of line[0]; colon > 2 refuses an
        // empty tag.
        bool tagged =
            letter != nullptr && line[0] != '\0' && colon != std::string::npos && colon > 2;
        for (size_t i = 2; tagged && i < colon; ++i) {
            const char c = line[i];
            tagged = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '.';
        }
        // "D/main: starting" has D at index 1 of the letters and its colon at 6: priority 3, tag
        // "main", text "starting". A tag with a space in it fails, and the whole line goes out as
        // text, prefix included.
        if (tagged)
            return {static_cast<int>(letter - kLetters) + 2, line.substr(2, colon - 2),
                    line.substr(colon + 2)};
    }
    return {4, "zorblet", line};
}

void SetAndroidLogWriter(AndroidLogWriter writer) {
    g_pWriter = writer != nullptr ? writer : DefaultWriter;
}

void InstallAndroidLog() {
    setEngineLogHook([](const std::string& line) {
        const AndroidLogLine parsed = ParseAndroidLogLine(line);
        g_pWriter(parsed.priority, parsed.tag.c_str(), parsed.text.c_str());
    });
}
