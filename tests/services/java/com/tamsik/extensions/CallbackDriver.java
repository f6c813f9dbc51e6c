package com.tamsik.extensions;

// Loads the library and fires its native callbacks with real Java values, as the helper
// classes do on a device.
public final class CallbackDriver {
    private CallbackDriver() {}

    public static String load(String path) {
        System.load(path);
        return "";
    }

    // The callback's answer as text ("" for those that answer nothing).
    public static String fire(String name) {
        switch (name) {
        case "nativeOnAdLoaded": AdHelper.nativeOnAdLoaded(); break;
        case "nativeOnAdFailedToLoad": AdHelper.nativeOnAdFailedToLoad(); break;
        case "nativeOnAdExpanded": AdHelper.nativeOnAdExpanded(); break;
        case "nativeOnAdCollapsed": AdHelper.nativeOnAdCollapsed(); break;
        case "nativeOnInterstitialAdLoaded": AdHelper.nativeOnInterstitialAdLoaded(); break;
        case "nativeOnInterstitialAdFailedToLoad": AdHelper.nativeOnInterstitialAdFailedToLoad(); break;
        case "nativeOnInterstitialAdClosed": AdHelper.nativeOnInterstitialAdClosed(); break;
        case "nativeOnVideoAdLoaded": VideoAdHelper.nativeOnVideoAdLoaded(); break;
        case "nativeOnVideoAdFailedToLoad": VideoAdHelper.nativeOnVideoAdFailedToLoad(); break;
        case "nativeOnVideoAdCompleted": VideoAdHelper.nativeOnVideoAdCompleted(true); VideoAdHelper.nativeOnVideoAdCompleted(false); break;
        case "nativeOnVideoAdDidShow": VideoAdHelper.nativeOnVideoAdDidShow(); break;
        case "nativeOnVideoAdDidHide": VideoAdHelper.nativeOnVideoAdDidHide(); break;
        case "nativeOnVideoAdSupersonicAdsAvailable": VideoAdHelper.nativeOnVideoAdSupersonicAdsAvailable(); break;
        case "nativeOnVideoAdNoMoreSupersonicAds": VideoAdHelper.nativeOnVideoAdNoMoreSupersonicAds(); break;
        case "nativeIsSocialGamingEnabled": return Boolean.toString(NativeExtensions.nativeIsSocialGamingEnabled());
        case "nativeAchievementReported":
            NativeExtensions.nativeAchievementReported("ach_\u00e9toiles_\ud83d\ude00", 0.5f);
            NativeExtensions.nativeAchievementReported(null, 1.0f);
            break;
        case "nativeOnEveryplayRecordingStarted": EveryplayHelper.nativeOnEveryplayRecordingStarted(); break;
        case "nativeOnEveryplayRecordingStopped": EveryplayHelper.nativeOnEveryplayRecordingStopped(); break;
        case "nativeOnEveryplayThumbnailReady":
            EveryplayHelper.nativeOnEveryplayThumbnailReady("/data/caf\u00e9/thumb.png");
            EveryplayHelper.nativeOnEveryplayThumbnailReady(null);
            break;
        case "nativeOnEveryplayFaceCamRecordingPermissionGranted": EveryplayHelper.nativeOnEveryplayFaceCamRecordingPermissionGranted(); break;
        case "nativeOnEveryplayFaceCamRecordingPermissionDenied": EveryplayHelper.nativeOnEveryplayFaceCamRecordingPermissionDenied(); break;
        default: throw new IllegalArgumentException(name);
        }
        return "";
    }
}
