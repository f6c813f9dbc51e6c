/*
 * Checks banner, interstitial and video ad logic against a fake Java that records the calls made
 * to it and answers as scripted. A test sets up the networks, drives AdManager or the global
 * gAdView, and compares the recorded calls as text, signature and arguments included. Events from
 * Java are played by calling the exported JNI functions directly, and RunFor moves time on for
 * retries and renewals. TakeLines empties the record it returns, so calling it before a step
 * leaves just that step's calls to compare. AdManager and gAdView outlive a loop pass, so loops
 * that call Init on each pass end it with Reset.
 */
#include "android/jni_exports.h"
#include "app/platform_calls.h"
#include "services/ad_view.h"
#include "tests/services/services_test_support.h"

#include <cmath>

namespace {

using Lines = std::vector<std::string>;

// Enters through the same exported function that Java would call, so the JNI entry point is tested
// along with the banner logic. It uses the environment of the current fake, and the class argument
// is null.
void AdLoaded() {
    Java_com_tamsik_extensions_AdHelper_nativeOnAdLoaded(FakeJava::Current()->Env(), nullptr);
}

// Reports one failed banner request. Tests call it after a request, or from inside one through
// FakeJava::During.
void AdFailed() {
    Java_com_tamsik_extensions_AdHelper_nativeOnAdFailedToLoad(FakeJava::Current()->Env(), nullptr);
}

class AdManagerTest : public PlatformTest {};

TEST_F(AdManagerTest, StartUpInitialisesTheNetworksAndPreloadsAnInterstitial) {
    ConfigureAds("AdMob,RevMob");
    m_pManager->SetTargetPlatformOverride(ETargetPlatform_Android);
    m_pJava->SetBool("isTablet", false);
    PlatformCalls::Get().AdManagerInit();
    PlatformCalls::Get().AdManagerLoadInterstitialAd();
    // The order matters here: the publisher ID goes out before AdMob is initialised, and the
    // device kind is asked before the size is chosen. A phone gives size code 1.
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeSetAdMobPublisherID(Ljava/lang/String;)V "
                                        "\"pub-admob\"",
                                        "NativeExtensions.isTablet()Z",
                                        "AdHelper.nativeInitAdMob(ILjava/lang/String;Z)V "
                                        "1,\"pub-admob\",true",
                                        "AdHelper.nativeInitInterstitialAdProviders(Ljava/lang/"
                                        "String;)V \"AdMob,RevMob\"",
                                        "AdHelper.nativeLoadInterstitialAd()V",
                                    }));
    EXPECT_TRUE(g_bEnableUnityVideoAds && g_bEnableAdColonyVideoAds &&
                g_bEnableSupersonicVideoAds && g_bEnableVungleVideoAds);
    // Init builds the banner view but leaves it hidden with AdMob current, although RevMob is
    // configured too. The change to RevMob comes with the first ShowAds.
    ASSERT_NE(gAdView, nullptr);
    EXPECT_FALSE(gAdView->isVisible());
    EXPECT_EQ(gAdView->GetCurrentNetwork(), AdType_AdMob);
}

TEST_F(AdManagerTest, WithEverythingOffOnlyThePublisherIdIsPassed) {
    AppConfig::Instance()->setAdMobPublisherID("pub");
    AdManager::Instance()->Init();
    EXPECT_EQ(m_pJava->TakeLines(),
              (Lines{"AdHelper.nativeSetAdMobPublisherID(Ljava/lang/String;)V \"pub\""}));
    // With banners off no view exists, so the queries below must answer false and 0 without one,
    // and late callbacks from Java must find nothing to act on.
    EXPECT_EQ(gAdView, nullptr);
    EXPECT_FALSE(AdManager::Instance()->IsBannerAdDisplayed());
    EXPECT_EQ(AdManager::Instance()->GetAdsHeight(), 0);
    AdLoaded();
    AdFailed();
    EXPECT_TRUE(m_pJava->TakeLines().empty()) << "banner callbacks without a banner view";
    EXPECT_FALSE(AdManager::Instance()->CanShowVideoAd());
    AdManager::Instance()->ShowVideoAd();
    EXPECT_TRUE(m_pJava->TakeLines().empty()) << "no video network is asked";
}

