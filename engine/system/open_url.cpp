/*
 * Checks an address with isOpenableURL, then gives it to the first taker: the hook, the platform
 * handler, or the build's own opener. Whichever takes it decides the result, with no fallback to
 * the next one. On the desktop the opener is a child process whose id is remembered and collected
 * during a later openURL call.
 */
#include "engine/system/open_url.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace {

std::function<bool(const std::string&)>& hookSlot() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

std::function<bool(const std::string&)>& handlerSlot() {
    static std::function<bool(const std::string&)> handler;
    return handler;
}

#if !defined(__EMSCRIPTEN__) && !defined(ZORBLET_ANDROID)
// Handlers started earlier; reaped without waiting so none stays a zombie for long.
std::vector<pid_t>& startedHandlers() {
    static std::vector<pid_t> pids;
    return pids;
}

// Polls the remembered ids one by one instead of waiting for any child, so exit statuses of the
// program's other children are left to their owners.
void reapFinishedHandlers() {
    auto& pids = startedHandlers();
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        pid_t r = ::waitpid(pids[i], &status, WNOHANG);
        // A running child gives 0 and stays listed. ECHILD means there is nothing left to wait
        // for, so the id is dropped as well.
        if (r == pids[i] || (r < 0 && errno == ECHILD)) {
            // The last id fills the gap and i stays put, so the moved id is checked next.
            pids[i] = pids.back();
            pids.pop_back();
        } else {
            ++i;
        }
    }
}
#endif

// Folds ASCII capitals in the text only, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

// Bytes are read as unsigned so that UTF-8 bytes from 0x80 up do not count as control characters.
bool isOpenableURL(const std::string& url) {
    // Control characters (including an embedded NUL, which would cut the argument short) have
    // no place in an address.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f)
            return false;
    std::string_view u(url);
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(u, scheme))
            return u.size() > scheme.size() && u[scheme.size()] != '/';
    if (startsWithNoCase(u, "market:"))
        return u.size() > 7;
    return false;
}

bool openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        engineLog("openURL: refused \"%s\" (only http, https and market addresses open)",
                  url.c_str());
        return false;
    }
    if (hookSlot())
        return hookSlot()(url);
    if (handlerSlot())
        return handlerSlot()(url);

#if defined(__EMSCRIPTEN__)
    // The page opens the address in a tab of its own, with no hold on this one.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
#elif defined(ZORBLET_ANDROID)
    engineLog("openURL: no opener for \"%s\" (the activity has not started)", url.c_str());
    return false;
#else
    reapFinishedHandlers();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        // posix_spawnp returns its error code, so the message comes from rc and not from errno.
        engineLog("openURL: cannot start xdg-open: %s", std::strerror(rc));
        return false;
    }
    startedHandlers().push_back(pid);
    // Reports only that the program started; its exit status is never examined.
    return true;
#endif
}

void setOpenURLHandler(std::function<bool(const std::string&)> handler) {
    handlerSlot() = std::move(handler);
}

void setOpenURLHook(std::function<bool(const std::string&)> hook) {
    hookSlot() = std::move(hook);
}
