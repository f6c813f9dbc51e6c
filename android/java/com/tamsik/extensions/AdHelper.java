package com.tamsik.extensions;

// Banner and interstitial ads. This build bundles no ad network: a banner request fails at
// once (the game falls back to its next network, then waits for its retry), and no
// interstitial is ever ready. A network's SDK calls go in these methods, its listeners
// calling the natives below on the GL thread.
public final class AdHelper {
    private AdHelper() {}

    public static void nativeSetAdMobPublisherID(String id) {}
    public static void nativeInitInterstitialAdProviders(String list) {}
    public static void nativeLoadInterstitialAd() {}
    public static void nativeShowInterstitialAd() {}
    public static boolean nativeIsInterstitialAdReady() { return false; }
    public static void nativeInitAdMob(int size, String id, boolean interstitials) {}
    public static void nativeInitRevMob(boolean interstitials) {}
    public static void nativeInitAmazon(int size, String id) {}
    public static void nativeInitSamsung(int size, String id) {}
    public static void nativeLoadAd() { nativeOnAdFailedToLoad(); }
    public static void nativeDelete() {}
    public static void nativeSetAlignment(int horizontal, int vertical) {}
    public static void nativeSetParent(int parent) {}
    public static void nativeSetVisible(boolean visible) {}

    public static native void nativeOnAdLoaded();
    public static native void nativeOnAdFailedToLoad();
    public static native void nativeOnAdExpanded();
    public static native void nativeOnAdCollapsed();
    public static native void nativeOnInterstitialAdLoaded();
    public static native void nativeOnInterstitialAdFailedToLoad();
    public static native void nativeOnInterstitialAdClosed();
}
