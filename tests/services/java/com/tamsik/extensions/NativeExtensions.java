package com.tamsik.extensions;

// Device queries, the package name, leaderboards and achievements, as the library sees them.
public final class NativeExtensions {
    private NativeExtensions() {}

    public static boolean isTablet() { CallLog.enter("NativeExtensions.isTablet"); return false; }
    public static void quitApplication() { CallLog.enter("NativeExtensions.quitApplication"); }
    public static String getAppPackageName() { CallLog.enter("NativeExtensions.getAppPackageName"); return CallLog.packageName; }
    public static boolean socialGamingIsAvailable() { CallLog.enter("NativeExtensions.socialGamingIsAvailable"); return CallLog.answer; }
    public static void socialGamingSignIn() { CallLog.enter("NativeExtensions.socialGamingSignIn"); }
    public static void submitScore(String board, int score) { CallLog.enter("NativeExtensions.submitScore " + board + "," + score); }
    public static void updateAchievement(String id, float percent) { CallLog.enter("NativeExtensions.updateAchievement " + id + "," + percent); }
    public static void showLeaderboard(String board) { CallLog.enter("NativeExtensions.showLeaderboard " + board); }
    public static void showLeaderboards() { CallLog.enter("NativeExtensions.showLeaderboards"); }
    public static void showAchievements() { CallLog.enter("NativeExtensions.showAchievements"); }

    public static native boolean nativeIsSocialGamingEnabled();
    public static native void nativeAchievementReported(String id, float percent);
}
