#pragma once

#include <string>

// Opens the maker's web pages and store pages, each through the engine's one URL function;
// every operation answers whether a link was opened.
class URLHelper {
public:
    static URLHelper* Instance();
    static URLHelper* Singleton;

    bool OpenURL(const char* url);
    // The store page of a title: a package name, or on Opera a product number.
    bool OpenAppStoreURL(const char* productId);
    bool OpenDeveloperAppStoreURL();
    bool OpenHomePageURL();
    bool OpenTwitterURL();
    bool OpenFacebookURL();

    // A package name or product number fit for a link: letters, digits, '.' and '_' only.
    static bool IsValidProductId(const char* productId);

private:
    URLHelper();
    // Opens `link` unless it is longer than a link may be.
    bool OpenLink(const std::string& link);
};
