#pragma once

#include <jni.h>

// The library's surface towards the Android Java side: the entry function the engine's Android
// start-up calls, the VM hand-over, and the native callbacks of the four helper classes. All
// run on the thread of the engine's frame loop.

#define ZORBLET_JNI_CALLBACK(ret, cls, method, ...)                                                \
    JNIEXPORT ret JNICALL Java_com_tamsik_extensions_##cls##_##method(JNIEnv* env, jobject thiz,   \
                                                                      ##__VA_ARGS__)

extern "C" {

// Creates the application object (once).
JNIEXPORT void zorblet_android_main(JNIEnv* env, jobject thiz);
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// AdHelper
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdLoaded);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdFailedToLoad);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdExpanded);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdCollapsed);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdLoaded);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdFailedToLoad);
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdClosed);

// VideoAdHelper
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdLoaded);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdFailedToLoad);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdCompleted, jboolean completed);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdDidShow);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdDidHide);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdSupersonicAdsAvailable);
ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdNoMoreSupersonicAds);

// NativeExtensions
ZORBLET_JNI_CALLBACK(jboolean, NativeExtensions, nativeIsSocialGamingEnabled);
ZORBLET_JNI_CALLBACK(void, NativeExtensions, nativeAchievementReported, jstring achievementId,
                     jfloat percent);

// EveryplayHelper
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayRecordingStarted);
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayRecordingStopped);
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayThumbnailReady, jstring path);
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayFaceCamRecordingPermissionGranted);
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayFaceCamRecordingPermissionDenied);

} // extern "C"
