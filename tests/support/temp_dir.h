#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Makes a fresh folder zorblet-<name>-XXXXXX under the system's temporary folder and returns
// its path, or an empty string when it cannot be made.
inline std::string MakeTempDir(const std::string& name) {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / ("zorblet-" + name + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) != nullptr ? std::string(buf.data()) : std::string();
}

// A fresh temporary folder that goes with everything in it when the object does.
class TempDir {
public:
    explicit TempDir(const std::string& name = "test") : m_path(MakeTempDir(name)) {}
    ~TempDir() {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
