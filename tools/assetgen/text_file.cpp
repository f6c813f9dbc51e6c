/*
 * Writes a string to a file in binary mode.
 */
#include "tools/assetgen/text_file.h"

#include <cstdio>

bool WriteTextFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing comes first, so it happens even after a short write.
    return std::fclose(f) == 0 && ok;
}
