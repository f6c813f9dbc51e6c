#pragma once

class AdView;

// Video networks taking part, set by AdManager::Init from the video provider list.
extern bool g_bEnableUnityVideoAds;
extern bool g_bEnableAdColonyVideoAds;
extern bool g_bEnableSupersonicVideoAds;
extern bool g_bEnableVungleVideoAds;
// The one banner view, or null while banner ads are off. Holds one reference.
extern AdView* gAdView;
// Whether the device counted as a tablet when the banner view was made.
extern bool gIsTablet;

// Banners, interstitials and video ads, all drawn by the Java side.
class AdManager {
public:
    static AdManager* Instance();
    static AdManager* Singleton;

    // Once, from the game manager's pre-initialisation.
    void Init();
    void ShowAds();
    void HideAds();
    bool IsBannerAdDisplayed() const;
    int GetAdsHeight() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    bool IsInterstitialAdReady();
    bool IsVideoAdsSupported() const { return true; }
    bool CanShowVideoAd();
    void ShowVideoAd();

    bool IsSupersonicAvailable() const { return m_bSupersonicAvailable; }
    void SetSupersonicAvailable(bool available) { m_bSupersonicAvailable = available; }

    // Back to the state before Init: the banner view dropped (the Java side is told), the video
    // flags cleared. The game keeps everything for its whole run; tests start afresh with it.
    void Reset();

private:
    AdManager();

    bool m_bSupersonicAvailable = false;
};
