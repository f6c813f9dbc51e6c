#include "app/platform_calls.h"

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

CommonLayer* CreateCrossPromotionLayer() {
    return nullptr;
}

} // namespace platform_calls
