#pragma once

// The Android store the application was installed from, the store pages of the maker's other
// titles, and result sharing (not offered on this platform). The detected store is cached in
// the game manager.
class StorePlatform {
public:
    // 1 Google Play, 2 Amazon, 3 Samsung, 4 Opera; 0 while the Java side cannot tell, in which
    // case it is asked again next time.
    static int GetAndroidPlatform();
    // The store page of title `titleNumber` (2 to 12) in the current store; false when the
    // title has no entry there.
    static bool OpenAppStore(int titleNumber, bool fullEdition);

    static bool IsSocialShareSupported() { return false; }
    static void SocialShare(const char* text, const char* title, const char* link);
    static void SocialShare(const char* text1, const char* text2, const char* text3,
                            const char* text4, const char* text5, const char* link,
                            const char* imageName);

    // The store for a package name: searched for "amazon", "samsung", "opera" in that order.
    static int PlatformForPackageName(const char* packageName);
};
