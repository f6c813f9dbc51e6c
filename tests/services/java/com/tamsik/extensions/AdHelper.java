package com.tamsik.extensions;

// Banner and interstitial ads, as the library sees them.
public final class AdHelper {
    private AdHelper() {}

    public static void nativeSetAdMobPublisherID(String id) { CallLog.enter("AdHelper.nativeSetAdMobPublisherID " + id); }
    public static void nativeInitInterstitialAdProviders(String list) { CallLog.enter("AdHelper.nativeInitInterstitialAdProviders " + list); }
    public static void nativeLoadInterstitialAd() { CallLog.enter("AdHelper.nativeLoadInterstitialAd"); }
    public static void nativeShowInterstitialAd() { CallLog.enter("AdHelper.nativeShowInterstitialAd"); }
    public static boolean nativeIsInterstitialAdReady() { CallLog.enter("AdHelper.nativeIsInterstitialAdReady"); return CallLog.answer; }
    public static void nativeInitAdMob(int size, String id, boolean interstitials) { CallLog.enter("AdHelper.nativeInitAdMob " + size + "," + id + "," + interstitials); }
    public static void nativeInitRevMob(boolean interstitials) { CallLog.enter("AdHelper.nativeInitRevMob " + interstitials); }
    public static void nativeInitAmazon(int size, String id) { CallLog.enter("AdHelper.nativeInitAmazon " + size + "," + id); }
    public static void nativeInitSamsung(int size, String id) { CallLog.enter("AdHelper.nativeInitSamsung " + size + "," + id); }
    public static void nativeLoadAd() {
        CallLog.enter("AdHelper.nativeLoadAd");
        if (CallLog.failLoadsInside) {
            nativeOnAdFailedToLoad();
        }
    }
    public static void nativeDelete() { CallLog.enter("AdHelper.nativeDelete"); }
    public static void nativeSetAlignment(int h, int v) { CallLog.enter("AdHelper.nativeSetAlignment " + h + "," + v); }
    public static void nativeSetParent(int parent) { CallLog.enter("AdHelper.nativeSetParent " + (parent != 0 ? "set" : "0")); }
    public static void nativeSetVisible(boolean visible) { CallLog.enter("AdHelper.nativeSetVisible " + visible); }

    public static native void nativeOnAdLoaded();
    public static native void nativeOnAdFailedToLoad();
    public static native void nativeOnAdExpanded();
    public static native void nativeOnAdCollapsed();
    public static native void nativeOnInterstitialAdLoaded();
    public static native void nativeOnInterstitialAdFailedToLoad();
    public static native void nativeOnInterstitialAdClosed();
}
