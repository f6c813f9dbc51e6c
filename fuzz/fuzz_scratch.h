#pragma once

#include <string>

#include <unistd.h>

// A settings file of the fuzz process's own on a memory file system, so the many flushes
// of a run cost no disk writes.
inline std::string FuzzScratchSettingsPath() {
    static const std::string path = [] {
        std::string dir = "/dev/shm/zorblet-fuzz-" + std::to_string(::getpid());
        if (::access("/dev/shm", W_OK) != 0)
            dir = "/tmp/zorblet-fuzz-" + std::to_string(::getpid());
        return dir + "/UserDefault.xml";
    }();
    return path;
}
