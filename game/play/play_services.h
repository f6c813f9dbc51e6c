#pragma once

#include <string>

// The platform services the play session asks for: ads, leaderboards and sharing. The default
// answers as a platform without them (nothing is ready, nothing is shown); the start-up code
// installs the real ones, tests install fakes.
class PlayServices {
public:
    virtual ~PlayServices() = default;

    virtual bool IsVideoAdSupported() { return false; }
    virtual bool CanShowVideoAd() { return false; }
    virtual void ShowVideoAd() {}
    virtual bool IsInterstitialAdReady() { return false; }
    virtual void ShowInterstitialAd() {}

    // The banner at the top of the play screen, when banner ads are enabled.
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    // Height of the banner on screen in pixels; 0 while none is displayed.
    virtual float GetBannerAdHeight() { return 0.0f; }

    virtual bool IsSocialGamingAvailable() { return false; }
    virtual void SubmitScore(int score, const std::string& leaderboard) {
        (void)score, (void)leaderboard;
    }
    virtual bool IsSocialShareSupported() { return false; }
    virtual void SocialShare(const std::string& text1, const std::string& text2,
                             const std::string& text3, const std::string& text4,
                             const std::string& title, const std::string& link,
                             const std::string& image) {
        (void)text1, (void)text2, (void)text3, (void)text4, (void)title, (void)link, (void)image;
    }

    // The services in use; never null.
    static PlayServices* Get();
    // Installs `services` (not owned); null restores the default.
    static void Set(PlayServices* services);
};
