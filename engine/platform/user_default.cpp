/*
 * Keeps settings as text in a key-to-string map, loaded from an XML file and written back by
 * flush. getInstance creates the shared object, fixes its path and loads it; the typed getters
 * parse the stored text on each call, and the setters change it in memory. A file that exists but
 * cannot be used is renamed by moveAside, so its contents are kept; if that fails, m_bFileBlocked
 * makes flush refuse to write. flush fills a temporary file and renames it over the old one, so a
 * failed save leaves the previous settings in place.
 */
#include "engine/platform/user_default.h"

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kRootName = "userDefaultRoot";
constexpr const char* kEntryName = "entry";
constexpr const char* kFileName = "UserDefault.xml";
// A settings file is a few kilobytes; anything far larger is not ours and is not read whole.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

// The function-local static is built on first use, so the slot does not depend on the
// initialization order of other globals.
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
    // For "  42\n", first is 2 and last is 3, so the view covers the two characters "42". It
    // points into the caller's text.
    return text.substr(first, last - first + 1);
}

// Parses the whole text as one number; false for empty text, trailing characters or a value
// out of range.
template <typename T> bool parseNumber(std::string_view text, T& out) {
    text = trimmed(text);
    if (text.empty())
        return false;
    // from_chars accepts a minus sign but not a leading plus, so "+42" is read as "42".
    if (text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // ptr must reach the end: "3.5" read as an int stops at the dot and is refused rather than cut
    // to 3.
    return ec == std::errc() && ptr == end;
}

// The stored number, or `fallback` when the key is missing or holds no number of type T.
template <typename T> T numberOr(const std::string* text, T fallback) {
    T value{};
    return text && parseNumber(*text, value) ? value : fallback;
}

// The shortest text that reads back as the same number.
class NumberText {
public:
    // The text lives in this object, so a view must not outlive it. 32 bytes are enough for the
    // types used here: the longest int takes 11 characters and the longest shortest-form double
    // 24.
    template <typename T> explicit NumberText(T value) {
        auto [ptr, ec] = std::to_chars(m_buffer, m_buffer + sizeof m_buffer, value);
        m_size = ec == std::errc() ? static_cast<size_t>(ptr - m_buffer) : 0;
    }
    std::string_view view() const { return {m_buffer, m_size}; }

private:
    char m_buffer[32];
    size_t m_size;
};

// "/data/x.xml" gives "/data", "/x.xml" gives "/" and a bare "x.xml" gives ".", so the result can
// always be opened as a folder path.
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
    // These two codes mean that the kernel or the file system lacks the flag, so the fallback
    // below runs. Other errors, EEXIST among them, are real results and stay in errno for
    // moveAside.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link also counts as an existing target.
    // Setting EEXIST gives the caller the same signal as renameat2.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data, so the loop goes on from the count done so far; a
        // call interrupted by a signal is repeated.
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

// Lets pugixml save into a string; the document may arrive in several pieces, so each is appended.
// The string must outlive the writer.
struct StringWriter : pugi::xml_writer {
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, size_t size) override {
        m_out.append(static_cast<const char*>(data), size);
    }
    std::string& m_out;
};

} // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UserDefault());
        // load reads m_filePath, so the path has to be set first. It stays fixed for the life of
        // this instance.
        slot->m_filePath = getFilePath();
        slot->load();
    }
    return slot.get();
}

// Destroys the instance, so pointers obtained earlier from getInstance dangle; the next
// getInstance call reads the file again.
void UserDefault::resetInstance() {
    instanceSlot().reset();
}

// The instance is dropped because it still holds the old path and its values. An empty path
// returns to the default location.
void UserDefault::setFilePath(const std::string& path) {
    filePathOverride() = path;
    resetInstance();
}

