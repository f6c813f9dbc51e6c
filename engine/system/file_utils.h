#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AssetSource;

// Finds and reads the game's resource files, and names the per-user writable folder.
// Relative names are looked up in the search paths in order; the first match wins.
class FileUtils {
public:
    ~FileUtils();
    static FileUtils* getInstance();
    // Forgets search paths and the writable-path override (tests).
    static void destroyInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // The path of an existing regular file for `filename`, "" when there is none. An absolute
    // name is answered as it stands when it exists. With no search paths, relative names are
    // looked up in the current folder.
    std::string fullPathForFilename(const std::string& filename) const;
    // True when `filename` resolves to an existing regular file.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole-file reads; `filename` is resolved like fullPathForFilename. An empty vector or
    // string answers a missing or unreadable file.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Reads into the caller's buffer, reusing its capacity; false (and an empty buffer) when
    // the file is missing or cannot be read. Tells an empty file from a missing one.
    bool getDataFromFile(const std::string& filename, std::vector<uint8_t>& buffer) const;

    // Packed resources (the APK's assets): relative names not found in the search paths are
    // looked up there, and answered as "assets/<name>", which every read here understands.
    // Null removes it.
    void setAssetSource(std::unique_ptr<AssetSource> source);
    const AssetSource* getAssetSource() const { return m_assetSource.get(); }
    // True for a path answered from the asset source (a name under "assets/" while one is set).
    bool isAssetPath(const std::string& path) const;
    static constexpr const char* kAssetPrefix = "assets/";

    // The per-user data folder, absolute, with a trailing '/': the override when one is set,
    // else $XDG_DATA_HOME/zorblet/, else ~/.local/share/zorblet/. Not created here.
    std::string getWritablePath() const;
    // Overrides the writable folder (command line, tests); a relative one is taken from the
    // current folder now. "" goes back to the default.
    void setWritablePath(const std::string& path);
    // `path` when absolute, else the current folder joined with it ("" stays "").
    static std::string absolutePath(const std::string& path);
    // Creates `path` and its missing parents; true when it exists as a folder afterwards.
    bool createDirectories(const std::string& path) const;

private:
    FileUtils();

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::unique_ptr<AssetSource> m_assetSource;
};
