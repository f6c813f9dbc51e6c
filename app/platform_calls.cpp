#include "app/platform_calls.h"

#include "app/game_manager.h"
#include "platform/ad_manager.h"
#include "platform/java_host.h"
#include "platform/native_callback_target.h"
#include "platform/platform_play_services.h"
#include "platform/social_gaming_manager.h"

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

// The overlay belongs to the menus; until they provide it there is none.
CommonLayer* CreateCrossPromotionLayer() {
    return nullptr;
}

} // namespace platform_calls