std::string UserDefault::getFilePath() {
    if (!filePathOverride().empty())
        return filePathOverride();
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::load() {
    m_values.clear();
    struct stat st;
    if (::stat(m_filePath.c_str(), &st) != 0) {
        // ENOENT and ENOTDIR mean that no file exists at this path, which is normal. After any
        // other error a file may be there, so it must not be overwritten unseen.
        if (errno != ENOENT && errno != ENOTDIR) {
            engineLog("UserDefault: cannot examine %s: %s", m_filePath.c_str(),
                      std::strerror(errno));
            m_bFileBlocked = !moveAside();
        }
        return; // first start: no file yet
    }
    std::string problem;
    std::vector<uint8_t> data;
    // Type and size are checked before reading, so a folder, a pipe or a huge file never reaches
    // getDataFromFile.
    if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else if (st.st_size > kMaxFileSize) {
        problem = "file too large";
    } else if (!FileUtils::getInstance()->getDataFromFile(m_filePath, data)) {
        problem = "file cannot be read";
    } else {
        parseEntries(data.data(), data.size(), m_values, problem);
    }
    if (!problem.empty()) {
        m_values.clear();
        engineLog("UserDefault: %s is unusable (%s)", m_filePath.c_str(), problem.c_str());
        // Once the file is out of the way, a later flush may create a new one; if it could not be
        // moved, saving stays blocked for this instance.
        m_bFileBlocked = !moveAside();
    }
}

bool UserDefault::parseEntries(const uint8_t* data, size_t size, Values& out,
                               std::string& problem) {
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps whitespace that is an element's only content, so a stored value
    // of a single space survives, while the indentation between entries is still dropped.
    pugi::xml_parse_result result = doc.load_buffer(
        data, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    pugi::xml_node root = doc.child(kRootName);
    // The parse result is checked before any entry is copied, so a truncated file yields no values
    // instead of the first few.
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

// Tries the stamped name first, then the same name with "-1", "-2" and so on, which separates
// files set aside within one second. Only EEXIST leads to another try, since a new name would not
// cure other errors.
bool UserDefault::moveAside() {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = m_filePath + ".broken-" + stamp;
    std::string target = base;
    for (int n = 1; n < 1000; ++n) {
        if (renameNoReplace(m_filePath, target)) {
            m_movedAsidePath = target;
            engineLog("UserDefault: moved the unusable file to %s; starting with defaults",
                      target.c_str());
            return true;
        }
        if (errno != EEXIST)
            break;
        target = base + "-" + std::to_string(n);
    }
    engineLog("UserDefault: cannot move %s aside (%s); settings will not be saved",
              m_filePath.c_str(), std::strerror(errno));
    return false;
}

// Returns a pointer into the map, or null for a missing key. It must not be kept across a deletion
// or reload.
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

// Only the lowercase words "true" and "false" count, with surrounding whitespace ignored; "1" or
// "TRUE" gives the default.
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

// The text is returned untrimmed, unlike in the number and bool getters, and an empty stored
// string is a value, not a reason for the default.
std::string UserDefault::getStringForKey(std::string_view key,
                                         const std::string& defaultValue) const {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

// Shared by all the setters. It copies the text into the map, so the temporary NumberText buffers
// may die after the call; the disk is untouched until flush.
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
    if (m_bFileBlocked) {
        engineLog("UserDefault: not saving over the unusable %s", m_filePath.c_str());
        return false;
    }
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
        // An entry without text reads back as an empty string, so empty values keep their key.
        if (!value.empty())
            entry.text().set(value.c_str());
    }
    m_flushBuffer.clear();
    StringWriter writer(m_flushBuffer);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);

    // The temporary file sits in the same folder, because rename replaces a file atomically only
    // within one file system.
    std::string tempPath = m_filePath + ".tmp";
    const char* step = "open";
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        step = "write";
        ok = writeAll(fd, m_flushBuffer);
        if (ok) {
            // The data must reach the disk before the rename; otherwise a power loss could leave
            // the final name on an incomplete file.
            step = "fsync";
            ok = ::fsync(fd) == 0;
        }
        // close may overwrite errno, so the code of an earlier failed write or fsync is kept for
        // the log. A close error counts as the cause only if all went well before it.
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
        ok = ::rename(tempPath.c_str(), m_filePath.c_str()) == 0;
    }
    if (!ok) {
        // unlink can change errno too, so it is saved before the cleanup.
        int savedErrno = errno;
        ::unlink(tempPath.c_str());
        engineLog("UserDefault: cannot save %s (%s: %s)", m_filePath.c_str(), step,
                  std::strerror(savedErrno));
        return false;
    }
    // The rename is durable only once the folder itself is on disk.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