TEST_F(AdManagerTest, FirstShowReplacesAdMobWithRevMobAndTheLoadAttachesAndAligns) {
    for (bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "banner at the bottom" : "banner at the top");
        ConfigureAds("AdMob,RevMob");
        AppConfig::Instance()->setAdBannerOnBottom(bottom);
        AdManager::Instance()->Init();
        // Drops the calls made by Init, so the next comparison sees those of ShowAds alone.
        m_pJava->TakeLines();

        AdManager::Instance()->ShowAds();
        // The AdMob banner is hidden and deleted before RevMob is initialised, so two networks
        // never hold a banner at once. Nothing is attached or made visible yet; that waits for the
        // load callback.
        EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                            "AdHelper.nativeSetVisible(Z)V false",
                                            "AdHelper.nativeDelete()V",
                                            "AdHelper.nativeInitRevMob(Z)V true",
                                            "AdHelper.nativeLoadAd()V",
                                        }));
        AdLoaded();
        const Lines calls = m_pJava->TakeLines();
        // An ASSERT, because the lines below index all three calls and must not run on a shorter
        // list.
        ASSERT_EQ(calls.size(), 3u);
        // Takes the argument after the first space: a call ending in \"(I)V 3\" gives \"3\".
        const std::string token = calls[0].substr(calls[0].find(' ') + 1);
        EXPECT_EQ(calls[0].rfind("AdHelper.nativeSetParent(I)V ", 0), 0u) << calls[0];
        EXPECT_GT(std::stoll(token), 0) << "a non-zero handle";
        // The Java method takes a JNI int of 32 bits, which cannot hold a 64-bit pointer, so the
        // parent node is passed as a small number that stands for it.
        EXPECT_LT(std::stoll(token), 1000) << "a small token, not a pointer";
        EXPECT_EQ(calls[1], "AdHelper.nativeSetVisible(Z)V true");
        // The second argument carries the edge, -1 for the bottom and 1 for the top; the first is
        // 0 in both cases.
        EXPECT_EQ(calls[2], bottom ? "AdHelper.nativeSetAlignment(II)V 0,-1"
                                   : "AdHelper.nativeSetAlignment(II)V 0,1");
        EXPECT_EQ(gAdView->getParent(), m_pAdParent);
        EXPECT_TRUE(AdManager::Instance()->IsBannerAdDisplayed());
        EXPECT_EQ(AdManager::Instance()->GetAdsHeight(), 40) << "RevMob on a phone";
        EXPECT_EQ(PlatformCalls::Get().AdBannerHeightOnScreen(), 40.0f);

        // Shown already: nothing.
        AdManager::Instance()->ShowAds();
        EXPECT_TRUE(m_pJava->TakeLines().empty());

        AdManager::Instance()->HideAds();
        EXPECT_EQ(m_pJava->TakeLines(), (Lines{"AdHelper.nativeSetVisible(Z)V false"}));
        EXPECT_FALSE(AdManager::Instance()->IsBannerAdDisplayed());
        EXPECT_EQ(PlatformCalls::Get().AdBannerHeightOnScreen(), 0.0f);
        // The second pass needs a new Init and a first ShowAds again. Without the Reset it would
        // start with RevMob already chosen, and the swap from AdMob would not be seen.
        AdManager::Instance()->Reset();
        m_pJava->TakeLines();
    }
}

TEST_F(AdManagerTest, ShowAdsNeedsTheAdParentNode) {
    ConfigureAds("AdMob");
    // The parent is cleared before Init, so neither Init nor ShowAds has a node to attach the
    // banner to. ShowAds must then not even send a request.
    AppConfig::Instance()->setAdParentNode(nullptr);
    AdManager::Instance()->Init();
    m_pJava->TakeLines();
    AdManager::Instance()->ShowAds();
    EXPECT_TRUE(m_pJava->TakeLines().empty());
}

