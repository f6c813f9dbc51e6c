#pragma once

#include <string>

class CommonLayer;

// The calls the application core makes into the platform services (Java side, ads, social
// gaming, store links, the cross-promotion overlay). Without a Java side each answers as a
// platform without that service would: nothing happens, queries answer false or 0.
namespace platform_calls {

// Ads.
void AdManagerInit();
void AdManagerLoadInterstitialAd();
// Height in pixels of the banner on screen; 0 when none is shown.
float AdBannerHeightOnScreen();

// Java side: false when the method cannot be called.
bool CallJavaIsTablet(bool& isTablet);
bool CallJavaQuitApplication();

// Social gaming.
bool SocialGamingIsAvailable();
void SocialGamingAuthenticatePlayer();
void SocialGamingSubmitAchievement(const std::string& id, float percent);
// Null shows the list of all boards.
void SocialGamingShowLeaderboard(const char* leaderboardId);
void SocialGamingShowAchievements();

// Store and web links: false when nothing was opened.
bool OpenDeveloperAppStoreURL();
bool OpenHomePageURL();
bool OpenTwitterURL();
bool OpenFacebookURL();
// The store page of another of the maker's titles in the store the game came from.
bool OpenAppStore(int titleNumber, bool fullEdition);

// The cross-promotion overlay, with one reference for the caller; null when there is none.
CommonLayer* CreateCrossPromotionLayer();

} // namespace platform_calls
