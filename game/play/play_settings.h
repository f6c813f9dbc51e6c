#pragma once

// Identifiers and links the build supplies for the play session. Each can be overridden with a
// compile definition of the same name; these are the defaults.

#ifndef ZORBLET_LEADERBOARD_WORLD1
#define ZORBLET_LEADERBOARD_WORLD1 "leaderboard_world_1"
#endif
#ifndef ZORBLET_LEADERBOARD_WORLD2
#define ZORBLET_LEADERBOARD_WORLD2 "leaderboard_world_2"
#endif
#ifndef ZORBLET_LEADERBOARD_WORLD3
#define ZORBLET_LEADERBOARD_WORLD3 "leaderboard_world_3"
#endif
#ifndef ZORBLET_LEADERBOARD_TOTAL
#define ZORBLET_LEADERBOARD_TOTAL "leaderboard_total"
#endif
#ifndef ZORBLET_STORE_LINK
#define ZORBLET_STORE_LINK "https://play.google.com/store/apps/details?id=com.zorblet.game"
#endif
#ifndef ZORBLET_SOCIAL_HANDLE
#define ZORBLET_SOCIAL_HANDLE "@zorbletgame"
#endif

namespace play_settings {

inline constexpr const char* kWorldLeaderboards[3] = {
    ZORBLET_LEADERBOARD_WORLD1, ZORBLET_LEADERBOARD_WORLD2, ZORBLET_LEADERBOARD_WORLD3};
inline constexpr const char* kTotalLeaderboard = ZORBLET_LEADERBOARD_TOTAL;

// Reported when no level of the world is locked or skipped, and when all are rated 3.
inline constexpr const char* kWorldCompletedAchievements[3] = {"achievement_world_1_completed",
                                                               "achievement_world_2_completed",
                                                               "achievement_world_3_completed"};
inline constexpr const char* kWorldPerfectAchievements[3] = {
    "achievement_world_1_perfect", "achievement_world_2_perfect", "achievement_world_3_perfect"};

// Stars collected over all play, with their goals.
inline constexpr const char* kStarAchievements[6] = {
    "achievement_stars_500",   "achievement_stars_1000",  "achievement_stars_5000",
    "achievement_stars_10000", "achievement_stars_25000", "achievement_stars_50000"};
inline constexpr int kStarAchievementGoals[6] = {500, 1000, 5000, 10000, 25000, 50000};

inline constexpr const char* kStoreLink = ZORBLET_STORE_LINK;
inline constexpr const char* kSocialHandle = ZORBLET_SOCIAL_HANDLE;

} // namespace play_settings
