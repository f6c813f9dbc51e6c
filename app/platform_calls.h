#pragma once

#include <string>

class GameManagerBase;

// The calls the application core and the menus make into the platform services (Java side,
// ads, social gaming, store and web links). The services sit above the core and are installed
// by the program (assembly/game_assembly.cpp); until then, and on a platform without a service,
// each call answers as a platform without it would: nothing happens, queries answer false or 0.
class PlatformCalls {
public:
    virtual ~PlatformCalls() = default;

    // Ads. Init runs in the game manager's pre-initialisation.
    virtual void AdManagerInit() {}
    virtual void AdManagerLoadInterstitialAd() {}
    // Height in pixels of the banner on screen; 0 when none is shown.
    virtual float AdBannerHeightOnScreen() { return 0.0f; }

    // Java side: false when the method cannot be called.
    virtual bool CallJavaIsTablet(bool& isTablet) {
        isTablet = false;
        return false;
    }
    virtual bool CallJavaQuitApplication() { return false; }

    // Social gaming.
    virtual bool SocialGamingIsAvailable() { return false; }
    virtual void SocialGamingAuthenticatePlayer() {}
    virtual void SocialGamingSubmitAchievement(const std::string& id, float percent) {
        (void)id, (void)percent;
    }
    // Null shows the list of all boards.
    virtual void SocialGamingShowLeaderboard(const char* leaderboardId) { (void)leaderboardId; }
    virtual void SocialGamingShowAchievements() {}

    // Store and web links: false when nothing was opened.
    virtual bool OpenDeveloperAppStoreURL() { return false; }
    virtual bool OpenHomePageURL() { return false; }
    virtual bool OpenTwitterURL() { return false; }
    virtual bool OpenFacebookURL() { return false; }
    // The store page of another of the maker's titles in the store the game came from.
    virtual bool OpenAppStore(int titleNumber, bool fullEdition) {
        (void)titleNumber, (void)fullEdition;
        return false;
    }
    // The store the application was installed from; 0 while it cannot be told.
    virtual int GetAndroidPlatform() { return 0; }

    // `manager` is going away: native callbacks that arrive later must not reach it.
    virtual void ForgetManager(GameManagerBase* manager) { (void)manager; }

    // The calls in use; never null.
    static PlatformCalls& Get();
    // Installs `calls` (not owned); null restores the answers of a platform without services.
    static void Set(PlatformCalls* calls);
};