TEST_F(AdManagerTest, AFailureWithNoOtherNetworkRetriesAfterThirtySeconds) {
    ConfigureAds("AdMob");
    AdManager::Instance()->Init();
    AdManager::Instance()->ShowAds();
    m_pJava->TakeLines();
    AdFailed();
    EXPECT_TRUE(m_pJava->TakeLines().empty());
    EXPECT_FLOAT_EQ(gAdView->GetRetryCountdown(), 30.0f);
    // 29.75 and 0.25 are exact in binary floating point and add up to exactly 30, so the two steps
    // pin the retry to the 30 s mark without rounding trouble.
    RunFor(29.75f);
    EXPECT_TRUE(m_pJava->TakeLines().empty()) << "not before 30 s";
    RunFor(0.25f);
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeInitAdMob(ILjava/lang/String;Z)V "
                                        "1,\"pub-admob\",true",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
    // 0 means that no countdown is running: the retry has used it up, and only another failure
    // starts a new one.
    EXPECT_EQ(gAdView->GetRetryCountdown(), 0.0f);
}

// Removal from the parent with clean-up drops a node's own updates; the banner's countdowns
// must keep running after it was detached that way.
TEST_F(AdManagerTest, TheRetryOutlivesRemovalFromTheParent) {
    ConfigureAds("AdMob");
    AdManager::Instance()->Init();
    AdManager::Instance()->ShowAds();
    AdLoaded();
    AdManager::Instance()->HideAds();
    gAdView->unloadBanner();
    // Confirms that the banner is really detached before the failure comes. If it still had a
    // parent, the rest would pass without testing anything.
    ASSERT_EQ(gAdView->getParent(), nullptr);
    gAdView->loadBanner(AdType_AdMob);
    AdFailed();
    m_pJava->TakeLines();
    // The failure came while the view had no parent, so the request after 30 s shows that the
    // countdown does not depend on being in the scene.
    RunFor(30.0f);
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeInitAdMob(ILjava/lang/String;Z)V "
                                        "1,\"pub-admob\",true",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
}

// One row of the fallback table. For \"AdMob,Amazon\" the list Amazon, AdMob, Amazon means that
// ShowAds picks Amazon, the first failure moves to AdMob and the second moves back.
struct FallbackCase {
    const char* providers;
    bool tablet;
    float width;
    // The network serving after ShowAds, then after each failure; 0 means the retry countdown.
    std::vector<int> networks;
};

TEST_F(AdManagerTest, FailedBannersFallBackByTheTable) {
    // Pairs with AdMob alternate without a countdown, while \"Amazon,Samsung\" waits after the
    // first failure instead of trying Samsung. On a wide tablet Samsung appears twice in a row,
    // since its small banner is tried before another network. In the last row RevMob is configured
    // but not reached.
    const FallbackCase cases[] = {
        {"AdMob", false, 1024, {AdType_AdMob, 0}},
        {"RevMob", false, 1024, {AdType_RevMob, 0}},
        {"AdMob,RevMob", false, 1024, {AdType_RevMob, AdType_AdMob, AdType_RevMob, AdType_AdMob}},
        {"AdMob,Amazon", false, 1024, {AdType_Amazon, AdType_AdMob, AdType_Amazon}},
        {"Amazon,Samsung", false, 1024, {AdType_Amazon, 0}},
        {"AdMob,Samsung", false, 1024, {AdType_Samsung, AdType_AdMob, AdType_Samsung}},
        {"Samsung", false, 1024, {AdType_Samsung, 0}},
        {"Samsung", true, 800, {AdType_Samsung, AdType_Samsung, 0}},
        {"AdMob,RevMob,Samsung",
         true,
         800,
         {AdType_Samsung, AdType_Samsung, AdType_AdMob, AdType_Samsung}},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(std::string(c.providers) + (c.tablet ? " tablet" : " phone"));
        SetFrameSize(c.width, 600);
        ConfigureAds(c.providers);
        AdManager::Instance()->Init();
        // Set after Init and before ShowAds, so that the choice of network and size is made with
        // this row's device kind, whatever Init worked with.
        gIsTablet = c.tablet;
        AdManager::Instance()->ShowAds();
        for (size_t i = 0; i < c.networks.size(); ++i) {
            SCOPED_TRACE(i);
            // Step 0 checks what ShowAds chose; each later step first reports one failure and then
            // checks where it led.
            if (i > 0) {
                AdFailed();
            }
            // The marker 0 works only while no network listed in the table has the enum value 0.
            if (c.networks[i] == 0) {
                EXPECT_FLOAT_EQ(gAdView->GetRetryCountdown(), 30.0f);
            } else {
                EXPECT_EQ(gAdView->GetCurrentNetwork(), c.networks[i]);
                EXPECT_EQ(gAdView->GetRetryCountdown(), 0.0f);
            }
        }
        AdManager::Instance()->Reset();
        m_pJava->TakeLines();
    }
}

