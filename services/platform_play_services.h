#pragma once

#include "game/play/play_services.h"

// The play session's services on this platform: ads through AdManager, leaderboards through
// SocialGamingManager, sharing unsupported.
class PlatformPlayServices : public PlayServices {
public:
    static PlatformPlayServices* Instance();
    // Installs them for the play session unless other services (a test's) are in place.
    static void InstallUnlessReplaced();

    bool IsVideoAdSupported() override;
    bool CanShowVideoAd() override;
    void ShowVideoAd() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    float GetBannerAdHeight() override;
    bool IsSocialGamingAvailable() override;
    void SubmitScore(int score, const std::string& leaderboard) override;
    bool IsSocialShareSupported() override;
    void SocialShare(const std::string& text1, const std::string& text2, const std::string& text3,
                     const std::string& text4, const std::string& title, const std::string& link,
                     const std::string& image) override;
};
