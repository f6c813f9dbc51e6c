// The banner through the play screen with the platform's own services and the Java side played
// in C++: shown while a level is on screen, hidden when it leaves, and its height on screen moves
// the HUD down and turns the band under it dead to taps.
#include "android/jni_exports.h"
#include "services/ad_manager.h"
#include "services/ad_view.h"
#include "services/platform_play_services.h"
#include "tests/game/play/screen_fixture.h"
#include "tests/services/fake_java.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PlayBanner : public PlayScreenFixture {
protected:
    void TearDown() override {
        AdManager::Instance()->Reset();
        PlayScreenFixture::TearDown();
        EXPECT_EQ(m_java.LiveLocalRefs(), 0);
    }

    FakeJava m_java;
};

TEST_F(PlayBanner, ShowsWithTheLevelMovesTheHUDAndHidesWithIt) {
    Start(1024, 768);
    ASSERT_TRUE(AppConfig::Instance()->getEnableBannerAds()) << "the game's start-up turns them on";
    ASSERT_EQ(PlayServices::Get(), PlatformPlayServices::Instance());
    m_java.TakeLines();

    OpenPlaying(0, 2);
    EXPECT_TRUE(Contains(m_java.TakeLines(), "AdHelper.nativeLoadAd()V"))
        << "a level on screen asks for a banner";
    EXPECT_FLOAT_EQ(m_play->GetHUDDeltaY(), 0.0f) << "nothing covers the screen before it loads";

    Java_com_tamsik_extensions_AdHelper_nativeOnAdLoaded(m_java.Env(), nullptr);
    Frames(1);
    ASSERT_TRUE(AdManager::Instance()->IsBannerAdDisplayed());
    const float banner = static_cast<float>(AdManager::Instance()->GetAdsHeight());
    ASSERT_GT(banner, 0.0f);
    EXPECT_FLOAT_EQ(m_play->GetHUDDeltaY(), banner);
    const float half = m_play->GetPauseButton()->getContentSize().height * 0.5f;
    EXPECT_FLOAT_EQ(m_play->GetPauseButton()->getPositionY(), 768 - half - banner);

    // A tap in the band under the banner makes no jump; just below it, it does.
    m_harness->clearCaptures();
    m_harness->tap(200, 768 - banner * 0.5f);
    Frames(1);
    EXPECT_EQ(CountEffect("jump_small"), 0);
    EXPECT_FALSE(m_play->IsSmallJumpRequested());
    m_harness->tap(200, 768 - banner - 10);
    Frames(1);
    EXPECT_EQ(CountEffect("jump_small"), 1);

    m_java.TakeLines();
    m_play->OnHide();
    EXPECT_TRUE(Contains(m_java.TakeLines(), "AdHelper.nativeSetVisible(Z)V false"));
    EXPECT_FALSE(AdManager::Instance()->IsBannerAdDisplayed());
    EXPECT_FLOAT_EQ(PlatformPlayServices::Instance()->GetBannerAdHeight(), 0.0f)
        << "a hidden banner covers nothing";
}

} // namespace
