#include "android/jni_exports.h"
#include "app/game_application.h"
#include "app/platform_calls.h"
#include "engine/base/log.h"
#include "engine/system/jni_helper.h"
#include "services/ad_view.h"
#include "services/social_gaming_manager.h"
#include "services/store_platform.h"
#include "services/url_helper.h"
#include "tests/services/services_test_support.h"

#include <cmath>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

class ServicesTest : public PlatformTest {};

TEST_F(ServicesTest, SocialGamingCalls) {
    SocialGamingManager* social = SocialGamingManager::Instance();
    struct Case {
        const char* name;
        std::function<void()> action;
        Lines calls;
    } cases[] = {
        {"sign-in",
         [=] { social->AuthenticatePlayer(); },
         {"NativeExtensions.socialGamingSignIn()V"}},
        {"score",
         [=] { social->SubmitScore(1234, "board_world1", "other"); },
         {"NativeExtensions.submitScore(Ljava/lang/String;I)V \"board_world1\",1234"}},
        {"score of 0", [=] { social->SubmitScore(0, "board_world1", nullptr); }, {}},
        {"score of -5", [=] { social->SubmitScore(-5, "board_world1", nullptr); }, {}},
        {"achievement 0.5",
         [=] { social->SubmitAchievement("ach_stars", 0.5f); },
         {"NativeExtensions.updateAchievement(Ljava/lang/String;F)V \"ach_stars\",0.5"}},
        {"achievement 100",
         [=] { social->SubmitAchievement("ach_stars", 100.0f); },
         {"NativeExtensions.updateAchievement(Ljava/lang/String;F)V \"ach_stars\",100"}},
        {"achievement 0", [=] { social->SubmitAchievement("ach_stars", 0.0f); }, {}},
        {"achievement NaN", [=] { social->SubmitAchievement("ach_stars", std::nanf("")); }, {}},
        {"one board",
         [=] { social->ShowLeaderboard("board_total"); },
         {"NativeExtensions.showLeaderboard(Ljava/lang/String;)V \"board_total\""}},
        {"all boards",
         [=] { social->ShowLeaderboard(nullptr); },
         {"NativeExtensions.showLeaderboards()V"}},
        {"achievements",
         [=] { social->ShowAchievements(); },
         {"NativeExtensions.showAchievements()V"}},
        {"through the app's calls",
         [] { PlatformCalls::Get().SocialGamingSubmitAchievement("ach_world", 50.0f); },
         {"NativeExtensions.updateAchievement(Ljava/lang/String;F)V \"ach_world\",50"}},
    };
    for (const Case& c : cases) {
        c.action();
        EXPECT_EQ(m_pJava->TakeLines(), c.calls) << c.name;
    }
}

TEST_F(ServicesTest, AvailabilityAndDeviceQueriesAnswerFalseWithoutTheirMethod) {
    SocialGamingManager* social = SocialGamingManager::Instance();
    EXPECT_TRUE(social->IsEnabled());
    m_pJava->SetBool("socialGamingIsAvailable", true);
    m_pJava->SetBool("isTablet", true);
    EXPECT_TRUE(social->IsAvailable());
    bool tablet = false;
    EXPECT_TRUE(PlatformCalls::Get().CallJavaIsTablet(tablet));
    EXPECT_TRUE(tablet);
    EXPECT_TRUE(PlatformCalls::Get().CallJavaQuitApplication());
    m_pJava->TakeLines();

    for (const char* how : {"missing", "throws"}) {
        SCOPED_TRACE(how);
        FakeJava java;
        for (const char* method : {"socialGamingIsAvailable", "isTablet", "quitApplication"}) {
            java.SetBool(method, true);
            std::string(how) == "missing" ? java.Remove(method) : java.Throw(method);
        }
        EXPECT_FALSE(social->IsAvailable());
        EXPECT_FALSE(PlatformCalls::Get().CallJavaIsTablet(tablet));
        EXPECT_FALSE(tablet);
        EXPECT_FALSE(PlatformCalls::Get().CallJavaQuitApplication());
        EXPECT_TRUE(java.Violations().empty()) << ::testing::PrintToString(java.Violations());
        EXPECT_EQ(java.LiveLocalRefs(), 0);
    }
}

