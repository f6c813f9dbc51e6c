/*
 * Answers the application core's platform requests by passing each to the ad, social gaming,
 * store, link or Java helper that does the work, and holds no data itself. AdManagerInit connects
 * the game manager to the Java callbacks, and ForgetManager disconnects it again. Where a request
 * can fail, the helper's bool is handed back unchanged.
 */
#include "services/service_platform_calls.h"

#include "app/service_host.h"
#include "services/ad_manager.h"
#include "services/java_host.h"
#include "services/native_callback_target.h"
#include "services/platform_play_services.h"
#include "services/social_gaming_manager.h"
#include "services/store_platform.h"
#include "services/url_helper.h"

ServicePlatformCalls* ServicePlatformCalls::Instance() {
    static ServicePlatformCalls calls;
    return &calls;
}

void ServicePlatformCalls::AdManagerInit() {
    // The target is registered before Init, so a Java callback raised while the ads start already
    // finds its manager.
    NativeCallbackTarget::Set(ServiceHost::Get().GetCallbackTarget());
    PlatformPlayServices::InstallUnlessReplaced();
    AdManager::Instance()->Init();
}

void ServicePlatformCalls::AdManagerLoadInterstitialAd() {
    AdManager::Instance()->LoadInterstitialAd();
}

float ServicePlatformCalls::AdBannerHeightOnScreen() {
    AdManager* ads = AdManager::Instance();
    return ads->IsBannerAdDisplayed() ? static_cast<float>(ads->GetAdsHeight()) : 0.0f;
}

bool ServicePlatformCalls::CallJavaIsTablet(bool& isTablet) {
    // A failed call leaves its result untouched, so this preset makes the answer false in that
    // case. The return value tells "not a tablet" from "could not ask".
    isTablet = false;
    return CallJavaStaticBoolean(NativeExtensionsClassPath(), "isTablet", "()Z", isTablet);
}

bool ServicePlatformCalls::CallJavaQuitApplication() {
    return CallJavaVoidMethod(NativeExtensionsClassPath(), "quitApplication");
}

bool ServicePlatformCalls::SocialGamingIsAvailable() {
    return SocialGamingManager::Instance()->IsAvailable();
}

void ServicePlatformCalls::SocialGamingAuthenticatePlayer() {
    SocialGamingManager::Instance()->AuthenticatePlayer();
}

void ServicePlatformCalls::SocialGamingSubmitAchievement(const std::string& id, float percent) {
    // c_str() is never null, so of the two checks in SubmitAchievement only the one on the
    // percentage can drop this call.
    SocialGamingManager::Instance()->SubmitAchievement(id.c_str(), percent);
}

void ServicePlatformCalls::SocialGamingShowLeaderboard(const char* leaderboardId) {
    // Null is a valid id here and opens the list of all boards.
    SocialGamingManager::Instance()->ShowLeaderboard(leaderboardId);
}

void ServicePlatformCalls::SocialGamingShowAchievements() {
    SocialGamingManager::Instance()->ShowAchievements();
}

bool ServicePlatformCalls::OpenDeveloperAppStoreURL() {
    return URLHelper::Instance()->OpenDeveloperAppStoreURL();
}

bool ServicePlatformCalls::OpenHomePageURL() {
    return URLHelper::Instance()->OpenHomePageURL();
}

bool ServicePlatformCalls::OpenTwitterURL() {
    return URLHelper::Instance()->OpenTwitterURL();
}

bool ServicePlatformCalls::OpenFacebookURL() {
    return URLHelper::Instance()->OpenFacebookURL();
}

bool ServicePlatformCalls::OpenAppStore(int titleNumber, bool fullEdition) {
    return StorePlatform::OpenAppStore(titleNumber, fullEdition);
}

int ServicePlatformCalls::GetAndroidPlatform() {
    return StorePlatform::GetAndroidPlatform();
}

void ServicePlatformCalls::ForgetManager(GameManagerBase* manager) {
    // Only the registered manager can clear the target. If B has replaced A, ForgetManager(A)
    // leaves B registered; without the comparison, A's late end would cut B off from the
    // callbacks.
    if (NativeCallbackTarget::Get() == manager)
        NativeCallbackTarget::Set(nullptr);
}
