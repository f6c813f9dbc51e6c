/*
 * Builds store links from the prefixes in platform_settings and opens them, along with the fixed
 * web pages, through openURL. Store links depend on StorePlatform's detected store and pass
 * OpenLink's length limit, whereas OpenURL checks only for null. Ids are checked before they are
 * joined to a link.
 */
#include "services/url_helper.h"

#include "common/units.h"
#include "engine/system/open_url.h"
#include "services/java_host.h"
#include "services/platform_settings.h"
#include "services/store_platform.h"

URLHelper* URLHelper::Singleton = nullptr;

URLHelper* URLHelper::Instance() {
    if (Singleton == nullptr) {
        new URLHelper();
    }
    return Singleton;
}

URLHelper::URLHelper() {
    Singleton = this;
}

bool URLHelper::IsValidProductId(const char* productId) {
    if (productId == nullptr || *productId == '\0') {
        return false;
    }
    // "com.tamsik.zorblet" passes, while "a&b" or "a/b" fails, so an id cannot add a parameter or
    // a path step to the link it is appended to.
    for (const char* c = productId; *c != '\0'; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                        (*c >= '0' && *c <= '9') || *c == '.' || *c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool URLHelper::OpenLink(const std::string& link) {
    // A link of 255 bytes is opened, one of 256 refused.
    if (link.size() > static_cast<size_t>(platform_settings::kMaxLinkLength)) {
        return false;
    }
    return openURL(link);
}

bool URLHelper::OpenURL(const char* url) {
    return url != nullptr && openURL(url);
}

bool URLHelper::OpenAppStoreURL(const char* productId) {
    using namespace platform_settings;
    const int platform = StorePlatform::GetAndroidPlatform();
    if (platform == EStorePlatform_Unknown) {
        return false;
    }
    // This must precede the std::string below, which cannot be built from a null pointer.
    if (!IsValidProductId(productId)) {
        return false;
    }
    const std::string id = productId;
    switch (platform) {
    case EStorePlatform_GooglePlay:
        return OpenLink(kGooglePlayDetails + id);
    case EStorePlatform_Samsung:
        return OpenLink(kSamsungProductDetail + id);
    case EStorePlatform_Amazon:
        return OpenLink(kAmazonProduct + id);
    case EStorePlatform_Opera:
        // The first prefix is wrapped in std::string because two plain C strings cannot be joined
        // with +. With id "41003", the link ends in the vendor id, the "did" parameter name and
        // 41003.
        return OpenLink(std::string(kOperaBadge) + kOperaVendorId + kOperaBadgeProduct + id);
    default:
        return false;
    }
}

bool URLHelper::OpenDeveloperAppStoreURL() {
    using namespace platform_settings;
    switch (StorePlatform::GetAndroidPlatform()) {
    case EStorePlatform_GooglePlay:
        // The publisher name skips IsValidProductId, which would reject the '%' of its URL
        // encoding.
        return OpenLink(std::string(kGooglePlaySearchPublisher) + kGooglePlayPublisher);
    case EStorePlatform_Samsung:
        return IsValidProductId(kSamsungSellerId) &&
               OpenLink(std::string(kSamsungSellerDetail) + kSamsungSellerId);
    case EStorePlatform_Amazon: {
        std::string package;
        // The store may come from the cache, so the package name is fetched here. If Java cannot
        // supply it, the home page opens instead; a name with unfit characters opens nothing.
        if (!CallJavaStaticString(NativeExtensionsClassPath(), "getAppPackageName",
                                  "()Ljava/lang/String;", package)) {
            return OpenHomePageURL();
        }
        if (!IsValidProductId(package.c_str())) {
            return false;
        }
        return OpenLink(kAmazonProduct + package + kAmazonShowAll);
    }
    case EStorePlatform_Opera:
        return IsValidProductId(kOperaVendorId) &&
               OpenLink(std::string(kOperaCatalogue) + kOperaVendorId);
    default:
        // An unknown store still leads to the home page, whereas OpenAppStoreURL answers false for
        // it.
        return OpenHomePageURL();
    }
}

bool URLHelper::OpenHomePageURL() {
    return OpenURL(platform_settings::kHomePageURL);
}

bool URLHelper::OpenTwitterURL() {
    return OpenURL(platform_settings::kTwitterURL);
}

bool URLHelper::OpenFacebookURL() {
    return OpenURL(platform_settings::kFacebookURL);
}
