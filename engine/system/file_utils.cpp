/*
 * Turns file names into paths that exist, reads whole files, and works out the per-user data
 * folder. A read first resolves its name, then goes to the asset source when the answer carries
 * the asset prefix and to plain POSIX calls otherwise. Loose files in the search paths win over
 * packed assets of the same name. The writable folder is worked out separately and never passes
 * through the search paths.
 */
#include "engine/system/file_utils.h"

#include "engine/system/asset_source.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unique_ptr<FileUtils>& instanceSlot() {
    // Built on first use and destroyed at exit. Emptying the slot earlier leaves pointers from
    // getInstance dangling, and the next call makes a new object.
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "" stays "", so an empty search path means the current folder and not the root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

bool readWhole(const std::string& path, std::vector<uint8_t>& buffer) {
    buffer.clear();
    if (path.empty())
        return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Opening a folder read-only succeeds, so the type is checked here, on the opened descriptor
    // and not on the path again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is a hint: the file may change while it is read, so read until the end. One
    // spare byte (or the buffer's spare capacity) lets the end show without growing.
    buffer.resize(std::max(static_cast<size_t>(st.st_size) + 1, buffer.capacity()));
    size_t used = 0;
    for (;;) {
        // A 100-byte file with a fresh buffer gets 101 bytes: the first read fills 100, the second
        // finds the end in the spare byte. Only a file that grew meanwhile reaches this doubling.
        if (used == buffer.size())
            buffer.resize(buffer.size() * 2);
        ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            buffer.clear();
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    // Cuts the length to what was read; the capacity stays for the caller's next file.
    buffer.resize(used);
    return true;
}

} // namespace

FileUtils::FileUtils() = default;
// Defined here because the unique_ptr member needs the complete AssetSource to delete it.
FileUtils::~FileUtils() = default;

FileUtils* FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot)
        slot.reset(new FileUtils());
    return slot.get();
}

void FileUtils::destroyInstance() {
    instanceSlot().reset();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const auto& p : paths)
        addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = withTrailingSlash(path);
    // Each front insert goes before earlier ones, so the last one added is searched first.
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), p);
    else
        m_searchPaths.push_back(p);
}

void FileUtils::setAssetSource(std::unique_ptr<AssetSource> source) {
    m_assetSource = std::move(source);
}

bool FileUtils::isAssetPath(const std::string& path) const {
    // Without a source, "assets/x" is an ordinary relative name.
    return m_assetSource && path.rfind(kAssetPrefix, 0) == 0;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty())
        return "";
    // Names built from an answered path ("assets/" + a font's page) are asked again.
    if (isAssetPath(filename))
        return m_assetSource->exists(filename.substr(std::char_traits<char>::length(kAssetPrefix)))
                   ? filename
                   : "";
    if (filename.front() == '/')
        return isRegularFile(filename) ? filename : "";
    // The current folder is tried only when there is neither a search path nor an asset source.
    if (m_searchPaths.empty() && !m_assetSource)
        return isRegularFile(filename) ? filename : "";
    for (const auto& dir : m_searchPaths) {
        // Every stored folder that is not empty ends in '/', so joining is plain concatenation.
        std::string candidate = dir + filename;
        if (isRegularFile(candidate))
            return candidate;
    }
    if (m_assetSource && m_assetSource->exists(filename))
        return kAssetPrefix + filename;
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    getDataFromFile(filename, data);
    return data;
}

bool FileUtils::getDataFromFile(const std::string& filename, std::vector<uint8_t>& buffer) const {
    const std::string path = fullPathForFilename(filename);
    // A name that was not found gives "", which is no asset path; readWhole then clears the buffer
    // and answers false.
    if (isAssetPath(path))
        return m_assetSource->read(path.substr(std::char_traits<char>::length(kAssetPrefix)),
                                   buffer);
    return readWhole(path, buffer);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    if (!getDataFromFile(filename, data))
        return "";
    return std::string(data.begin(), data.end());
}

std::string FileUtils::getWritablePath() const {
    if (!m_writablePath.empty())
        return m_writablePath;
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return withTrailingSlash(xdg) + "zorblet/";
    const char* home = std::getenv("HOME");
    // HOME unset, empty or relative falls back to the user's entry in the password database.
    if (!home || home[0] != '/') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && home[0] == '/')
        return withTrailingSlash(home) + ".local/share/zorblet/";
    // The last resort lies under the current folder, made absolute.
    return absolutePath("zorblet/");
}

void FileUtils::setWritablePath(const std::string& path) {
    // Settings files are read directly, never through the search paths, so a relative folder
    // must not mean something else once the search paths are set or the folder changes.
    m_writablePath = withTrailingSlash(absolutePath(path));
}

std::string FileUtils::absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return path;
    std::string cwd;
    cwd.resize(256);
    // getcwd reports ERANGE when the buffer is too small, so it grows from 256 to 512, 1024 and so
    // on.
    while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
        if (errno != ERANGE)
            return path; // no current folder to resolve against: left as it is
        cwd.resize(cwd.size() * 2);
    }
    // The buffer is longer than the path, so it is cut at the terminating null.
    cwd.resize(std::strlen(cwd.c_str()));
    std::string_view rest = path;
    // In "/home/u", "./saves" becomes "/home/u/saves" and "." becomes "/home/u/". A leading "../"
    // is kept as it is.
    while (rest.starts_with("./"))
        rest.remove_prefix(2);
    if (rest == ".")
        rest = {};
    return withTrailingSlash(cwd) + std::string(rest);
}

bool FileUtils::createDirectories(const std::string& path) const {
    if (path.empty())
        return false;
    std::string partial;
    partial.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        partial.push_back(path[i]);
        bool atEnd = i + 1 == path.size();
        // For "/a/b" this makes "/a/" and then "/a/b"; the root alone is skipped.
        if ((path[i] == '/' || atEnd) && partial != "/") {
            // EEXIST also comes back when a plain file has that name, so the check at the end
            // decides. New folders are open to their owner only.
            if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return isDirectoryExist(path);
}
