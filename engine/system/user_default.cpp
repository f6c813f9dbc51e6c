#include "engine/system/user_default.h"

#include "engine/base/log.h"
#include "engine/system/file_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kRootName = "userDefaultRoot";
constexpr const char* kEntryName = "entry";
constexpr const char* kFileName = "UserDefault.xml";
// A settings file is a few kilobytes; anything far larger is not ours and is not read whole.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;
// Temporary files are "<file>.tmp-<pid>-<n>"; older builds used "<file>.tmp" alone.
constexpr std::string_view kTempSuffix = ".tmp";
// A save holds its temporary file for milliseconds: one this old was left by a dead process
// even when its process id has been taken again.
constexpr time_t kStaleTemporarySeconds = 600;

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string& filePathOverride() {
    static std::string path;
    return path;
}

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Parses the whole text as one number; false for empty text, trailing characters or a value
// out of range.
template <typename T> bool parseNumber(std::string_view text, T& out) {
    text = trimmed(text);
    if (text.empty())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
#ifndef __cpp_lib_to_chars
    // The web's C++ library converts only integers; floating-point numbers go through the C
    // library (in the "C" locale there, as here).
    if constexpr (std::is_floating_point_v<T>) {
        const std::string copy(text);
        char* stop = nullptr;
        errno = 0;
        T value;
        if constexpr (std::is_same_v<T, float>)
            value = std::strtof(copy.c_str(), &stop);
        else
            value = static_cast<T>(std::strtod(copy.c_str(), &stop));
        if (stop != copy.c_str() + copy.size() || errno == ERANGE ||
            std::isspace(static_cast<unsigned char>(copy.front())))
            return false;
        out = value;
        return true;
    } else
#endif
    {
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// The stored number, or `fallback` when the key is missing or holds no number of type T.
template <typename T> T numberOr(const std::string* text, T fallback) {
    T value{};
    return text && parseNumber(*text, value) ? value : fallback;
}

// The shortest text that reads back as the same number.
class NumberText {
public:
    template <typename T> explicit NumberText(T value) {
#ifndef __cpp_lib_to_chars
        if constexpr (std::is_floating_point_v<T>) {
            // The fewest digits that read back as the same value.
            for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
                const int n = std::snprintf(m_buffer, sizeof m_buffer, "%.*g", digits,
                                            static_cast<double>(value));
                m_size =
                    n > 0 && n < static_cast<int>(sizeof m_buffer) ? static_cast<size_t>(n) : 0;
                const T back = std::is_same_v<T, float>
                                   ? static_cast<T>(std::strtof(m_buffer, nullptr))
                                   : static_cast<T>(std::strtod(m_buffer, nullptr));
                if (back == value)
                    break;
            }
        } else
#endif
        {
            auto [ptr, ec] = std::to_chars(m_buffer, m_buffer + sizeof m_buffer, value);
            m_size = ec == std::errc() ? static_cast<size_t>(ptr - m_buffer) : 0;
        }
    }
    std::string_view view() const {
        return {m_buffer, m_size};
    }

private:
    char m_buffer[32];
    size_t m_size;
};

// Reads a whole regular file from `fd` (at most kMaxFileSize + 1 bytes); false on a read error.
bool readAll(int fd, size_t sizeHint, std::vector<uint8_t>& data) {
    data.resize(std::min(sizeHint, static_cast<size_t>(kMaxFileSize)) + 1);
    size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            if (data.size() > static_cast<size_t>(kMaxFileSize))
                break; // grew past any store while it was read: the size check refuses it
            data.resize(data.size() * 2);
        }
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<size_t>(n);
    }
    data.resize(used);
    return true;
}

// Whether a process with this id is running (one we may not signal is running too).
bool processRuns(long pid) {
    if (pid <= 0 || pid > INT32_MAX)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Renames without ever replacing an existing `to`.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

struct StringWriter : pugi::xml_writer {
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, size_t size) override {
        m_out.append(static_cast<const char*>(data), size);
    }
    std::string& m_out;
};

// Told after every flush that replaced the file (the web page then copies its folder into
// the browser's storage).
std::function<void(const std::string&)> g_flushListener;

} // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UserDefault());
        slot->m_filePath = getFilePath();
        slot->load();
    }
    return slot.get();
}

void UserDefault::resetInstance() {
    instanceSlot().reset();
}

