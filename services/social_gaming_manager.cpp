/*
 * Turns leaderboard and achievement requests into static calls on the Java class named by
 * NativeExtensionsClassPath. Apart from IsAvailable, the methods drop the call's success flag, so
 * a request that Java cannot take ends silently.
 */
#include "services/social_gaming_manager.h"

#include "services/java_host.h"

SocialGamingManager* SocialGamingManager::Singleton = nullptr;

SocialGamingManager* SocialGamingManager::Instance() {
    if (Singleton == nullptr) {
        // The constructor stores the new object in Singleton, so the result of new needs no
        // keeping.
        new SocialGamingManager();
    }
    return Singleton;
}

SocialGamingManager::SocialGamingManager() : m_bEnabled(true) {
    Singleton = this;
}

bool SocialGamingManager::IsAvailable() {
    return CallJavaBooleanMethod(NativeExtensionsClassPath(), "socialGamingIsAvailable");
}

void SocialGamingManager::AuthenticatePlayer() {
    CallJavaVoidMethod(NativeExtensionsClassPath(), "socialGamingSignIn");
}

void SocialGamingManager::SubmitScore(int score, const char* leaderboardId, const char*) {
    // A score of 0 stops here, while 1 is sent.
    if (score < 1 || leaderboardId == nullptr) {
        return;
    }
    // The Java method takes the string first, the reverse of this method's parameters; the list
    // must follow the order and types in the signature.
    CallJavaStaticVoid(NativeExtensionsClassPath(), "submitScore", "(Ljava/lang/String;I)V",
                       {leaderboardId, score});
}

void SocialGamingManager::SubmitAchievement(const char* achievementId, float percent) {
    // Written this way round so that NaN submits nothing either.
    if (!(percent > 0.0f) || achievementId == nullptr) {
        return;
    }
    CallJavaStaticVoid(NativeExtensionsClassPath(), "updateAchievement", "(Ljava/lang/String;F)V",
                       {achievementId, percent});
}

void SocialGamingManager::ShowLeaderboard(const char* leaderboardId) {
    // Unlike in the submit methods, a null id is a request of its own.
    if (leaderboardId == nullptr) {
        CallJavaVoidMethod(NativeExtensionsClassPath(), "showLeaderboards");
    } else {
        CallJavaStaticVoid(NativeExtensionsClassPath(), "showLeaderboard", "(Ljava/lang/String;)V",
                           {leaderboardId});
    }
}

void SocialGamingManager::ShowAchievements() {
    CallJavaVoidMethod(NativeExtensionsClassPath(), "showAchievements");
}
