#pragma once

// Leaderboards and achievements of the store's game service, through the Java side.
// Identifiers come from the callers and pass through unchanged.
class SocialGamingManager {
public:
    static SocialGamingManager* Instance();
    static SocialGamingManager* Singleton;

    bool IsEnabled() const { return m_bEnabled; }
    // False when the Java side cannot tell.
    bool IsAvailable();
    void AuthenticatePlayer();
    // Nothing for a score below 1; `otherId` has no use on this platform.
    void SubmitScore(int score, const char* leaderboardId, const char* otherId);
    // Nothing unless `percent` is above 0.
    void SubmitAchievement(const char* achievementId, float percent);
    // One board, or the list of all boards for a null id.
    void ShowLeaderboard(const char* leaderboardId);
    void ShowAchievements();

private:
    SocialGamingManager();

    bool m_bEnabled;
};
