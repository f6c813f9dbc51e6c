/*
 * Forwards a play session's service requests to singletons fetched anew on every call, and keeps
 * no state of its own. InstallUnlessReplaced hands the one static object to PlayServices, after
 * which calls made through that base class land here. Ad requests go on to AdManager, scores to
 * SocialGamingManager and sharing to StorePlatform.
 */
#include "services/platform_play_services.h"

#include "services/ad_manager.h"
#include "services/social_gaming_manager.h"
#include "services/store_platform.h"

#include <typeinfo>

PlatformPlayServices* PlatformPlayServices::Instance() {
    static PlatformPlayServices s_services;
    return &s_services;
}

void PlatformPlayServices::InstallUnlessReplaced() {
    // Only the do-nothing default is exactly a PlayServices.
    PlayServices* current = PlayServices::Get();
    // typeid of the dereferenced pointer gives the object's dynamic type, so a derived class, this
    // one included, fails the comparison. A second call therefore changes nothing.
    if (typeid(*current) == typeid(PlayServices)) {
        PlayServices::Set(Instance());
    }
}

bool PlatformPlayServices::IsVideoAdSupported() {
    return AdManager::Instance()->IsVideoAdsSupported();
}

bool PlatformPlayServices::CanShowVideoAd() {
    return AdManager::Instance()->CanShowVideoAd();
}

void PlatformPlayServices::ShowVideoAd() {
    AdManager::Instance()->ShowVideoAd();
}

bool PlatformPlayServices::IsInterstitialAdReady() {
    return AdManager::Instance()->IsInterstitialAdReady();
}

void PlatformPlayServices::ShowInterstitialAd() {
    AdManager::Instance()->ShowInterstitialAd();
}

void PlatformPlayServices::ShowBannerAds() {
    AdManager::Instance()->ShowAds();
}

void PlatformPlayServices::HideBannerAds() {
    AdManager::Instance()->HideAds();
}

float PlatformPlayServices::GetBannerAdHeight() {
    // Only a banner on screen covers anything; a hidden view keeps its last network's height.
    AdManager* ads = AdManager::Instance();
    // A displayed banner of height 90 gives 90.0f; once it is hidden the answer is 0.0f, whatever
    // GetAdsHeight still holds.
    return ads->IsBannerAdDisplayed() ? static_cast<float>(ads->GetAdsHeight()) : 0.0f;
}

bool PlatformPlayServices::IsSocialGamingAvailable() {
    return SocialGamingManager::Instance()->IsAvailable();
}

void PlatformPlayServices::SubmitScore(int score, const std::string& leaderboard) {
    // SocialGamingManager ignores the third argument, hence the null, and drops a score below 1.
    SocialGamingManager::Instance()->SubmitScore(score, leaderboard.c_str(), nullptr);
}

bool PlatformPlayServices::IsSocialShareSupported() {
    return StorePlatform::IsSocialShareSupported();
}

void PlatformPlayServices::SocialShare(const std::string& text1, const std::string& text2,
                                       const std::string& text3, const std::string& text4,
                                       const std::string& title, const std::string& link,
                                       const std::string& image) {
    // Seven arguments select the longer overload, whose body is empty, so nothing is shared.
    StorePlatform::SocialShare(text1.c_str(), text2.c_str(), text3.c_str(), text4.c_str(),
                               title.c_str(), link.c_str(), image.c_str());
}