TEST_F(ServicesTest, TheClassPathsComeFromTheConfiguration) {
    AppConfig::Instance()->setNativeExtensionsClassName("org/example/NativeExtensions");
    SocialGamingManager::Instance()->ShowAchievements();
    ASSERT_EQ(m_pJava->Calls().size(), 1u);
    EXPECT_EQ(m_pJava->Calls()[0].classPath, "org/example/NativeExtensions");
    m_pJava->TakeLines();
    AppConfig::Instance()->setNativeExtensionsClassName("org/example/Nothing");
    SocialGamingManager::Instance()->ShowAchievements();
    EXPECT_TRUE(m_pJava->TakeLines().empty()) << "an unknown class is a missing method";
}

TEST_F(ServicesTest, TheStoreComesFromThePackageName) {
    struct Case {
        const char* package;
        int platform;
    } cases[] = {
        {"com.tamsik.zorblet", EStorePlatform_GooglePlay},
        {"com.tamsik.zorblet.amazon", EStorePlatform_Amazon},
        {"com.tamsik.zorblet.samsung", EStorePlatform_Samsung},
        {"com.tamsik.zorblet.opera", EStorePlatform_Opera},
        {"com.amazon.samsung.zorblet", EStorePlatform_Amazon},
        {"com.tamsik.zorblet.samsung.opera", EStorePlatform_Samsung},
        {"com.tamsik.zorblet.Amazon", EStorePlatform_GooglePlay}, // case-sensitive
    };
    for (const Case& c : cases) {
        m_pManager->SetStorePlatform(0);
        m_pJava->SetString("getAppPackageName", c.package);
        EXPECT_EQ(StorePlatform::GetAndroidPlatform(), c.platform) << c.package;
        EXPECT_EQ(m_pManager->GetStorePlatform(), c.platform);
        // Cached: the Java side is asked once.
        StorePlatform::GetAndroidPlatform();
        EXPECT_EQ(m_pJava->TakeLines(),
                  (Lines{"NativeExtensions.getAppPackageName()Ljava/lang/String;"}));
    }
}

