// The Java side finds the library's entry points by name: each must be exported and defined.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(LibrarySymbolsTest, TheEntryAndEveryCallbackAreExported) {
    const std::string command = std::string("nm -D --defined-only '") + ZORBLET_LIBRARY + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> functions;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name && type == "T") {
            functions.insert(name);
        }
    }
    ASSERT_EQ(::pclose(pipe), 0) << command;

    const char* const expected[] = {
        "zorblet_android_main",
        "JNI_OnLoad",
        "Java_com_tamsik_extensions_AdHelper_nativeOnAdLoaded",
        "Java_com_tamsik_extensions_AdHelper_nativeOnAdFailedToLoad",
        "Java_com_tamsik_extensions_AdHelper_nativeOnAdExpanded",
        "Java_com_tamsik_extensions_AdHelper_nativeOnAdCollapsed",
        "Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdLoaded",
        "Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdFailedToLoad",
        "Java_com_tamsik_extensions_AdHelper_nativeOnInterstitialAdClosed",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdLoaded",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdFailedToLoad",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdCompleted",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdDidShow",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdDidHide",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdSupersonicAdsAvailable",
        "Java_com_tamsik_extensions_VideoAdHelper_nativeOnVideoAdNoMoreSupersonicAds",
        "Java_com_tamsik_extensions_NativeExtensions_nativeIsSocialGamingEnabled",
        "Java_com_tamsik_extensions_NativeExtensions_nativeAchievementReported",
        "Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayRecordingStarted",
        "Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayRecordingStopped",
        "Java_com_tamsik_extensions_EveryplayHelper_nativeOnEveryplayThumbnailReady",
        "Java_com_tamsik_extensions_EveryplayHelper_"
        "nativeOnEveryplayFaceCamRecordingPermissionGranted",
        "Java_com_tamsik_extensions_EveryplayHelper_"
        "nativeOnEveryplayFaceCamRecordingPermissionDenied",
#ifdef ZORBLET_ANDROID
        // The activity's life, surface, frames and input (android/ANDROID.md).
        "Java_com_tamsik_zorblet_ZorbletNative_nativeCreate",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeSurfaceCreated",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeSurfaceChanged",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeFrame",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeTouchesBegin",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeTouchesMove",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeTouchesEnd",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeTouchesCancel",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeBackKey",
        "Java_com_tamsik_zorblet_ZorbletNative_nativePause",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeResume",
        "Java_com_tamsik_zorblet_ZorbletNative_nativeLowMemory",
#endif
    };
    for (const char* name : expected) {
        EXPECT_EQ(functions.count(name), 1u) << name << " is not exported";
    }
    // Every exported JNI name is one of those: no stray or misspelt callback.
    for (const std::string& name : functions) {
        if (name.rfind("Java_", 0) == 0) {
            bool known = false;
            for (const char* e : expected) {
                known = known || name == e;
            }
            EXPECT_TRUE(known) << name;
        }
    }
}

} // namespace