TEST_F(AdManagerTest, SamsungOnATabletFallsBackToTheSmallBannerOnce) {
    // A width of 800 is above the 728 at which a tablet gets Samsung's large banner, so the first
    // request uses size code 1 and leaves a smaller size to fall back to.
    SetFrameSize(800, 1280);
    ConfigureAds("Samsung");
    AdManager::Instance()->Init();
    gIsTablet = true;
    m_pJava->TakeLines();
    AdManager::Instance()->ShowAds();
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeInitSamsung(ILjava/lang/String;)V "
                                        "1,\"samsung-id\"",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
    AdFailed();
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeInitSamsung(ILjava/lang/String;)V "
                                        "0,\"samsung-id\"",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
    // The height must follow the fallback: 50 for the small banner, where the large one reports
    // 90. A layout that kept the old value would leave a gap.
    EXPECT_EQ(AdManager::Instance()->GetAdsHeight(), 50);
    AdFailed();
    EXPECT_TRUE(m_pJava->TakeLines().empty());
    EXPECT_FLOAT_EQ(gAdView->GetRetryCountdown(), 30.0f);
    // A new ShowAds starts with the large banner again.
    gAdView->setVisible(false);
    // Drops whatever hiding the view recorded, so that the first line taken below comes from
    // ShowAds.
    m_pJava->TakeLines();
    AdManager::Instance()->ShowAds();
    EXPECT_EQ(m_pJava->TakeLines()[0], "AdHelper.nativeInitSamsung(ILjava/lang/String;)V "
                                       "1,\"samsung-id\"");
}

TEST_F(AdManagerTest, AnAmazonBannerIsRenewedInPlaceEverySixtySeconds) {
    ConfigureAds("Amazon");
    AdManager::Instance()->Init();
    AdManager::Instance()->ShowAds();
    AdLoaded();
    m_pJava->TakeLines();
    // Two rounds show that the timer starts again after a renewal. The only call is nativeLoadAd,
    // with no initialisation or delete, so the banner already on screen stays in use.
    for (int round = 0; round < 2; ++round) {
        RunFor(59.75f);
        EXPECT_TRUE(m_pJava->TakeLines().empty());
        RunFor(0.25f);
        EXPECT_EQ(m_pJava->TakeLines(), (Lines{"AdHelper.nativeLoadAd()V"}));
        AdLoaded(); // the renewed banner arrives and starts the next minute
        m_pJava->TakeLines();
    }
}