TEST_F(ServicesTest, WithoutAPackageNameTheStoreStaysUnknownAndIsAskedAgain) {
    struct Case {
        const char* how;
        Lines callsPerQuery;
    } cases[] = {
        {"missing", {}},
        {"null", {"NativeExtensions.getAppPackageName()Ljava/lang/String;"}},
        {"throws", {"NativeExtensions.getAppPackageName()Ljava/lang/String;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FakeJava java;
        const std::string how = c.how;
        java.SetString("getAppPackageName", how == "null" ? nullptr : "com.tamsik.zorblet");
        if (how == "missing") {
            java.Remove("getAppPackageName");
        } else if (how == "throws") {
            java.Throw("getAppPackageName");
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(StorePlatform::GetAndroidPlatform(), 0);
            EXPECT_EQ(java.TakeLines(), c.callsPerQuery);
        }
        EXPECT_FALSE(StorePlatform::OpenAppStore(2, false));
        EXPECT_FALSE(URLHelper::Instance()->OpenAppStoreURL("com.tamsik.zorblet"));
        EXPECT_TRUE(URLHelper::Instance()->OpenDeveloperAppStoreURL());
        EXPECT_EQ(m_urls, (std::vector<std::string>{"https://www.tamsikgames.com/"}))
            << "the developer page falls back to the home page";
        m_urls.clear();
        EXPECT_TRUE(java.Violations().empty()) << ::testing::PrintToString(java.Violations());
        EXPECT_EQ(java.LiveLocalRefs(), 0);
    }
}

TEST_F(ServicesTest, StoreLinksPerStore) {
    struct Case {
        int platform;
        const char* product;
        const char* productLink;
        const char* developerLink;
    } cases[] = {
        {EStorePlatform_GooglePlay, "com.tamsik.zorblet", "market://details?id=com.tamsik.zorblet",
         "market://search?q=pub:Tamsik%20Games"},
        {EStorePlatform_Samsung, "com.tamsik.zorblet",
         "https://galaxystore.samsung.com/detail/com.tamsik.zorblet",
         "https://galaxystore.samsung.com/seller/tamsikgames"},
        {EStorePlatform_Amazon, "com.tamsik.zorblet",
         "https://www.amazon.com/gp/mas/dl/android?p=com.tamsik.zorblet",
         "https://www.amazon.com/gp/mas/dl/android?p=com.tamsik.zorblet.amazon&showAll=1"},
        {EStorePlatform_Opera, "41003", "https://apps.opera.com/badge.php?a=c&v=41226&did=41003",
         "https://apps.opera.com/en_us/catalog.php?vendor_id=41226"},
    };
    m_pJava->SetString("getAppPackageName", "com.tamsik.zorblet.amazon");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        m_pManager->SetStorePlatform(c.platform);
        EXPECT_TRUE(URLHelper::Instance()->OpenAppStoreURL(c.product));
        EXPECT_TRUE(URLHelper::Instance()->OpenDeveloperAppStoreURL());
        EXPECT_EQ(m_urls, (std::vector<std::string>{c.productLink, c.developerLink}));
        m_urls.clear();
        m_pJava->TakeLines();
    }
    EXPECT_TRUE(URLHelper::Instance()->OpenHomePageURL());
    EXPECT_TRUE(URLHelper::Instance()->OpenTwitterURL());
    EXPECT_TRUE(URLHelper::Instance()->OpenFacebookURL());
    EXPECT_EQ(m_urls, (std::vector<std::string>{"https://www.tamsikgames.com/",
                                                "https://twitter.com/tamsikgames",
                                                "https://www.facebook.com/tamsikgames"}));
}

// A product id goes into a link only when it is a plain package name; a link that would be
// longer than a link buffer is refused rather than cut short.
TEST_F(ServicesTest, UnfitProductIdsOpenNothing) {
    m_pManager->SetStorePlatform(EStorePlatform_GooglePlay);
    const std::string tooLong = "com." + std::string(300, 'a');
    const std::string justFits = std::string(255 - 20, 'a'); // "market://details?id=" is 20
    for (const char* id : {"com.tamsik.zorblet&x=1", "com.tamsik zorblet", "../../etc",
                           "com.tamsik.zorblet\n", "", tooLong.c_str()}) {
        EXPECT_FALSE(URLHelper::Instance()->OpenAppStoreURL(id)) << id;
    }
    EXPECT_FALSE(URLHelper::Instance()->OpenAppStoreURL(nullptr));
    EXPECT_TRUE(m_urls.empty()) << ::testing::PrintToString(m_urls);
    EXPECT_TRUE(URLHelper::Instance()->OpenAppStoreURL(justFits.c_str()));
    EXPECT_EQ(m_urls.size(), 1u);
    m_urls.clear();

    // The package name the Java side reports for the Amazon developer page is checked too.
    m_pManager->SetStorePlatform(EStorePlatform_Amazon);
    m_pJava->SetString("getAppPackageName", "com.tamsik.zorblet.amazon&evil=1");
    EXPECT_FALSE(URLHelper::Instance()->OpenDeveloperAppStoreURL());
    EXPECT_TRUE(m_urls.empty());
    m_pJava->TakeLines();
}

TEST_F(ServicesTest, OtherTitlesByStoreAndEdition) {
    struct Case {
        int platform;
        int title;
        bool full;
        const char* link; // null: nothing opens
    } cases[] = {
        {EStorePlatform_GooglePlay, 2, false, "market://details?id=com.tamsik.blockdrop"},
        {EStorePlatform_Samsung, 2, false,
         "https://galaxystore.samsung.com/detail/com.tamsik.blockdrop.samsung"},
        {EStorePlatform_Amazon, 2, false,
         "https://www.amazon.com/gp/mas/dl/android?p=com.tamsik.blockdrop.free"},
        {EStorePlatform_Amazon, 2, true,
         "https://www.amazon.com/gp/mas/dl/android?p=com.tamsik.blockdrop"},
        {EStorePlatform_Opera, 2, false, "https://apps.opera.com/badge.php?a=c&v=41226&did=40112"},
        {EStorePlatform_Samsung, 3, false, nullptr}, // no Samsung edition
        {EStorePlatform_GooglePlay, 12, false, nullptr},
        {EStorePlatform_GooglePlay, 1, false, nullptr}, // outside 2..12
        {EStorePlatform_GooglePlay, 13, false, nullptr},
        {EStorePlatform_GooglePlay, -1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "store " << c.platform << " title " << c.title);
        m_pManager->SetStorePlatform(c.platform);
        EXPECT_EQ(StorePlatform::OpenAppStore(c.title, c.full), c.link != nullptr);
        EXPECT_EQ(m_urls, c.link ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        m_urls.clear();
    }
    EXPECT_FALSE(StorePlatform::IsSocialShareSupported());
}

// --- callbacks -------------------------------------------------------------------------------

struct CallbackCase {
    const char* name;
    std::function<void(JNIEnv*)> fire;
    Lines layerEvents;
    Lines javaCalls;
    std::function<bool()> state; // the game state the callback must leave; null: none
};

std::vector<CallbackCase> CallbackCases(FakeJava& java) {
    const auto paused = [] { return Director::getInstance()->isPaused(); };
    return {
        {"nativeOnAdExpanded",
         [](JNIEnv* e) { Java_com_tamsik_extensions_AdHelper_nativeOnAdExpanded(e, nullptr); },
         {"menu:OnAdExpanded"},
         {},
         [] { return !Director::getInstance()->isAnimating(); }},
        {"nativeOnAdCollapsed",
         [](JNIEnv* e) { Java_com_tamsik_extensions_AdHelper_nativeOnAdCollapsed(e, nullptr); },
         {"menu:OnAdCollapsed"},
         {},
         [] { return Director::getInstance()->isAnimating(); }},
        {"nativeOnInterstitialAdLoaded",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdLoaded(e, nullptr);
         },
         {"menu:OnInterstitialAdLoaded"},
         {},
         nullptr},
        {"nativeOnInterstitialAdFailedToLoad",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdFailedToLoad(e, nullptr);
         },
         {},
         {},
         nullptr},
        {"nativeOnVideoAdDidShow",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdDidShow(e, nullptr);
         },
         {},
         {},
         paused},
        {"nativeOnInterstitialAdClosed",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdClosed(e, nullptr);
         },
         {"menu:OnInterstitialAdClosed"},
         {"AdHelper.nativeLoadInterstitialAd()V"}, // the layer preloads the next one
         [=] { return !paused(); }},
        {"nativeOnVideoAdDidShow again",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdDidShow(e, nullptr);
         },
         {},
         {},
         paused},
        {"nativeOnVideoAdDidHide",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdDidHide(e, nullptr);
         },
         {"menu:OnVideoAdDidHide"},
         {},
         [=] { return !paused(); }},
        {"nativeOnVideoAdLoaded",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdLoaded(e, nullptr);
         },
         {"menu:OnVideoAdLoaded", "game:OnVideoAdLoaded"},
         {},
         nullptr},
        {"nativeOnVideoAdFailedToLoad",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdFailedToLoad(e, nullptr);
         },
         {"menu:OnVideoAdLoadFailed", "game:OnVideoAdLoadFailed"},
         {},
         nullptr},
        {"nativeOnVideoAdCompleted(true)",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdCompleted(e, nullptr,
                                                                               JNI_TRUE);
         },
         {"menu:OnVideoAdVideoCompleted(1)"},
         {},
         nullptr},
        {"nativeOnVideoAdCompleted(false)",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdCompleted(e, nullptr,
                                                                               JNI_FALSE);
         },
         {"menu:OnVideoAdVideoCompleted(0)"},
         {},
         nullptr},
        {"nativeOnVideoAdSupersonicAdsAvailable",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdSupersonicAdsAvailable(
                 e, nullptr);
         },
         {},
         {},
         [] { return AdManager::Instance()->IsSupersonicAvailable(); }},
        {"nativeOnVideoAdNoMoreSupersonicAds",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdNoMoreSupersonicAds(e,
                                                                                         nullptr);
         },
         {},
         {},
         [] { return !AdManager::Instance()->IsSupersonicAvailable(); }},
        {"nativeAchievementReported",
         [&java](JNIEnv* e) {
             jstring id = java.NewJavaString(u"ach_stars_\u00e9");
             Java_com_tamsik_extensions_NativeExtensions_nativeAchievementReported(e, nullptr, id,
                                                                                   0.5f);
             Java_com_tamsik_extensions_NativeExtensions_nativeAchievementReported(e, nullptr,
                                                                                   nullptr, 1.0f);
             java.DeleteJavaString(id);
         },
         {},
         {},
         nullptr},
        {"nativeOnEveryplayRecordingStarted",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayRecordingStarted(e,
                                                                                          nullptr);
         },
         {},
         {},
         nullptr},
        {"nativeOnEveryplayRecordingStopped",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayRecordingStopped(e,
                                                                                          nullptr);
         },
         {},
         {},
         nullptr},
        {"nativeOnEveryplayThumbnailReady",
         [&java](JNIEnv* e) {
             jstring path = java.NewJavaString(u"/data/thumbs/caf\u00e9 1.png");
             Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayThumbnailReady(e, nullptr,
                                                                                        path);
             java.DeleteJavaString(path);
         },
         {"menu:OnEveryplayThumbnailReady(/data/thumbs/caf\xc3\xa9 1.png)",
          "game:OnEveryplayThumbnailReady(/data/thumbs/caf\xc3\xa9 1.png)"},
         {},
         nullptr},
        {"nativeOnEveryplayFaceCamRecordingPermissionGranted",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayFaceCamRecordingPermissionGranted(
                 e, nullptr);
         },
         {"menu:PermissionGranted", "game:PermissionGranted"},
         {},
         nullptr},
        {"nativeOnEveryplayFaceCamRecordingPermissionDenied",
         [](JNIEnv* e) {
             Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayFaceCamRecordingPermissionDenied(
                 e, nullptr);
         },
         {"menu:PermissionDenied", "game:PermissionDenied"},
         {},
         nullptr},
    };
}

