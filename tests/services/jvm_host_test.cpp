// The library's Java surface against a real Java VM started in this process with -Xcheck:jni:
// small Java classes under the helper class paths load the library with System.load, fire
// every native callback with real Java values and record what the library calls back.
#include "android/jni_exports.h"
#include "app/app_config.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/system/jni_helper.h"
#include "engine/system/open_url.h"
#include "engine/system/user_default.h"
#include "services/ad_manager.h"
#include "services/social_gaming_manager.h"
#include "services/store_platform.h"
#include "tests/support/jni_local_references.h"
#include "tests/support/jni_strings.h"
#include "tests/support/stdout_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The JVM handles SIGSEGV itself and keeps its memory for the life of the process.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer finds this hook by its C name and reads it at startup, before any test code
    // could set options. Without the sanitizer nothing calls it.
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// A JNIEnv is valid only on its own thread, here the one that created the VM, so the tests and
// helpers using it must stay on that thread.
JNIEnv* g_pEnv = nullptr;
JavaVM* g_pVm = nullptr;
// Non-empty means that no VM was started. The suite setup and each test's SetUp check it before
// touching g_pEnv, which is still null then.
std::string g_sSkipReason;

using Lines = std::vector<std::string>;

// One VM per process, with the test classes on its class path.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::string(ZORBLET_LIBJVM).empty()) {
            g_sSkipReason = "no JDK installed (scripts/setup.sh installs one)";
            return;
        }
        // RTLD_GLOBAL makes the VM's symbols visible to libraries loaded later, and RTLD_NOW makes
        // unresolved symbols fail here instead of at some later call. The library stays open for
        // the rest of the process.
        void* lib = ::dlopen(ZORBLET_LIBJVM, RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(lib, nullptr) << ::dlerror();
        using CreateFn = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<CreateFn>(::dlsym(lib, "JNI_CreateJavaVM"));
        ASSERT_NE(create, nullptr);
        // Kept in a named string because the option holds only a pointer to the text, which must
        // live until the VM has been created.
        std::string classPath = std::string("-Djava.class.path=") + ZORBLET_JAVA_CLASSES;
        // With -Xcheck:jni the VM prints warnings about JNI misuse, and the tests search the
        // captured output for them. With -Xrs it makes less use of operating system signals.
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {classPath.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        // Must equal the number of entries in options: an option added there without raising this
        // is ignored.
        args.nOptions = 3;
        args.options = options;
        JavaVM* vm = nullptr;
        ASSERT_EQ(create(&vm, reinterpret_cast<void**>(&g_pEnv), &args), JNI_OK);
        g_pVm = vm;
        JniHelper::setJavaVM(vm);
    }
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// calls its SetUp ahead of every suite's setup, so the VM is there when JvmHostTest loads the
// library.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Raw JNI of the test itself; every local reference it makes is deleted here, so that any
// left over belongs to the library.
jclass FindTestClass(const char* name) {
    // The result is a local reference which the caller has to give back.
    jclass cls = g_pEnv->FindClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return cls;
}

// Runs a static String-to-String method of CallbackDriver. It answers "(missing)" if there is no
// such method, "(threw)" if it threw, an empty string for a null result, and the returned text
// otherwise.
std::string CallDriver(const char* method, const char* argument) {
    jclass cls = FindTestClass("com/tamsik/extensions/CallbackDriver");
    jmethodID id = g_pEnv->GetStaticMethodID(cls, method, "(Ljava/lang/String;)Ljava/lang/String;");
    std::string out = "(missing)";
    if (id == nullptr) {
        // The failed lookup leaves a NoSuchMethodError pending, which would upset the JNI calls
        // that follow.
        g_pEnv->ExceptionClear();
    } else {
        out.clear();
        jstring arg = g_pEnv->NewStringUTF(argument);
        auto result = static_cast<jstring>(g_pEnv->CallStaticObjectMethod(cls, id, arg));
        // The exception has to be checked before the result is used, and cleared before further
        // JNI work. Describing it first puts the Java stack trace in the test output.
        if (g_pEnv->ExceptionCheck()) {
            g_pEnv->ExceptionDescribe();
            g_pEnv->ExceptionClear();
            out = "(threw)";
        } else if (result != nullptr) {
            const char* chars = g_pEnv->GetStringUTFChars(result, nullptr);
            // Copies the text, because the characters are no longer valid after the release below.
            out = chars;
            g_pEnv->ReleaseStringUTFChars(result, chars);
        }
        g_pEnv->DeleteLocalRef(result);
        g_pEnv->DeleteLocalRef(arg);
    }
    g_pEnv->DeleteLocalRef(cls);
    return out;
}

// Calls a static void setter with one or two arguments. Both values are always passed, but the VM
// reads only as many as the signature names, so a one-argument setter leaves the second unused.
void CallLogSetter(const char* method, const char* signature, jvalue value, jvalue second = {}) {
    jclass cls = FindTestClass("com/tamsik/extensions/CallLog");
    jmethodID id = g_pEnv->GetStaticMethodID(cls, method, signature);
    jvalue args[] = {value, second};
    g_pEnv->CallStaticVoidMethodA(cls, id, args);
    EXPECT_FALSE(g_pEnv->ExceptionCheck()) << method;
    g_pEnv->DeleteLocalRef(cls);
}

void SetAnswer(bool answer) {
    jvalue v;
    v.z = answer ? JNI_TRUE : JNI_FALSE;
    CallLogSetter("setAnswer", "(Z)V", v);
}

void SetFailLoadsInside(bool on) {
    jvalue v;
    v.z = on ? JNI_TRUE : JNI_FALSE;
    CallLogSetter("setFailLoadsInside", "(Z)V", v);
}

void SetThrowing(const char* method, bool on) {
    jvalue name;
    name.l = g_pEnv->NewStringUTF(method);
    jvalue flag;
    flag.z = on ? JNI_TRUE : JNI_FALSE;
    CallLogSetter("setThrowing", "(Ljava/lang/String;Z)V", name, flag);
    // The Java string is a local reference of the test. Leaving it would blur the count of
    // references left by the library.
    g_pEnv->DeleteLocalRef(name.l);
}

// A null pointer is passed on as a Java null, which lets a test have the package name missing
// altogether.
void SetPackageName(const char* package) {
    jvalue v;
    v.l = package != nullptr ? g_pEnv->NewStringUTF(package) : nullptr;
    CallLogSetter("setPackageName", "(Ljava/lang/String;)V", v);
    g_pEnv->DeleteLocalRef(v.l);
}

Lines TakeJavaCalls() {
    return TakeStaticStrings(g_pEnv, FindTestClass("com/tamsik/extensions/CallLog"), "take");
}

// The library loaded by the VM, the game started through the entry function as on a device.
class JvmHostTest : public ::testing::Test {
protected:
    // Starts the game once for the whole suite, so its singletons, and the settings made on the
    // Java side, carry over from test to test.
    static void SetUpTestSuite() {
        if (!g_sSkipReason.empty()) {
            return;
        }
        // The library must be loaded before the rest, as its native methods cannot be called from
        // Java until then. An empty answer means that loading went through without an exception.
        ASSERT_EQ(CallDriver("load", ZORBLET_LIBRARY), "");
        s_dir = MakeTempDir("jvm");
        ASSERT_FALSE(s_dir.empty());
        // Set before the game starts, so that its settings go into the temporary directory.
        UserDefault::setFilePath(s_dir + "/UserDefault.xml");
        Director::getInstance()->setView(View::create("test", Size(1024, 768)));
        zorblet_android_main(g_pEnv, nullptr);
        ASSERT_NE(GameApplication::sharedInstance(), nullptr);
        GameApplication::sharedInstance()->applicationDidFinishLaunching();
        // Lets the start sequence proceed for a few frames; the first test expects the menu scene
        // to be running by then.
        Frames(3);
    }

    static void TearDownTestSuite() {
        // The path is empty when the suite was skipped or the directory could not be made, and
        // then there is nothing to remove.
        if (!s_dir.empty()) {
            std::filesystem::remove_all(s_dir);
        }
    }

    void SetUp() override {
        if (!g_sSkipReason.empty()) {
            GTEST_SKIP() << g_sSkipReason;
        }
        // Catches URLs the game wants to open and answers true in place of opening them. The hook
        // captures this fixture, so it must not outlive the test.
        setOpenURLHook([this](const std::string& url) {
            m_urls.push_back(url);
            return true;
        });
        // Throws away calls logged by the start or by an earlier test, so each test compares only
        // its own.
        TakeJavaCalls();
    }

    // Drops the hook before the fixture it points to is destroyed.
    void TearDown() override { setOpenURLHook({}); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Each step passes a sixtieth of a second, so the game's time depends on the number of
            // frames and not on the speed of the machine.
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }

    static std::string s_dir;
    std::vector<std::string> m_urls;
};

std::string JvmHostTest::s_dir;

TEST_F(JvmHostTest, TheStartCalledTheJavaSide) {
    // What the start sequence asked for happened before this test; ask again the same way.
    AdManager::Instance()->Init();
    // These lines come from the Java classes and differ from those of FakeJava: they have no
    // signature, and strings stand without quotes.
    EXPECT_EQ(
        TakeJavaCalls(),
        (Lines{
            "AdHelper.nativeSetAdMobPublisherID " + AppConfig::Instance()->getAdMobPublisherID(),
            "AdHelper.nativeInitAdMob 1," + AppConfig::Instance()->getAdMobPublisherID() + ",true",
            "AdHelper.nativeInitInterstitialAdProviders AdMob,RevMob",
        }));
    EXPECT_TRUE(GameManager::Instance()->IsSceneRunning(ESceneId_Menu));
}

// Fires the callbacks in table order against one running game. The order matters: a banner is
// loaded before it fails, and a video is shown before it hides, so each case builds on the state
// left by those before it.
TEST_F(JvmHostTest, EveryCallbackCalledFromJava) {
    AppConfig::Instance()->setAdParentNode(GameManager::Instance()->GetMenuScene());
    AdManager::Instance()->ShowAds();
    // Drops the calls made by ShowAds, so that the first case sees only what its own callback
    // causes.
    TakeJavaCalls();
    // One callback with the exact Java calls it must cause, in order, and a check of the game
    // afterwards. A null state means only the calls are compared.
    struct Case {
        const char* callback;
        Lines javaCalls;
        std::function<bool()> state;
    } cases[] = {
        {"nativeOnAdLoaded",
         {"AdHelper.nativeSetParent set", "AdHelper.nativeSetVisible true",
          "AdHelper.nativeSetAlignment 0,1"},
         [] { return AdManager::Instance()->IsBannerAdDisplayed(); }},
        {"nativeOnAdExpanded", {}, [] { return !Director::getInstance()->isAnimating(); }},
        {"nativeOnAdCollapsed", {}, [] { return Director::getInstance()->isAnimating(); }},
        {"nativeOnInterstitialAdLoaded", {}, nullptr},
        {"nativeOnInterstitialAdFailedToLoad", {}, nullptr},
        {"nativeOnVideoAdDidShow", {}, [] { return Director::getInstance()->isPaused(); }},
        {"nativeOnVideoAdDidHide", {}, [] { return !Director::getInstance()->isPaused(); }},
        {"nativeOnInterstitialAdClosed",
         {"AdHelper.nativeLoadInterstitialAd"},
         [] { return !Director::getInstance()->isPaused(); }},
        {"nativeOnVideoAdLoaded", {}, nullptr},
        {"nativeOnVideoAdFailedToLoad", {}, nullptr},
        {"nativeOnVideoAdCompleted", {}, nullptr},
        {"nativeOnVideoAdSupersonicAdsAvailable",
         {},
         [] { return AdManager::Instance()->IsSupersonicAvailable(); }},
        {"nativeOnVideoAdNoMoreSupersonicAds",
         {},
         [] { return !AdManager::Instance()->IsSupersonicAvailable(); }},
        {"nativeAchievementReported", {}, nullptr},
        {"nativeOnEveryplayRecordingStarted", {}, nullptr},
        {"nativeOnEveryplayRecordingStopped", {}, nullptr},
        {"nativeOnEveryplayThumbnailReady", {}, nullptr},
        {"nativeOnEveryplayFaceCamRecordingPermissionGranted", {}, nullptr},
        {"nativeOnEveryplayFaceCamRecordingPermissionDenied", {}, nullptr},
        // The shown RevMob banner fails: AdMob replaces it at once.
        {"nativeOnAdFailedToLoad",
         {"AdHelper.nativeSetVisible false", "AdHelper.nativeSetParent 0", "AdHelper.nativeDelete",
          "AdHelper.nativeInitAdMob 1," + AppConfig::Instance()->getAdMobPublisherID() + ",true",
          "AdHelper.nativeLoadAd"},
         [] { return !AdManager::Instance()->IsBannerAdDisplayed(); }},
    };
    StdoutCapture capture("jvm");
    // Problems are collected and asserted after the capture ends, because GoogleTest reports to
    // standard output, which is being captured during the loop.
    Lines failures;
    for (const Case& c : cases) {
        const std::string answer = CallDriver("fire", c.callback);
        if (answer == "(threw)") {
            failures.push_back(std::string(c.callback) + " threw");
        }
        // Taken after every callback, so one case's calls cannot be counted against the next.
        const Lines calls = TakeJavaCalls();
        if (calls != c.javaCalls) {
            failures.push_back(std::string(c.callback) + " called " +
                               ::testing::PrintToString(calls));
        }
        if (c.state && !c.state()) {
            failures.push_back(std::string(c.callback) + " left the wrong state");
        }
    }
    // Fired apart from the table because this callback returns a value, which the driver hands
    // back as text.
    const std::string enabled = CallDriver("fire", "nativeIsSocialGamingEnabled");
    const std::string printed = capture.Finish();
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_EQ(enabled, "true");
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    // Takes the banner state down again and empties the log, since the next test runs in the same
    // game.
    AdManager::Instance()->HideAds();
    TakeJavaCalls();
}

TEST_F(JvmHostTest, OutgoingCallsCarryTheirArguments) {
    SocialGamingManager* social = SocialGamingManager::Instance();
    StdoutCapture capture("jvm");
    // The board name holds a two-byte UTF-8 character and must reach Java unchanged. This shows
    // that the conversion to a Java string and back keeps text beyond ASCII.
    social->SubmitScore(1234, "board_\xc3\xa9", nullptr);
    social->SubmitAchievement("ach_stars", 0.5f);
    // A null board is expected to open the list of all leaderboards through showLeaderboards,
    // while a named one goes through showLeaderboard with its name.
    social->ShowLeaderboard(nullptr);
    social->ShowLeaderboard("board_total");
    // Resets the stored platform, as the test needs GetAndroidPlatform to ask Java for the package
    // name and derive Samsung from it.
    GameManager::Instance()->SetStorePlatform(0);
    SetPackageName("com.tamsik.zorblet.samsung");
    const int store = StorePlatform::GetAndroidPlatform();
    // With true answers the expected list holds the Unity and AdColony queries and no Vungle
    // query.
    SetAnswer(true);
    const bool canShow = AdManager::Instance()->CanShowVideoAd();
    const std::string printed = capture.Finish();
    EXPECT_EQ(store, EStorePlatform_Samsung);
    EXPECT_TRUE(canShow);
    EXPECT_EQ(TakeJavaCalls(), (Lines{
                                   "NativeExtensions.submitScore board_\xc3\xa9,1234",
                                   "NativeExtensions.updateAchievement ach_stars,0.5",
                                   "NativeExtensions.showLeaderboards",
                                   "NativeExtensions.showLeaderboard board_total",
                                   "NativeExtensions.getAppPackageName",
                                   "VideoAdHelper.nativeCanShowUnityAd",
                                   "VideoAdHelper.nativeCanShowAdColonyAd",
                               }));
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
}

// A Java method that throws leaves no exception pending: the call answers as if the method
// were missing, and the next call works.
TEST_F(JvmHostTest, AThrowingMethodCountsAsMissing) {
    // With true as the normal answer, a false result below can come only from the exception.
    SetAnswer(true);
    SetThrowing("socialGamingIsAvailable", true);
    SetThrowing("getAppPackageName", true);
    GameManager::Instance()->SetStorePlatform(0);
    StdoutCapture capture("jvm");
    const bool available = SocialGamingManager::Instance()->IsAvailable();
    const int store = StorePlatform::GetAndroidPlatform();
    // Read before the SetThrowing calls, which make JNI calls of their own and must not start with
    // an exception pending.
    const bool pending = g_pEnv->ExceptionCheck();
    SetThrowing("socialGamingIsAvailable", false);
    SetThrowing("getAppPackageName", false);
    // With the throwing switched off, this covers the other way to get no name: the method returns
    // normally but with null.
    SetPackageName(nullptr);
    const int nullStore = StorePlatform::GetAndroidPlatform();
    const bool availableLater = SocialGamingManager::Instance()->IsAvailable();
    const std::string printed = capture.Finish();
    EXPECT_FALSE(available);
    EXPECT_EQ(store, 0);
    EXPECT_FALSE(pending);
    EXPECT_EQ(nullStore, 0) << "a null package name is no answer";
    EXPECT_TRUE(availableLater);
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    // The Java classes keep this setting for the life of the process, so a usable name is put back
    // for later tests.
    SetPackageName("com.tamsik.zorblet");
}

// A banner network failing from inside its own request (the Java side calling back before it
// returns) is tried again on the next frame, not inside the request.
TEST_F(JvmHostTest, AFailureInsideTheRequestDoesNotRecurse) {
    AppConfig::Instance()->setAdParentNode(GameManager::Instance()->GetMenuScene());
    // Clears banner state left by earlier tests, so that ShowAds makes a new request.
    AdManager::Instance()->HideAds();
    SetFailLoadsInside(true);
    StdoutCapture capture("jvm");
    AdManager::Instance()->ShowAds();
    // The log is drained after the request and after each frame, which shows when each load
    // happened: one nativeLoadAd at once, one on the next frame, and none on the one after.
    const Lines first = TakeJavaCalls();
    Frames(1);
    const Lines second = TakeJavaCalls();
    Frames(1);
    const Lines third = TakeJavaCalls();
    // Switched off before the checks, so that banner requests in later tests do not fail as well.
    SetFailLoadsInside(false);
    const std::string printed = capture.Finish();
    EXPECT_EQ(std::count(first.begin(), first.end(), "AdHelper.nativeLoadAd"), 1)
        << ::testing::PrintToString(first);
    EXPECT_EQ(std::count(second.begin(), second.end(), "AdHelper.nativeLoadAd"), 1)
        << ::testing::PrintToString(second);
    // Stricter than counting loads: no Java call of any kind may happen in this frame.
    EXPECT_TRUE(third.empty()) << "both networks failed: the retry countdown waits";
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
}

// RegisterNatives takes a plain function pointer, which cannot carry captures, so the work is
// handed to RunRounds through this global. It refers to a local variable of LocalReferencesLeftBy
// and may run only during that call.
std::function<void()> g_rounds;

void JNICALL RunRounds(JNIEnv*, jclass) {
    g_rounds();
}

// Runs `rounds` inside a native method frame, as a callback from Java runs, and answers how
// many more local references the thread holds after them than before; `printed` gets what
// the VM printed meanwhile.
long LocalReferencesLeftBy(std::function<void()> rounds, std::string* printed = nullptr) {
    jclass cls = FindTestClass("com/tamsik/extensions/NativeRounds");
    JNINativeMethod method{const_cast<char*>("run"), const_cast<char*>("()V"),
                           reinterpret_cast<void*>(&RunRounds)};
    // Binds the Java method run, declared native, to RunRounds; calling run from here then passes
    // through Java and back into C++.
    EXPECT_EQ(g_pEnv->RegisterNatives(cls, &method, 1), 0);
    jmethodID run = g_pEnv->GetStaticMethodID(cls, "run", "()V");
    long left = 0;
    // Both counts are taken inside the native frame, because the VM frees a frame's local
    // references when the method returns. Counting after the call would hide every leak.
    g_rounds = [&left, rounds = std::move(rounds)] {
        const long before = LiveLocalReferences(g_pVm, g_pEnv);
        rounds();
        left = LiveLocalReferences(g_pVm, g_pEnv) - before;
    };
    StdoutCapture capture("jvm");
    g_pEnv->CallStaticVoidMethod(cls, run);
    EXPECT_FALSE(g_pEnv->ExceptionCheck());
    const std::string text = capture.Finish();
    if (printed != nullptr) {
        *printed = text;
    }
    g_pEnv->DeleteLocalRef(cls);
    return left;
}

// First show that the count sees a pile of local references, then make a thousand rounds of
// calls both ways: a single reference the library forgets to delete shows as a thousand.
TEST_F(JvmHostTest, LocalReferencesStayFlatOverAThousandCalls) {
    // Leaves 100 strings undeleted on purpose. The VM frees them when the native method returns,
    // so they do not disturb the second count. The printed text is not requested, as -Xcheck:jni
    // may warn about so many references.
    const long leaked = LocalReferencesLeftBy([] {
        for (int i = 0; i < 100; ++i) {
            g_pEnv->NewStringUTF("leak");
        }
    });
    // Fatal on purpose: if the counter missed these references, the zero expected below would
    // prove nothing.
    ASSERT_EQ(leaked, 100) << "the count sees every leaked reference";

    AppConfig::Instance()->setAdParentNode(GameManager::Instance()->GetMenuScene());
    SetAnswer(false);
    std::string printed;
    const long left = LocalReferencesLeftBy(
        [] {
            for (int i = 0; i < 1000; ++i) {
                // Reset in every round, so that the string answer is fetched from Java again and
                // not only the first time.
                GameManager::Instance()->SetStorePlatform(0);
                StorePlatform::GetAndroidPlatform();                           // a string answer
                SocialGamingManager::Instance()->SubmitScore(i + 1, "b", "o"); // a string argument
                AdManager::Instance()->CanShowVideoAd();                       // boolean answers
                AdManager::Instance()->ShowAds();
                CallDriver("fire", "nativeOnAdFailedToLoad");
                CallDriver("fire", "nativeOnEveryplayThumbnailReady");
                CallDriver("fire", "nativeAchievementReported");
                AdManager::Instance()->HideAds();
                // Empties the Java log each round, so it does not pile up over the thousand
                // rounds. The test's helpers run inside the count too, so a reference they forgot
                // would also show.
                TakeJavaCalls();
            }
        },
        &printed);
    EXPECT_EQ(left, 0) << "local references the library left behind";
    // Only the first 2000 characters go into the message, since a warning repeated every round
    // would flood the report.
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 2000);
}

} // namespace
