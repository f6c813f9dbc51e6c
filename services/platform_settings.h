#pragma once

// The maker's addresses and store accounts. Each can be overridden with a compile definition of
// the same name; these are the defaults.

#ifndef ZORBLET_HOME_PAGE_URL
#define ZORBLET_HOME_PAGE_URL "https://www.tamsikgames.com/"
#endif
#ifndef ZORBLET_TWITTER_URL
#define ZORBLET_TWITTER_URL "https://twitter.com/tamsikgames"
#endif
#ifndef ZORBLET_FACEBOOK_URL
#define ZORBLET_FACEBOOK_URL "https://www.facebook.com/tamsikgames"
#endif
// The publisher name of the Google Play search, already in its URL-encoded form.
#ifndef ZORBLET_GOOGLE_PLAY_PUBLISHER
#define ZORBLET_GOOGLE_PLAY_PUBLISHER "Tamsik%20Games"
#endif
#ifndef ZORBLET_SAMSUNG_SELLER_ID
#define ZORBLET_SAMSUNG_SELLER_ID "tamsikgames"
#endif
#ifndef ZORBLET_OPERA_VENDOR_ID
#define ZORBLET_OPERA_VENDOR_ID "41226"
#endif

namespace platform_settings {

inline constexpr const char* kHomePageURL = ZORBLET_HOME_PAGE_URL;
inline constexpr const char* kTwitterURL = ZORBLET_TWITTER_URL;
inline constexpr const char* kFacebookURL = ZORBLET_FACEBOOK_URL;
inline constexpr const char* kGooglePlayPublisher = ZORBLET_GOOGLE_PLAY_PUBLISHER;
inline constexpr const char* kSamsungSellerId = ZORBLET_SAMSUNG_SELLER_ID;
inline constexpr const char* kOperaVendorId = ZORBLET_OPERA_VENDOR_ID;

// Store links. The one URL function opens only market, http and https addresses, so Samsung
// and Amazon are reached through their stores' web addresses, which the store applications
// take over on the device.
inline constexpr const char* kGooglePlayDetails = "market://details?id=";
inline constexpr const char* kGooglePlaySearchPublisher = "market://search?q=pub:";
inline constexpr const char* kSamsungProductDetail = "https://galaxystore.samsung.com/detail/";
inline constexpr const char* kSamsungSellerDetail = "https://galaxystore.samsung.com/seller/";
inline constexpr const char* kAmazonProduct = "https://www.amazon.com/gp/mas/dl/android?p=";
inline constexpr const char* kAmazonShowAll = "&showAll=1";
inline constexpr const char* kOperaBadge = "https://apps.opera.com/badge.php?a=c&v=";
inline constexpr const char* kOperaBadgeProduct = "&did=";
inline constexpr const char* kOperaCatalogue =
    "https://apps.opera.com/en_us/catalog.php?vendor_id=";

// The longest link that is opened; a longer one is not cut short but refused.
inline constexpr int kMaxLinkLength = 255;

} // namespace platform_settings