TEST_F(ServicesTest, EveryCallbackReachesTheGame) {
    BuildScenes();
    for (const CallbackCase& c : CallbackCases(*m_pJava)) {
        SCOPED_TRACE(c.name);
        LayerEvents().clear();
        c.fire(m_pJava->Env());
        EXPECT_EQ(LayerEvents(), c.layerEvents);
        EXPECT_EQ(m_pJava->TakeLines(), c.javaCalls);
        if (c.state) {
            EXPECT_TRUE(c.state());
        }
        EXPECT_EQ(m_pJava->PinnedStrings(), 0) << "Java strings are released";
    }
    EXPECT_EQ(Java_com_tamsik_extensions_NativeExtensions_nativeIsSocialGamingEnabled(
                  m_pJava->Env(), nullptr),
              JNI_TRUE);
}

// Callbacks that come before the game manager's pre-initialisation registered it find no
// game to reach and change nothing.
TEST_F(ServicesTest, CallbacksBeforeTheGameManagerAreIgnored) {
    BuildScenes();
    ConfigureAds("AdMob");
    AdManager::Instance()->Init();
    m_pJava->TakeLines();
    NativeCallbackTarget::Set(nullptr);
    for (const CallbackCase& c : CallbackCases(*m_pJava)) {
        SCOPED_TRACE(c.name);
        LayerEvents().clear();
        c.fire(m_pJava->Env());
        EXPECT_TRUE(LayerEvents().empty());
        EXPECT_TRUE(m_pJava->TakeLines().empty());
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_FALSE(AdManager::Instance()->IsSupersonicAvailable());
    }
    Java_com_tamsik_extensions_AdHelper_nativeOnAdLoaded(m_pJava->Env(), nullptr);
    EXPECT_FALSE(gAdView->isVisible());
    EXPECT_TRUE(m_pJava->TakeLines().empty());
}

