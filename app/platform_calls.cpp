#include "app/platform_calls.h"

#include "menus/tamsik_ad_layer.h"

namespace platform_calls {

void AdManagerInit() {}
void AdManagerLoadInterstitialAd() {}
float AdBannerHeightOnScreen() {
    return 0.0f;
}

bool CallJavaIsTablet(bool& isTablet) {
    isTablet = false;
    return false;
}
bool CallJavaQuitApplication() {
    return false;
}

bool SocialGamingIsAvailable() {
    return false;
}
void SocialGamingAuthenticatePlayer() {}
void SocialGamingSubmitAchievement(const std::string&, float) {}
void SocialGamingShowLeaderboard(const char*) {}
void SocialGamingShowAchievements() {}

bool OpenDeveloperAppStoreURL() {
    return false;
}
bool OpenHomePageURL() {
    return false;
}
bool OpenTwitterURL() {
    return false;
}
bool OpenFacebookURL() {
    return false;
}
bool OpenAppStore(int, bool) {
    return false;
}

CommonLayer* CreateCrossPromotionLayer() {
    TamsikAdLayer* layer = TamsikAdLayer::create();
    if (layer != nullptr) {
        layer->retain();
    }
    return layer;
}

} // namespace platform_calls