void UserDefault::setFilePath(const std::string& path) {
    filePathOverride() = FileUtils::absolutePath(path);
    resetInstance();
}

std::string UserDefault::getFilePath() {
    if (!filePathOverride().empty())
        return filePathOverride();
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::load() {
    m_values.clear();
    removeStaleTemporaries();
    // Never blocks: a FIFO planted at the name is opened, then refused as not a regular file.
    int fd = ::open(m_filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return; // first start: no file yet
        if (error == EACCES || error == EPERM) {
            // Not damaged, only not this user's to read: moving it aside or saving over it
            // would lose it.
            engineLog("UserDefault: cannot read %s (%s); playing without saving the settings",
                      m_filePath.c_str(), std::strerror(error));
            m_bFileBlocked = true;
            return;
        }
        engineLog("UserDefault: cannot open %s: %s", m_filePath.c_str(), std::strerror(error));
        m_bFileBlocked = !moveAside("the unopenable file");
        return;
    }
    std::string problem;
    std::vector<uint8_t> data;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        problem = std::string("cannot examine: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else if (st.st_size > kMaxFileSize) {
        problem = "file too large";
    } else if (!readAll(fd, static_cast<size_t>(st.st_size), data)) {
        problem = std::string("file cannot be read: ") + std::strerror(errno);
    } else if (data.size() > static_cast<size_t>(kMaxFileSize)) {
        problem = "file too large";
    } else {
        parseEntries(data.data(), data.size(), m_values, problem);
    }
    ::close(fd);
    if (!problem.empty()) {
        m_values.clear();
        engineLog("UserDefault: %s is unusable (%s)", m_filePath.c_str(), problem.c_str());
        m_bFileBlocked = !moveAside("the unusable file");
        return;
    }
    // Kept for keepFileAside: a caller may reject what the file holds after saves changed it.
    m_loadedBytes = std::move(data);
    m_bFileLoaded = true;
}

// Removes the temporary files that no save is writing any more: those of processes that are
// gone or older than kStaleTemporarySeconds, and the fixed name older builds used. Folders are
// left alone.
void UserDefault::removeStaleTemporaries() const {
    const std::string folder = parentFolder(m_filePath);
    const size_t slash = m_filePath.rfind('/');
    const std::string prefix =
        (slash == std::string::npos ? m_filePath : m_filePath.substr(slash + 1)) +
        std::string(kTempSuffix);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(prefix))
            continue;
        std::string_view rest = name.substr(prefix.size());
        bool stale = rest.empty();
        if (!stale && rest.front() == '-') {
            long pid = 0;
            auto [ptr, ec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), pid);
            stale = ec == std::errc() && *ptr == '-' && !processRuns(pid);
        } else if (!stale) {
            continue; // not a name of ours
        }
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(st.st_mode))
            continue;
        if (stale || now - st.st_mtime > kStaleTemporarySeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool UserDefault::parseEntries(const uint8_t* data, size_t size, Values& out,
                               std::string& problem) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(
        data, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    pugi::xml_node root = doc.child(kRootName);
    if (!result) {
        problem = result.description();
        return false;
    }
    if (!root) {
        problem = "no userDefaultRoot element";
        return false;
    }
    for (pugi::xml_node entry : root.children(kEntryName)) {
        pugi::xml_attribute key = entry.attribute("key");
        if (!key)
            continue;
        // The first entry of a key wins, as it would for a reader that stops at a match.
        out.emplace(key.value(), entry.text().get());
    }
    return true;
}

std::string UserDefault::asideName(int n) const {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string name = m_filePath + ".broken-" + stamp;
    return n == 0 ? name : name + "-" + std::to_string(n);
}

bool UserDefault::moveAside(const char* what) {
    for (int n = 0; n < 1000; ++n) {
        const std::string target = asideName(n);
        if (renameNoReplace(m_filePath, target)) {
            m_movedAsidePath = target;
            engineLog("UserDefault: moved %s to %s; starting with defaults", what, target.c_str());
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    engineLog("UserDefault: cannot move %s aside (%s); settings will not be saved",
              m_filePath.c_str(), std::strerror(errno));
    return false;
}

bool UserDefault::keepFileAside(const char* reason) {
    if (m_bFileBlocked)
        return false;
    if (!m_bFileLoaded)
        return true;
    engineLog("UserDefault: %s: %s", m_filePath.c_str(), reason);
    // The bytes as they were read: saves since then may have rewritten the file.
    bool kept = false;
    for (int n = 0; n < 1000 && !kept; ++n) {
        const std::string target = asideName(n);
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const std::string bytes(m_loadedBytes.begin(), m_loadedBytes.end());
        kept = writeAll(fd, bytes) && ::fsync(fd) == 0;
        const int savedErrno = errno;
        ::close(fd);
        if (!kept) {
            ::unlink(target.c_str());
            errno = savedErrno;
            break;
        }
        m_movedAsidePath = target;
        engineLog("UserDefault: kept the rejected file as %s", target.c_str());
    }
    if (!kept) {
        engineLog("UserDefault: cannot keep %s aside (%s); settings will not be saved",
                  m_filePath.c_str(), std::strerror(errno));
        m_bFileBlocked = true;
        return false;
    }
    syncFolder(parentFolder(m_filePath));
    m_bFileLoaded = false;
    m_loadedBytes = {};
    return true;
}

const std::string* UserDefault::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool UserDefault::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
    return numberOr(find(key), defaultValue);
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
    const std::string* text = find(key);
    if (!text)
        return defaultValue;
    std::string_view t = trimmed(*text);
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    return defaultValue;
}

float UserDefault::getFloatForKey(std::string_view key, float defaultValue) const {
    return numberOr(find(key), defaultValue);
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) const {
    return numberOr(find(key), defaultValue);
}

std::string UserDefault::getStringForKey(std::string_view key,
                                         const std::string& defaultValue) const {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void UserDefault::setText(std::string_view key, std::string_view text) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        m_values.emplace(std::string(key), std::string(text));
    else
        it->second.assign(text); // reuses the value's capacity on the frequent re-saves
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    setText(key, NumberText(value).view());
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    setText(key, value ? "true" : "false");
}

void UserDefault::setFloatForKey(std::string_view key, float value) {
    setText(key, NumberText(value).view());
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
    setText(key, NumberText(value).view());
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    setText(key, value);
}

void UserDefault::deleteValueForKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end())
        m_values.erase(it);
}

