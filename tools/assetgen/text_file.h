#pragma once

#include <string>

// Writes `text` to `path` as it is; false, with a line on stderr naming the file, when it
// cannot be written whole.
bool WriteTextFile(const std::string& path, const std::string& text);