// Size codes of the initialisation and the reported heights, by network and device.
TEST_F(AdManagerTest, SizeCodesAndHeightsByNetworkAndDevice) {
    // Rows sit on both sides of the width limits: Amazon on a phone changes code between 319 and
    // 320, and Samsung on a tablet between 727 and 728. Height does not always grow with width:
    // Amazon on a tablet reports 90 at 728 but 50 at 1024.
    struct Case {
        AdType type;
        bool tablet;
        bool portrait;
        float width;
        int size; // -1: the network takes none
        int height;
    } cases[] = {
        {AdType_AdMob, false, false, 480, 1, 50},    {AdType_AdMob, true, false, 600, 4, 90},
        {AdType_AdMob, true, true, 600, 3, 60},      {AdType_AdMob, true, true, 800, 4, 90},
        {AdType_RevMob, false, true, 480, -1, 40},   {AdType_RevMob, true, true, 600, -1, 60},
        {AdType_RevMob, true, false, 600, -1, 90},   {AdType_Amazon, false, false, 319, 0, 50},
        {AdType_Amazon, false, false, 320, 1, 50},   {AdType_Amazon, true, false, 700, 3, 90},
        {AdType_Amazon, true, false, 728, 4, 90},    {AdType_Amazon, true, false, 1024, 5, 50},
        {AdType_Samsung, false, false, 1024, 0, 50}, {AdType_Samsung, true, false, 727, 0, 50},
        {AdType_Samsung, true, false, 728, 1, 90},
    };
    AppConfig::Instance()->setBannerAdProviders("AdMob,RevMob,Amazon,Samsung");
    AppConfig::Instance()->setEnableBannerAds(true);
    // One Init serves all rows, because loadBanner is called directly with the row's network and
    // so goes past the choice that ShowAds would make.
    AdManager::Instance()->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " tablet " << c.tablet << " portrait "
                                          << c.portrait << " W " << c.width);
        SetFrameSize(c.width, 400);
        gIsTablet = c.tablet;
        // The orientation matters for some tablet rows: AdMob at width 600 gives code 4 and height
        // 90 in landscape, but code 3 and height 60 in portrait.
        m_pManager->m_iOrientation = c.portrait ? 1 : 0;
        m_pJava->TakeLines();
        gAdView->loadBanner(c.type);
        // A local copy of the calls, which must outlive the init pointer set below because that
        // points into it.
        const std::vector<FakeJava::Call> calls = m_pJava->Calls();
        const FakeJava::Call* init = nullptr;
        for (const FakeJava::Call& call : calls) {
            // Matches the initialisation of any network by its prefix. The loop does not stop at a
            // match, so the last one counts.
            if (call.method.rfind("nativeInit", 0) == 0) {
                init = &call;
            }
        }
        ASSERT_NE(init, nullptr);
        // The size code is the first argument where a network takes one. RevMob takes none, so its
        // rows check by name that the right initialisation ran.
        if (c.size >= 0) {
            EXPECT_EQ(init->args[0], std::to_string(c.size));
        } else {
            EXPECT_EQ(init->method, "nativeInitRevMob");
        }
        EXPECT_EQ(AdManager::Instance()->GetAdsHeight(), c.height);
    }
    m_pManager->m_iOrientation = 0;
}

// A network that reports its failure from inside the request must not start the next request
// inside that one: the next network follows on the next frame, and when the fallback comes
// back to a network that failed that way, the retry countdown takes over.
TEST_F(AdManagerTest, AFailureInsideTheRequestWaitsForTheNextFrame) {
    ConfigureAds("AdMob,RevMob");
    AdManager::Instance()->Init();
    // Each nativeLoadAd now reports failure before it returns, so the callback arrives while the
    // request is still on the stack.
    m_pJava->During("nativeLoadAd", [] { AdFailed(); });
    m_pJava->TakeLines();
    AdManager::Instance()->ShowAds();
    // Only RevMob's request appears. A second nativeLoadAd in this list would mean that the
    // fallback ran inside the first one.
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeSetVisible(Z)V false",
                                        "AdHelper.nativeDelete()V",
                                        "AdHelper.nativeInitRevMob(Z)V true",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
    RunFor(0.25f);
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{
                                        "AdHelper.nativeSetVisible(Z)V false",
                                        "AdHelper.nativeDelete()V",
                                        "AdHelper.nativeInitAdMob(ILjava/lang/String;Z)V "
                                        "1,\"pub-admob\",true",
                                        "AdHelper.nativeLoadAd()V",
                                    }));
    // Set in this frame's update, which went on to count it down.
    EXPECT_FLOAT_EQ(gAdView->GetRetryCountdown(), 29.75f) << "both failed: wait";
    // Of the 29.75 s left, 29.5 pass and 0.25 remain, so nothing may be sent yet. The next 0.5 s
    // covers the rest with 0.25 to spare.
    RunFor(29.5f);
    EXPECT_TRUE(m_pJava->TakeLines().empty());
    RunFor(0.5f);
    EXPECT_EQ(m_pJava->TakeLines().back(), "AdHelper.nativeLoadAd()V");
}

