/*
 * Creates the application and receives the Java helpers' callbacks. Every callback with work to
 * do, except nativeIsSocialGamingEnabled, first asks NativeCallbackTarget::Get for the game
 * manager and drops the event when that is null. Banner results then go to gAdView and Supersonic
 * availability to AdManager; the rest go to the manager itself. The VM is stored by JNI_OnLoad, or
 * by zorblet_android_main when it is still missing.
 */
#include "android/jni_exports.h"

#include "app/game_application.h"
#include "app/game_manager_base.h"
#include "assembly/game_assembly.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/system/jni_helper.h"
#include "services/ad_manager.h"
#include "services/ad_view.h"
#include "services/native_callback_target.h"
#include "services/social_gaming_manager.h"

#include <string>

namespace {

// Set once and not deleted here; non-null means the assembly is installed too.
GameApplication* g_pApplication = nullptr;

// Copies a Java string argument (null reads as "") and releases the VM's characters before
// the handler runs.
std::string CopyJavaString(JNIEnv* env, jstring text) {
    return JniHelper::jstring2string(env, text);
}

} // namespace

extern "C" {

JNIEXPORT void zorblet_android_main(JNIEnv* env, jobject) {
    // A null `env` skips this step, and the application is still created.
    if (env != nullptr && JniHelper::getJavaVM() == nullptr) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK) {
            JniHelper::setJavaVM(vm);
        }
    }
    engineLog("D/main: starting the application");
    if (g_pApplication == nullptr) {
        // The assembly goes in before the application is constructed; keep this order, as the
        // constructor may already rely on it.
        GameAssembly::Install();
        g_pApplication = new GameApplication();
    }
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniHelper::setJavaVM(vm);
    // The VM refuses to load a library that answers with a version it does not support.
    return JNI_VERSION_1_6;
}

// --- AdHelper -------------------------------------------------------------------------------

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdLoaded) {
    (void)env, (void)thiz;
    // Two conditions: the game manager must be registered and an ad view must exist, as the event
    // goes to the view.
    if (NativeCallbackTarget::Get() != nullptr && gAdView != nullptr) {
        gAdView->OnAdLoaded();
    }
}

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdFailedToLoad) {
    (void)env, (void)thiz;
    if (NativeCallbackTarget::Get() != nullptr && gAdView != nullptr) {
        gAdView->OnAdFailedToLoad();
    }
}

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdExpanded) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        // The director stops before the manager hears of it; nativeOnAdCollapsed likewise restarts
        // it first, so each handler runs with the new state in place.
        Director::getInstance()->stopAnimation();
        manager->OnAdExpanded();
    }
}

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnAdCollapsed) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        Director::getInstance()->startAnimation();
        manager->OnAdCollapsed();
    }
}

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdLoaded) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnInterstitialAdLoaded();
    }
}

// Does nothing, but must exist: a Java native method without its symbol throws
// UnsatisfiedLinkError when called.
ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdFailedToLoad) {
    // The next attempt follows the next closed interstitial.
    (void)env, (void)thiz;
}

ZORBLET_JNI_CALLBACK(void, AdHelper, nativeOnInterstitialAdClosed) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnInterstitialAdClosed();
    }
}

// --- VideoAdHelper --------------------------------------------------------------------------

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdLoaded) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnVideoAdLoaded();
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdFailedToLoad) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnVideoAdLoadFailed();
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdCompleted, jboolean completed) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        // jboolean is a byte; comparing with JNI_FALSE makes any non-zero value true.
        manager->OnVideoAdVideoCompleted(completed != JNI_FALSE);
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdDidShow) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnVideoAdDidShow();
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdDidHide) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnVideoAdDidHide();
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdSupersonicAdsAvailable) {
    (void)env, (void)thiz;
    // The target serves only as a sign that a manager is registered; the flag is handed to
    // AdManager.
    if (NativeCallbackTarget::Get() != nullptr) {
        AdManager::Instance()->SetSupersonicAvailable(true);
    }
}

ZORBLET_JNI_CALLBACK(void, VideoAdHelper, nativeOnVideoAdNoMoreSupersonicAds) {
    (void)env, (void)thiz;
    if (NativeCallbackTarget::Get() != nullptr) {
        AdManager::Instance()->SetSupersonicAvailable(false);
    }
}

// --- NativeExtensions -----------------------------------------------------------------------

ZORBLET_JNI_CALLBACK(jboolean, NativeExtensions, nativeIsSocialGamingEnabled) {
    (void)env, (void)thiz;
    // A question, not an event: Java needs an answer even while no manager is registered, so the
    // target is not asked.
    return SocialGamingManager::Instance()->IsEnabled() ? JNI_TRUE : JNI_FALSE;
}

ZORBLET_JNI_CALLBACK(void, NativeExtensions, nativeAchievementReported, jstring achievementId,
                     jfloat percent) {
    (void)thiz;
    // Tested before the string is copied, so an event without a receiver costs no copy.
    GameManagerBase* manager = NativeCallbackTarget::Get();
    if (manager == nullptr) {
        return;
    }
    const std::string id = CopyJavaString(env, achievementId);
    // The manager gets a pointer into the local copy, valid only until this function returns;
    // `percent` goes through unchanged.
    manager->OnAchievementReported(id.c_str(), percent);
}

// --- EveryplayHelper ------------------------------------------------------------------------

ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayRecordingStarted) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnEveryplayRecordingStarted();
    }
}

ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayRecordingStopped) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnEveryplayRecordingStopped();
    }
}

ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayThumbnailReady, jstring path) {
    (void)thiz;
    GameManagerBase* manager = NativeCallbackTarget::Get();
    if (manager == nullptr) {
        return;
    }
    // A null path reaches the manager as an empty string, not as a null pointer.
    const std::string copy = CopyJavaString(env, path);
    manager->OnEveryplayThumbnailReady(copy.c_str());
}

ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayFaceCamRecordingPermissionGranted) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnEveryplayFaceCamRecordingPermissionGranted();
    }
}

// The refusal has a callback of its own, so the manager needs no flag to tell it from a grant.
ZORBLET_JNI_CALLBACK(void, EveryplayHelper, nativeOnEveryplayFaceCamRecordingPermissionDenied) {
    (void)env, (void)thiz;
    if (GameManagerBase* manager = NativeCallbackTarget::Get()) {
        manager->OnEveryplayFaceCamRecordingPermissionDenied();
    }
}

} // extern "C"
