#include "app/platform_calls.h"

#include "app/game_manager.h"
#include "menus/tamsik_ad_layer.h"
#include "services/ad_manager.h"
#include "services/java_host.h"
#include "services/native_callback_target.h"
#include "services/platform_play_services.h"
#include "services/social_gaming_manager.h"
#include "services/store_platform.h"
#include "services/url_helper.h"

namespace platform_calls {

// Runs in the game manager's pre-initialisation: from here on the Java side's callbacks have a
// manager to reach.
void AdManagerInit() {
    NativeCallbackTarget::Set(GameManager::Instance());
    PlatformPlayServices::InstallUnlessReplaced();
    AdManager::Instance()->Init();
}

void AdManagerLoadInterstitialAd() {
    AdManager::Instance()->LoadInterstitialAd();
}

float AdBannerHeightOnScreen() {
    AdManager* ads = AdManager::Instance();
    return ads->IsBannerAdDisplayed() ? static_cast<float>(ads->GetAdsHeight()) : 0.0f;
}

bool CallJavaIsTablet(bool& isTablet) {
    isTablet = false;
    return CallJavaStaticBoolean(NativeExtensionsClassPath(), "isTablet", "()Z", isTablet);
}

bool CallJavaQuitApplication() {
    return CallJavaVoidMethod(NativeExtensionsClassPath(), "quitApplication");
}

bool SocialGamingIsAvailable() {
    return SocialGamingManager::Instance()->IsAvailable();
}

void SocialGamingAuthenticatePlayer() {
    SocialGamingManager::Instance()->AuthenticatePlayer();
}

void SocialGamingSubmitAchievement(const std::string& id, float percent) {
    SocialGamingManager::Instance()->SubmitAchievement(id.c_str(), percent);
}

void SocialGamingShowLeaderboard(const char* leaderboardId) {
    SocialGamingManager::Instance()->ShowLeaderboard(leaderboardId);
}

void SocialGamingShowAchievements() {
    SocialGamingManager::Instance()->ShowAchievements();
}

bool OpenDeveloperAppStoreURL() {
    return URLHelper::Instance()->OpenDeveloperAppStoreURL();
}

bool OpenHomePageURL() {
    return URLHelper::Instance()->OpenHomePageURL();
}

bool OpenTwitterURL() {
    return URLHelper::Instance()->OpenTwitterURL();
}

bool OpenFacebookURL() {
    return URLHelper::Instance()->OpenFacebookURL();
}

bool OpenAppStore(int titleNumber, bool fullEdition) {
    return StorePlatform::OpenAppStore(titleNumber, fullEdition);
}

CommonLayer* CreateCrossPromotionLayer() {
    TamsikAdLayer* layer = TamsikAdLayer::create();
    if (layer != nullptr) {
        layer->retain();
    }
    return layer;
}

} // namespace platform_calls
