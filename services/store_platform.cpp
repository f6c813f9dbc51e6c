/*
 * Finds out which store the application came from and opens a title's page there.
 * GetAndroidPlatform asks Java for the package name, classifies it and caches the store in
 * ServiceHost. OpenAppStore then picks that store's id from the title table and leaves building
 * the link to URLHelper.
 */
#include "services/store_platform.h"

#include "app/service_host.h"
#include "common/units.h"
#include "services/java_host.h"
#include "services/url_helper.h"

#include <cstring>
#include <string>

namespace {

// The maker's titles in each store; null where a title is not offered.
struct TitleEntry {
    int number;
    const char* googlePlay;
    const char* samsung;
    // Amazon alone has separate ids for the full and the free edition; for the other stores
    // fullEdition makes no difference.
    const char* amazonFull;
    const char* amazonFree;
    // A product number kept as text, since it is appended to the link like the package names.
    const char* opera;
};

// The first row with a matching number wins, so numbers must stay unique; the order of the rows
// does not matter.
const TitleEntry kTitles[] = {
    {2, "com.tamsik.blockdrop", "com.tamsik.blockdrop.samsung", "com.tamsik.blockdrop",
     "com.tamsik.blockdrop.free", "40112"},
    {3, "com.tamsik.skyhopper", nullptr, "com.tamsik.skyhopper", "com.tamsik.skyhopper.free",
     nullptr},
    {4, "com.tamsik.pixelrace", "com.tamsik.pixelrace.samsung", nullptr, nullptr, "40487"},
    {5, "com.tamsik.tilesmash", "com.tamsik.tilesmash.samsung", "com.tamsik.tilesmash",
     "com.tamsik.tilesmash.free", nullptr},
    {6, "com.tamsik.orbitrun", nullptr, nullptr, "com.tamsik.orbitrun.free", "40731"},
    {7, "com.tamsik.bubblebeat", "com.tamsik.bubblebeat.samsung", "com.tamsik.bubblebeat",
     "com.tamsik.bubblebeat.free", "40802"},
    {8, "com.tamsik.zorblet", "com.tamsik.zorblet.samsung", "com.tamsik.zorblet",
     "com.tamsik.zorblet.free", "41003"},
    {9, "com.tamsik.gravityflip", "com.tamsik.gravityflip.samsung", nullptr, nullptr, nullptr},
    {10, "com.tamsik.stackrush", nullptr, "com.tamsik.stackrush", "com.tamsik.stackrush.free",
     "41118"},
    {11, "com.tamsik.neondash", "com.tamsik.neondash.samsung", "com.tamsik.neondash",
     "com.tamsik.neondash.free", "41190"},
    {12, nullptr, "com.tamsik.cavejumper.samsung", "com.tamsik.cavejumper",
     "com.tamsik.cavejumper.free", nullptr},
};

const TitleEntry* FindTitle(int number) {
    for (const TitleEntry& entry : kTitles) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

int StorePlatform::PlatformForPackageName(const char* packageName) {
    // The search is case-sensitive and takes the first hit: "com.tamsik.zorblet.samsung" gives
    // Samsung, while "com.tamsik.zorblet" matches nothing and falls through to Google Play. The
    // name must not be null, as strstr requires a string.
    if (std::strstr(packageName, "amazon") != nullptr) {
        return EStorePlatform_Amazon;
    }
    if (std::strstr(packageName, "samsung") != nullptr) {
        return EStorePlatform_Samsung;
    }
    if (std::strstr(packageName, "opera") != nullptr) {
        return EStorePlatform_Opera;
    }
    return EStorePlatform_GooglePlay;
}

int StorePlatform::GetAndroidPlatform() {
    ServiceHost& host = ServiceHost::Get();
    if (host.GetStorePlatform() != EStorePlatform_Unknown) {
        return host.GetStorePlatform();
    }
    std::string package;
    if (!CallJavaStaticString(NativeExtensionsClassPath(), "getAppPackageName",
                              "()Ljava/lang/String;", package)) {
        // Nothing is cached on this path, so a later call can still detect the store.
        return EStorePlatform_Unknown;
    }
    const int platform = PlatformForPackageName(package.c_str());
    // The value is never Unknown here, because an unrecognised name counts as Google Play; one
    // successful answer from Java therefore settles the store.
    host.SetStorePlatform(platform);
    return platform;
}

bool StorePlatform::OpenAppStore(int titleNumber, bool fullEdition) {
    const TitleEntry* title = FindTitle(titleNumber);
    if (title == nullptr) {
        return false;
    }
    const char* productId = nullptr;
    switch (GetAndroidPlatform()) {
    case EStorePlatform_GooglePlay:
        productId = title->googlePlay;
        break;
    case EStorePlatform_Samsung:
        productId = title->samsung;
        break;
    case EStorePlatform_Amazon:
        // Title 6 has only a free edition here: asking for the full one yields null, and the
        // result is false.
        productId = fullEdition ? title->amazonFull : title->amazonFree;
        break;
    case EStorePlatform_Opera:
        productId = title->opera;
        break;
    default:
        return false;
    }
    // OpenAppStoreURL asks for the platform again and chooses the link form by it; the cached
    // store keeps that form in step with the id chosen here.
    return productId != nullptr && URLHelper::Instance()->OpenAppStoreURL(productId);
}

void StorePlatform::SocialShare(const char*, const char*, const char*) {}

void StorePlatform::SocialShare(const char*, const char*, const char*, const char*, const char*,
                                const char*, const char*) {}