bool UserDefault::flush() {
    if (m_bFileBlocked)
        return false; // said once, when the file was found
    std::string folder = parentFolder(m_filePath);
    if (!FileUtils::getInstance()->createDirectories(folder)) {
        engineLog("UserDefault: cannot create the folder %s: %s", folder.c_str(),
                  std::strerror(errno));
        return false;
    }

    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRootName);
    for (const auto& [key, value] : m_values) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute("key") = key.c_str();
        if (!value.empty())
            entry.text().set(value.c_str());
    }
    m_flushBuffer.clear();
    StringWriter writer(m_flushBuffer);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);

    const char* step = "open";
    int fd = createTemporary();
    bool ok = fd >= 0;
    if (ok) {
        step = "write";
        ok = writeAll(fd, m_flushBuffer);
        if (ok) {
            step = "fsync";
            ok = ::fsync(fd) == 0;
        }
        int savedErrno = errno;
        if (::close(fd) != 0 && ok) {
            step = "close";
            ok = false;
        } else {
            errno = savedErrno;
        }
    }
    if (ok) {
        step = "rename";
        ok = ::rename(m_tempPath.c_str(), m_filePath.c_str()) == 0;
    }
    if (!ok) {
        int savedErrno = errno;
        if (fd >= 0)
            ::unlink(m_tempPath.c_str());
        engineLog("UserDefault: cannot save %s (%s: %s)", m_filePath.c_str(), step,
                  std::strerror(savedErrno));
        return false;
    }
    // The rename is durable only once the folder itself is on disk.
    syncFolder(folder);
    if (g_flushListener)
        g_flushListener(m_filePath);
    return true;
}

void UserDefault::setFlushListener(std::function<void(const std::string&)> listener) {
    g_flushListener = std::move(listener);
}

// A new temporary file of this process's own in the store's folder, or -1. Exclusive creation
// never follows a link, never opens a FIFO or a folder planted at the name, and keeps two
// games saving into one folder off each other's file.
int UserDefault::createTemporary() {
    static std::atomic<unsigned> counter{0};
    const long pid = static_cast<long>(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_tempPath = m_filePath;
        m_tempPath += kTempSuffix;
        m_tempPath += '-';
        m_tempPath += NumberText(pid).view();
        m_tempPath += '-';
        m_tempPath += NumberText(counter.fetch_add(1) + 1).view();
        int fd = ::open(m_tempPath.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}
