#pragma once

#include <functional>
#include <string>

// Opens a web or store address with the desktop's handler. Only http, https and market
// addresses are accepted (anything else is refused with a log line), and the handler is
// started as `xdg-open <url>` from an argument vector, never through a shell, so no character
// of the address can change what runs. True when the handler was started (or the hook took it).
bool openURL(const std::string& url);

// True for the addresses openURL accepts.
bool isOpenableURL(const std::string& url);

// The platform's own opener, used instead of xdg-open (the Android build has no xdg-open: its
// activity opens links). An empty function goes back to the default.
void setOpenURLHandler(std::function<bool(const std::string&)> handler);

// While set, accepted addresses go to the hook instead of xdg-open (tests, the Harness); its
// answer is openURL's. An empty function restores xdg-open.
void setOpenURLHook(std::function<bool(const std::string&)> hook);
