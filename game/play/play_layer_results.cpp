// Results and progression: scoring a finished level, the progress record, tokens, ads,
// leaderboards, achievements and sharing.

#include "app/app_config.h"
#include "app/play_host.h"
#include "game/play/level_progress.h"
#include "game/play/play_layer.h"
#include "game/play/play_services.h"
#include "game/play/play_settings.h"
#include "game/world/player.h"

#include <cstdio>
#include <string>

namespace {
// A video ad is offered after every fourth completed level and after every skip ...
constexpr int kVideoAdLevels = 3;
// ... an interstitial at the sixth restart and each later one until one is ready.
constexpr int kInterstitialRestarts = 5;
} // namespace

ProgressRecordRef PlayLayer::Record() const {
    return PlayHost::Get().GetRecord();
}

// Returns false when the position names no level or a skip is refused. True does not promise a new
// level: after the last one m_iWorld is -1 and nothing is built.
bool PlayLayer::GotoNextLevel(bool skip) {
    if (!IsValidWorldIndex(m_iWorld) || !IsValidLevelNumber(m_iLevel))
        return false;
    PlayHost* host = &PlayHost::Get();
    LevelProgress progress(Record());
    // Kept because m_iWorld may name the next world, or be -1, once Finish has run, while the
    // achievements below belong to the world just finished.
    const int finishedWorld = m_iWorld;

    LevelProgress::Run run{m_pPlayer->GetAttempts(), m_iStarsPicked, m_iStarsTotal, m_iScore};
    LevelProgress::Outcome out = progress.Finish(m_iWorld, m_iLevel, skip, run);
    if (!out.accepted) {
        // A skip without a token: the level stays, built afresh.
        BuildLevel(false);
        return false;
    }
    if (!skip)
        m_iScore = out.score;

    if (out.worldCompleted)
        host->UpdateAchievement(play_settings::kWorldCompletedAchievements[finishedWorld], 1, 1,
                                false);
    if (out.worldPerfect)
        host->UpdateAchievement(play_settings::kWorldPerfectAchievements[finishedWorld], 1, 1,
                                false);

    // Has to follow Finish, since PrepareWorldBackground picks its pictures by the current
    // m_iWorld.
    if (out.enteredNewWorld) {
        PrepareWorldBackground();
        host->PlayGameMusic();
    }
    // The sum of the levels before the one coming up, to which the HUD adds the current score. At
    // level 5 it covers levels 1 to 4; at level 1 it is 0.
    if (m_iWorld != -1)
        m_iPreviousLevelsScore = m_iLevel >= 2 ? GetWorldScore(m_iWorld, m_iLevel - 1) : 0;

    m_bVideoAdPending = false;
    m_bInterstitialAdPending = false;
    const int store = host->GetAndroidPlatform();
    if (store == EStorePlatform_GooglePlay || store == EStorePlatform_Opera) {
        AppConfig* config = AppConfig::Instance();
        PlayServices* services = PlayServices::Get();
        // A stored 3 becomes 4 and passes the limit. If no ad is ready the 4 is stored, so the
        // next level tries again. A skip counts as well and may bring an ad at once, but it never
        // resets the counter.
        int counter = host->getVideoAdCounter() + 1;
        if (counter > kVideoAdLevels || skip) {
            if (config->getEnableVideoAds() && services->IsVideoAdSupported() &&
                services->CanShowVideoAd()) {
                m_bVideoAdPending = true;
                if (!skip)
                    counter = 0;
            } else if (config->getEnableInterstitialAds() && services->IsInterstitialAdReady()) {
                m_bInterstitialAdPending = true;
                if (!skip)
                    counter = 0;
            }
        }
        host->setVideoAdCounter(counter);
    }

    // Comes before the check for the end of the game, so finishing the last level is saved too.
    host->SaveUserDefault(true);

    if (m_iWorld == -1)
        return true;
    BuildLevel(false);
    return true;
}

// The flags are cleared first because EvalShowInterstitialAd only ever sets its flag, and an old
// request would otherwise survive the restart.
void PlayLayer::RestartLevel() {
    m_bVideoAdPending = false;
    m_bInterstitialAdPending = false;
    EvalShowInterstitialAd();
    BuildLevel(true);
}

int PlayLayer::GetWorldScore(int world, int count) const {
    return LevelProgress(Record()).WorldScore(world, count);
}

// Sends one score per world, then their sum to the total leaderboard. The count of -1 asks for the
// whole world instead of its first levels.
void PlayLayer::SubmitHighscores() {
    PlayServices* services = PlayServices::Get();
    if (!services->IsSocialGamingAvailable())
        return;
    int total = 0;
    for (int w = 0; w < kWorldCount; ++w) {
        int score = GetWorldScore(w, -1);
        total += score;
        services->SubmitScore(score, play_settings::kWorldLeaderboards[w]);
    }
    services->SubmitScore(total, play_settings::kTotalLeaderboard);
}

// Reports the same star total against each of the six goals, so both tables need at least six
// entries in matching order.
void PlayLayer::ReportStarAchievements() {
    PlayHost* host = &PlayHost::Get();
    for (int i = 0; i < 6; ++i)
        host->UpdateAchievement(play_settings::kStarAchievements[i], host->getTotalStarsCollected(),
                                play_settings::kStarAchievementGoals[i], true);
}

// Only marks the ad as pending and shows nothing itself. While interstitials are switched off it
// returns before counting, so those restarts do not bring the next ad closer.
void PlayLayer::EvalShowInterstitialAd() {
    if (!AppConfig::Instance()->getEnableInterstitialAds())
        return;
    PlayHost* host = &PlayHost::Get();
    int n = host->getInterstitialAdCounter() + 1;
    if (n > kInterstitialRestarts && PlayServices::Get()->IsInterstitialAdReady()) {
        m_bInterstitialAdPending = true;
        n = 0;
    }
    host->setInterstitialAdCounter(n);
}

void PlayLayer::ShowInterstitialAd() {
    // Pauses only a running level, and does so before the ad is requested.
    if (m_iPlayState == EPlayState_Playing)
        PauseGame(true);
    PlayServices::Get()->ShowInterstitialAd();
}

void PlayLayer::OnInterstitialAdClosed() {
    PauseGame(false);
    GameLayer::OnInterstitialAdClosed();
}

void PlayLayer::SocialShare() {
    // The same sum the HUD shows as SCORE: the world's earlier levels plus the current one.
    const int score = m_iPreviousLevelsScore + m_iScore;
    const int world = m_iWorld + 1;
    char a[128];
    char b[160];
    std::snprintf(a, sizeof a, "My best score is %i in world %i in Zorblet!", score, world);
    std::snprintf(b, sizeof b, "My best score is %i in world %i #zorblet. %s", score, world,
                  play_settings::kSocialHandle);
    PlayServices::Get()->SocialShare(a, a, b, a, "Zorblet", play_settings::kStoreLink,
                                     "social_share.png");
}