TEST_F(AdManagerTest, ABannerTypeOutsideTheKnownRangeIsIgnored) {
    ConfigureAds("AdMob");
    AdManager::Instance()->Init();
    m_pJava->TakeLines();
    // -1 and 5 lie just outside the accepted values and 1000 far beyond. A network that is given
    // the value 5 needs this list changed too.
    for (int type : {-1, 5, 1000}) {
        gAdView->loadBanner(static_cast<AdType>(type));
        EXPECT_TRUE(m_pJava->TakeLines().empty()) << type;
        EXPECT_EQ(gAdView->GetCurrentNetwork(), AdType_AdMob);
    }
}

// Java sees only the token, so the same node must keep its number, two nodes must not share one,
// and 0 is kept for no parent.
TEST_F(AdManagerTest, ParentTokensAreSmallStableAndZeroForNone) {
    Node* other = Node::create();
    EXPECT_EQ(AdView::GetParentToken(nullptr), 0);
    const int first = AdView::GetParentToken(m_pAdParent);
    const int second = AdView::GetParentToken(other);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(AdView::GetParentToken(m_pAdParent), first);
}

TEST_F(AdManagerTest, AParentThatDropsTheBannerIsMirroredOnTheNextFrame) {
    ConfigureAds("AdMob");
    AdManager::Instance()->Init();
    AdManager::Instance()->ShowAds();
    AdLoaded();
    m_pJava->TakeLines();
    // The parent drops the banner without telling AdManager. The view has to notice in its own
    // update and pass on token 0, or Java would keep the banner attached to the old parent.
    m_pAdParent->removeAllChildren();
    RunFor(0.25f);
    EXPECT_EQ(m_pJava->TakeLines(), (Lines{"AdHelper.nativeSetParent(I)V 0"}));
}

