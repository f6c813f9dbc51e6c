package com.tamsik.extensions;

// Video ads. No video network is bundled in this build: none can show, so the game never
// offers a reward for watching one.
public final class VideoAdHelper {
    private VideoAdHelper() {}

    public static boolean nativeCanShowUnityAd() { return false; }
    public static boolean nativeCanShowAdColonyAd() { return false; }
    public static boolean nativeCanShowVungleAd() { return false; }
    public static void nativeShowUnityAd() {}
    public static void nativeShowAdColonyAd() {}
    public static void nativeShowSupersonicAd() {}
    public static void nativeShowVungleAd() {}

    public static native void nativeOnVideoAdLoaded();
    public static native void nativeOnVideoAdFailedToLoad();
    public static native void nativeOnVideoAdCompleted(boolean completed);
    public static native void nativeOnVideoAdDidShow();
    public static native void nativeOnVideoAdDidHide();
    public static native void nativeOnVideoAdSupersonicAdsAvailable();
    public static native void nativeOnVideoAdNoMoreSupersonicAds();
}
