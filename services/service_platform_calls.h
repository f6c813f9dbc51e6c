#pragma once

#include "app/platform_calls.h"

// The application core's platform calls answered by this folder's services: the ad manager,
// the social gaming manager, the store and web links and the Java side's helper classes.
class ServicePlatformCalls : public PlatformCalls {
public:
    static ServicePlatformCalls* Instance();

    // Runs in the game manager's pre-initialisation: from here on the Java side's callbacks
    // have a manager to reach.
    void AdManagerInit() override;
    void AdManagerLoadInterstitialAd() override;
    float AdBannerHeightOnScreen() override;
    bool CallJavaIsTablet(bool& isTablet) override;
    bool CallJavaQuitApplication() override;
    bool SocialGamingIsAvailable() override;
    void SocialGamingAuthenticatePlayer() override;
    void SocialGamingSubmitAchievement(const std::string& id, float percent) override;
    void SocialGamingShowLeaderboard(const char* leaderboardId) override;
    void SocialGamingShowAchievements() override;
    bool OpenDeveloperAppStoreURL() override;
    bool OpenHomePageURL() override;
    bool OpenTwitterURL() override;
    bool OpenFacebookURL() override;
    bool OpenAppStore(int titleNumber, bool fullEdition) override;
    int GetAndroidPlatform() override;
    void ForgetManager(GameManagerBase* manager) override;
};
