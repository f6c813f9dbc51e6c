#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The persistent key/value settings store: typed values under text keys, kept in memory and
// written to an XML file in the writable folder by flush(). Every read takes a default that
// answers a missing key or a value of another type. A flush replaces the file atomically, so
// a crash leaves either the old or the new file. A file that cannot be read as a store is
// moved aside under a time-stamped name (kept, never overwritten) and the store starts empty.
// A file this user may not read is not damaged: the store starts empty and never saves over
// it. The file is read directly from its path, never through the resource search paths.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Drops the instance without flushing; the next getInstance() reads the file again.
    static void resetInstance();
    // The file the next instance uses (a relative path is taken from the current folder now);
    // "" goes back to <writable path>/UserDefault.xml. Drops the current instance.
    static void setFilePath(const std::string& path);
    static std::string getFilePath();

    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f) const;
    double getDoubleForKey(std::string_view key, double defaultValue = 0.0) const;
    std::string getStringForKey(std::string_view key, const std::string& defaultValue = "") const;

    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);
    void deleteValueForKey(std::string_view key);
    bool hasKey(std::string_view key) const;

    // Writes the store to its file: a temporary file of a name of its own in the same folder
    // (created exclusively, never through a link), fsync, rename over the old file, fsync of
    // the folder. False (and a log line) when the file could not be replaced; the old file is
    // then left as it was. False without a word when the store may not save (said at load).
    bool flush();

    // Keeps the file as it was loaded (byte for byte, even after saves) under the same
    // time-stamped name as an unusable one, for a caller that rejects what it holds and is
    // about to save over it; `reason` goes to the log. True when the file was kept aside or
    // there was none; false when it could not be, and the store then refuses to save.
    bool keepFileAside(const char* reason);

    // Called with the file's path after every flush that replaced it; null: nobody. Hosts
    // whose files live in memory (the browser) copy them to lasting storage there.
    static void setFlushListener(std::function<void(const std::string&)> listener);

    // Where a file was moved aside, at load or by keepFileAside ("" when none was).
    const std::string& getMovedAsidePath() const { return m_movedAsidePath; }

    using Values = std::map<std::string, std::string, std::less<>>;
    // Reads the entries of a settings file held in memory (the first entry of a key wins).
    // False with `problem` naming the fault when the bytes are not a settings file.
    static bool parseEntries(const uint8_t* data, size_t size, Values& out, std::string& problem);

private:
    UserDefault() = default;
    void load();
    std::string asideName(int n) const;
    bool moveAside(const char* what);
    void removeStaleTemporaries() const;
    int createTemporary();
    void setText(std::string_view key, std::string_view text);
    const std::string* find(std::string_view key) const;

    std::string m_filePath;
    Values m_values;
    std::string m_movedAsidePath;
    std::string m_flushBuffer;
    std::string m_tempPath;
    // Set when a file that could not be read (or moved aside) is there: flushing would
    // overwrite it.
    bool m_bFileBlocked = false;
    // The bytes of the file read at load (a few kilobytes), for keepFileAside.
    std::vector<uint8_t> m_loadedBytes;
    bool m_bFileLoaded = false;
};
