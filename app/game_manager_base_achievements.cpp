// Achievements: progress sent to the social-gaming service, unlocks kept in the settings.
#include "app/game_manager_base.h"

#include "app/app_config.h"
#include "app/platform_calls.h"
#include "engine/system/user_default.h"

#include <algorithm>

// Sends achievement progress to the social-gaming service and keeps unlock flags in the user
// settings. The count form turns current and target into a percentage and passes it to the percent
// form, which does the sending. The two halves are independent: sending progress neither reads nor
// sets an unlock flag.
void GameManagerBase::UpdateAchievement(const char* id, float percent, bool onlyWhenComplete) {
    if ((onlyWhenComplete && percent < 100.0f) || percent <= 0.0f) {
        return;
    }
    if (AppConfig::Instance()->getEnableSocialGaming() &&
        PlatformCalls::Get().SocialGamingIsAvailable()) {
        PlatformCalls::Get().SocialGamingSubmitAchievement(id, percent);
    }
}

void GameManagerBase::UpdateAchievement(const char* id, int current, int target,
                                        bool onlyWhenComplete) {
    // 3 of 4 gives 100 / 4 * 3 = 75.
    float percent = 100.0f / static_cast<float>(target) * static_cast<float>(current);
    // A target of 0 gives infinity or NaN; NaN must not slip through the clamp.
    if (!(percent >= 0.0f)) {
        // The percent form drops a 0, so nothing is sent in this case.
        percent = 0.0f;
    }
    percent = std::min(percent, 100.0f);
    UpdateAchievement(id, percent, onlyWhenComplete);
}

std::string GameManagerBase::GetAchievementUserDefaultKeyName(const char* id) {
    return std::string("Achievement_") + id;
}

bool GameManagerBase::GetAchievementAlreadyUnlocked(const char* id) const {
    return UserDefault::getInstance()->getBoolForKey(GetAchievementUserDefaultKeyName(id), false);
}

void GameManagerBase::SetAchievementAlreadyUnlocked(const char* id) {
    UserDefault::getInstance()->setBoolForKey(GetAchievementUserDefaultKeyName(id), true);
}
