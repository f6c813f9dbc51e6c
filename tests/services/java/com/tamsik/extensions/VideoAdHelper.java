package com.tamsik.extensions;

// Video ads, as the library sees them.
public final class VideoAdHelper {
    private VideoAdHelper() {}

    public static boolean nativeCanShowUnityAd() { CallLog.enter("VideoAdHelper.nativeCanShowUnityAd"); return false; }
    public static boolean nativeCanShowAdColonyAd() { CallLog.enter("VideoAdHelper.nativeCanShowAdColonyAd"); return CallLog.answer; }
    public static boolean nativeCanShowVungleAd() { CallLog.enter("VideoAdHelper.nativeCanShowVungleAd"); return CallLog.answer; }
    public static void nativeShowUnityAd() { CallLog.enter("VideoAdHelper.nativeShowUnityAd"); }
    public static void nativeShowAdColonyAd() { CallLog.enter("VideoAdHelper.nativeShowAdColonyAd"); }
    public static void nativeShowSupersonicAd() { CallLog.enter("VideoAdHelper.nativeShowSupersonicAd"); }
    public static void nativeShowVungleAd() { CallLog.enter("VideoAdHelper.nativeShowVungleAd"); }

    public static native void nativeOnVideoAdLoaded();
    public static native void nativeOnVideoAdFailedToLoad();
    public static native void nativeOnVideoAdCompleted(boolean completed);
    public static native void nativeOnVideoAdDidShow();
    public static native void nativeOnVideoAdDidHide();
    public static native void nativeOnVideoAdSupersonicAdsAvailable();
    public static native void nativeOnVideoAdNoMoreSupersonicAds();
}
