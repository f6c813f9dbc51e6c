/*
 * Turns the game's ad requests into calls on the Java ad helpers and on one shared banner view.
 * Init reads the configuration, makes the banner view and sets the video flags. The other methods
 * rest on that state, so with no banner view the banner calls do nothing, and with no flag set no
 * video network is tried. Interstitials go straight to the Java helper, while videos walk a table
 * of networks in a fixed order.
 */
#include "services/ad_manager.h"

#include "app/app_config.h"
#include "app/service_host.h"
#include "services/ad_view.h"
#include "services/java_host.h"
#include "services/native_callback_target.h"

#include <string>

bool g_bEnableUnityVideoAds = false;
bool g_bEnableAdColonyVideoAds = false;
bool g_bEnableSupersonicVideoAds = false;
bool g_bEnableVungleVideoAds = false;
AdView* gAdView = nullptr;
bool gIsTablet = false;

AdManager* AdManager::Singleton = nullptr;

AdManager* AdManager::Instance() {
    if (Singleton == nullptr) {
        // The constructor stores the new object in Singleton, so the result of new needs no
        // assignment here.
        new AdManager();
    }
    return Singleton;
}

AdManager::AdManager() {
    Singleton = this;
}

void AdManager::Init() {
    AppConfig* config = AppConfig::Instance();
    CallJavaStaticVoid(AdHelperClassPath(), "nativeSetAdMobPublisherID", "(Ljava/lang/String;)V",
                       {config->getAdMobPublisherID()});
    if (config->getEnableBannerAds()) {
        if (gAdView == nullptr) {
            gAdView = AdView::create();
            if (gAdView != nullptr) {
                // create() hands back an autoreleased view; this reference keeps it alive while it
                // has no parent.
                gAdView->retain();
            }
        } else {
            // A repeated Init keeps the view and only puts it back on the scheduler.
            gAdView->ScheduleFrameUpdate();
        }
        if (gAdView != nullptr) {
            gAdView->initAdProvider();
        }
    }
    if (config->getEnableInterstitialAds()) {
        CallJavaStaticVoid(AdHelperClassPath(), "nativeInitInterstitialAdProviders",
                           "(Ljava/lang/String;)V", {config->getInterstitialAdProviders()});
    }
    if (config->getEnableVideoAds()) {
        const std::string providers = config->getVideoAdProviders();
        // A case-sensitive substring search: a list of "Unity,Vungle" sets those two flags to true
        // and the other two to false.
        const auto has = [&providers](const char* name) {
            return providers.find(name) != std::string::npos;
        };
        g_bEnableUnityVideoAds = has("Unity");
        g_bEnableAdColonyVideoAds = has("AdColony");
        g_bEnableSupersonicVideoAds = has("Supersonic");
        g_bEnableVungleVideoAds = has("Vungle");
    }
}

void AdManager::Reset() {
    if (gAdView != nullptr) {
        // Detaching comes first, while the reference held here still keeps the view alive. The
        // release may then destroy it, and its destructor sends nativeDelete.
        gAdView->removeFromParentAndCleanup(true);
        gAdView->release();
        gAdView = nullptr;
    }
    gIsTablet = false;
    g_bEnableUnityVideoAds = g_bEnableAdColonyVideoAds = false;
    g_bEnableSupersonicVideoAds = g_bEnableVungleVideoAds = false;
    m_bSupersonicAvailable = false;
}

void AdManager::ShowAds() {
    if (AppConfig::Instance()->getAdParentNode() != nullptr && gAdView != nullptr) {
        // This only sends a request. The banner becomes visible later, when the view's OnAdLoaded
        // runs.
        gAdView->loadBanner();
    }
}

void AdManager::HideAds() {
    if (gAdView != nullptr) {
        gAdView->setVisible(false);
    }
}

bool AdManager::IsBannerAdDisplayed() const {
    return gAdView != nullptr && gAdView->isVisible();
}

int AdManager::GetAdsHeight() const {
    return gAdView != nullptr ? static_cast<int>(gAdView->getBannerHeight()) : 0;
}

void AdManager::LoadInterstitialAd() {
    CallJavaVoidMethod(AdHelperClassPath(), "nativeLoadInterstitialAd");
}

void AdManager::ShowInterstitialAd() {
    CallJavaVoidMethod(AdHelperClassPath(), "nativeShowInterstitialAd");
}

bool AdManager::IsInterstitialAdReady() {
    return CallJavaBooleanMethod(AdHelperClassPath(), "nativeIsInterstitialAdReady");
}

namespace {

struct VideoNetwork {
    // Points at the flag instead of copying it, because the table is filled before Init sets the
    // flags.
    bool* enabled;
    const char* canShow; // null: Supersonic, which reports itself through callbacks
    const char* show;
};

// The order in which the networks are tried.
const VideoNetwork kVideoNetworks[] = {
    {&g_bEnableUnityVideoAds, "nativeCanShowUnityAd", "nativeShowUnityAd"},
    {&g_bEnableAdColonyVideoAds, "nativeCanShowAdColonyAd", "nativeShowAdColonyAd"},
    {&g_bEnableSupersonicVideoAds, nullptr, "nativeShowSupersonicAd"},
    {&g_bEnableVungleVideoAds, "nativeCanShowVungleAd", "nativeShowVungleAd"},
};

} // namespace

bool AdManager::CanShowVideoAd() {
    if (!AppConfig::Instance()->getEnableVideoAds()) {
        return false;
    }
    for (const VideoNetwork& network : kVideoNetworks) {
        if (!*network.enabled) {
            continue;
        }
        // For Supersonic the stored flag is the answer; the other networks are asked through Java
        // each time.
        if (network.canShow == nullptr
                ? m_bSupersonicAvailable
                : CallJavaBooleanMethod(VideoAdHelperClassPath(), network.canShow)) {
            return true;
        }
    }
    return false;
}

void AdManager::ShowVideoAd() {
    // The first network that is ready and whose show call goes through ends the loop. With Unity
    // and Vungle enabled and Unity not ready, Vungle is asked next and shown if it can.
    for (const VideoNetwork& network : kVideoNetworks) {
        if (!*network.enabled) {
            continue;
        }
        if (network.canShow == nullptr) {
            if (m_bSupersonicAvailable &&
                CallJavaVoidMethod(VideoAdHelperClassPath(), network.show)) {
                // Supersonic sends no did-show callback of its own.
                if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
                    ServiceHost::Get().OnVideoAdDidShow(manager);
                }
                return;
            }
            // Supersonic has no canShow name, so it must not fall through to the check below.
            continue;
        }
        if (CallJavaBooleanMethod(VideoAdHelperClassPath(), network.canShow) &&
            CallJavaVoidMethod(VideoAdHelperClassPath(), network.show)) {
            return;
        }
    }
}