TEST_F(ServicesTest, TheEntryCreatesTheApplicationOnce) {
    std::vector<std::string> log;
    setEngineLogHook([&log](const std::string& line) { log.push_back(line); });
    JniHelper::setJavaVM(nullptr);
    zorblet_android_main(m_pJava->Env(), nullptr);
    GameApplication* app = GameApplication::sharedInstance();
    EXPECT_NE(app, nullptr);
    EXPECT_EQ(JniHelper::getJavaVM(), m_pJava->Vm()) << "the VM is taken from the environment";
    zorblet_android_main(m_pJava->Env(), nullptr);
    EXPECT_EQ(GameApplication::sharedInstance(), app);
    setEngineLogHook({});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("main"), std::string::npos);
}

// Recording is unsupported here: the game never calls the recorder, and the face-camera state
// comes from the settings store.
TEST_F(ServicesTest, RecordingReportsItselfUnsupported) {
    EXPECT_FALSE(m_pManager->IsEveryplaySupported());
    EXPECT_FALSE(m_pManager->IsEveryplayFaceCamSupported());
    m_pManager->GameManagerBase::Init();
    EXPECT_EQ(m_pManager->EveryplayFaceCamGetState(), 0) << "a fresh installation";
    UserDefault::getInstance()->setIntegerForKey("EveryplayFaceCamState", 2);
    m_pManager->EveryplayFaceCamSetState(1);
    m_pManager->GameManagerBase::Init();
    EXPECT_EQ(m_pManager->EveryplayFaceCamGetState(), 2);
    for (const FakeJava::Call& call : m_pJava->Calls()) {
        EXPECT_EQ(call.classPath.find("EveryplayHelper"), std::string::npos) << call.Line();
    }
    m_pJava->TakeLines();
}

} // namespace
