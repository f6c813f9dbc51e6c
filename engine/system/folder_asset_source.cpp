/*
 * Serves assets from a folder on disk, with one helper checking and joining names for both lookup
 * and reading. The folder is set at construction and each read opens its own stream, so calls
 * share no changing state.
 */
#include "engine/system/folder_asset_source.h"

#include <fstream>

#include <sys/stat.h>

FolderAssetSource::FolderAssetSource(std::string folder) : m_folder(std::move(folder)) {
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder.push_back('/');
}

// "" means refused. Only whole ".." parts count, so "a..b" passes.
std::string FolderAssetSource::pathOf(const std::string& name) const {
    // An APK's assets hold no parent links either; "a/../b" would reach past the folder.
    if (name.empty() || name.front() == '/' || name == ".." || name.rfind("../", 0) == 0 ||
        name.find("/../") != std::string::npos ||
        (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0))
        return "";
    return m_folder + name;
}

bool FolderAssetSource::exists(const std::string& name) const {
    const std::string path = pathOf(name);
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderAssetSource::read(const std::string& name, std::vector<uint8_t>& out) const {
    out.clear();
    if (!exists(name))
        return false;
    // Opened at the end, so tellg gives the size.
    std::ifstream in(pathOf(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0)
        return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A short read sets the fail state and drops the partial bytes; an empty file passes and
    // answers true.
    if (!in) {
        out.clear();
        return false;
    }
    return true;
}
