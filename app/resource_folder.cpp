/*
 * Checks a folder in steps: it must exist, be a directory, be open to this process, and hold the
 * files of ResourceTable::Files(). The first failing step writes the message and ends the check.
 */
#include "app/resource_folder.h"

#include "app/resource_table.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool CheckResourceFolder(const std::string& folder, std::string& problem) {
    struct stat st;
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0) {
        // errno is read only for a non-empty name, since stat was not called for an empty one.
        problem =
            folder.empty() || errno == ENOENT ? "there is no such folder" : std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        problem = "it is not a folder";
        return false;
    }
    // X_OK on a directory is the right to reach the files in it, which the loop below needs.
    if (::access(folder.c_str(), R_OK | X_OK) != 0) {
        problem = std::string("the folder cannot be read: ") + std::strerror(errno);
        return false;
    }
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    std::string first;
    int missing = 0;
    for (const ResourceFile& file : ResourceTable::Files()) {
        if (file.m_eKind == EResourceKind_MusicMp3)
            continue; // written only where an encoder was installed
        const std::string path = prefix + file.m_pName;
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(path.c_str(), R_OK) == 0)
            continue;
        if (missing++ == 0)
            first = file.m_pName;
    }
    if (missing == 0)
        return true;
    problem = first + " is missing or unreadable";
    // The first name is already in the message: three missing files add "(and 2 more files)".
    if (missing > 1)
        problem += " (and " + std::to_string(missing - 1) + " more files)";
    return false;
}