TEST_F(AdManagerTest, Interstitials) {
    struct Case {
        const char* script; // "true", "false", "missing", "throws"
        bool ready;
    } cases[] = {{"true", true}, {"false", false}, {"missing", false}, {"throws", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Takes over from the fixture's fake for this pass, so each row starts with its own script
        // and an empty record.
        FakeJava java;
        const std::string script = c.script;
        if (script == "missing") {
            java.Remove("nativeIsInterstitialAdReady");
        } else if (script == "throws") {
            java.Throw("nativeIsInterstitialAdReady");
            // The scripted answer is true on purpose: the expected false can then come only from
            // handling the exception, not from a default value.
            java.SetBool("nativeIsInterstitialAdReady", true);
        } else {
            java.SetBool("nativeIsInterstitialAdReady", script == "true");
        }
        EXPECT_EQ(AdManager::Instance()->IsInterstitialAdReady(), c.ready);
        // Runs straight after the query that may have thrown. JNI allows such calls only once the
        // pending exception is cleared, so this also covers the clean-up.
        AdManager::Instance()->LoadInterstitialAd();
        AdManager::Instance()->ShowInterstitialAd();
        Lines expected = {"AdHelper.nativeLoadInterstitialAd()V",
                          "AdHelper.nativeShowInterstitialAd()V"};
        // A method that throws was still called and is recorded; one that does not exist leaves no
        // line.
        if (script != "missing") {
            expected.insert(expected.begin(), "AdHelper.nativeIsInterstitialAdReady()Z");
        }
        EXPECT_EQ(java.TakeLines(), expected);
        EXPECT_EQ(java.LiveLocalRefs(), 0);
        EXPECT_TRUE(java.Violations().empty());
    }
}

// One row of the video table: the networks configured, which of them have an ad, and the exact
// calls expected from ShowVideoAd.
struct VideoCase {
    const char* name;
    const char* providers;
    bool unity, adColony, vungle, supersonic; // what can show
    bool unityShowMissing;
    bool canShow;
    Lines showCalls; // calls of ShowVideoAd
    bool didShowHook;
};

TEST_F(AdManagerTest, VideoNetworksAreTriedInOrder) {
    // The order tried is Unity, AdColony, Supersonic, Vungle, and it stops at the first that
    // shows. Supersonic has no query in the expected calls, because its availability is remembered
    // from callbacks. In the Unity row with its show method missing, the query says yes but the
    // show fails, so AdColony is asked next.
    const VideoCase cases[] = {
        {"only Supersonic available",
         "Unity,AdColony,Supersonic,Vungle",
         false,
         false,
         false,
         true,
         false,
         true,
         {"VideoAdHelper.nativeCanShowUnityAd()Z", "VideoAdHelper.nativeCanShowAdColonyAd()Z",
          "VideoAdHelper.nativeShowSupersonicAd()V"},
         true},
        {"Unity first",
         "Unity,AdColony,Supersonic,Vungle",
         true,
         true,
         true,
         true,
         false,
         true,
         {"VideoAdHelper.nativeCanShowUnityAd()Z", "VideoAdHelper.nativeShowUnityAd()V"},
         false},
        {"Unity's show missing goes on to AdColony",
         "Unity,AdColony",
         true,
         true,
         false,
         false,
         true,
         true,
         {"VideoAdHelper.nativeCanShowUnityAd()Z", "VideoAdHelper.nativeCanShowAdColonyAd()Z",
          "VideoAdHelper.nativeShowAdColonyAd()V"},
         false},
        {"Vungle last",
         "Unity,AdColony,Supersonic,Vungle",
         false,
         false,
         true,
         false,
         false,
         true,
         {"VideoAdHelper.nativeCanShowUnityAd()Z", "VideoAdHelper.nativeCanShowAdColonyAd()Z",
          "VideoAdHelper.nativeCanShowVungleAd()Z", "VideoAdHelper.nativeShowVungleAd()V"},
         false},
        {"a network not in the list is never asked",
         "Vungle",
         true,
         true,
         false,
         true,
         false,
         false,
         {"VideoAdHelper.nativeCanShowVungleAd()Z"},
         false},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppConfig::Instance()->setEnableVideoAds(true);
        AppConfig::Instance()->setVideoAdProviders(c.providers);
        AdManager::Instance()->Init();
        // Created after Init, so the calls of Init go to the fixture's fake and stay out of this
        // record.
        FakeJava java;
        java.SetBool("nativeCanShowUnityAd", c.unity);
        java.SetBool("nativeCanShowAdColonyAd", c.adColony);
        java.SetBool("nativeCanShowVungleAd", c.vungle);
        if (c.unityShowMissing) {
            java.Remove("nativeShowUnityAd");
        }
        if (c.supersonic) {
            // Availability cannot be scripted as an answer here; it has to be pushed in through
            // the callback, as Java does.
            Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdSupersonicAdsAvailable(
                java.Env(), nullptr);
        }
        EXPECT_EQ(AdManager::Instance()->CanShowVideoAd(), c.canShow);
        // CanShowVideoAd asks the networks as well, so its calls are dropped before those of
        // ShowVideoAd are compared.
        java.TakeLines();
        // Starts from a running engine, so that a pause seen below can only come from ShowVideoAd.
        // Of the rows here, only the one that shows Supersonic expects it.
        Director::getInstance()->resume();
        AdManager::Instance()->ShowVideoAd();
        EXPECT_EQ(java.TakeLines(), c.showCalls);
        EXPECT_EQ(Director::getInstance()->isPaused(), c.didShowHook)
            << "OnVideoAdDidShow pauses the engine";
        Director::getInstance()->resume();
        // Rows must not inherit state: the first two make Supersonic available, and the \"Vungle
        // last\" row would show Supersonic instead if that were still remembered.
        AdManager::Instance()->Reset();
    }
}

// No Init is called, so the callbacks alone must switch the remembered availability on and off.
TEST_F(AdManagerTest, SupersonicAvailabilityFollowsItsTwoCallbacks) {
    JNIEnv* env = m_pJava->Env();
    Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdSupersonicAdsAvailable(env, nullptr);
    EXPECT_TRUE(AdManager::Instance()->IsSupersonicAvailable());
    Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdNoMoreSupersonicAds(env, nullptr);
    EXPECT_FALSE(AdManager::Instance()->IsSupersonicAvailable());
}

} // namespace
