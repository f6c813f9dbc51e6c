package com.tamsik.extensions;

import android.app.Activity;

// Device queries, the package name, leaderboards and achievements. No games service is
// bundled: social gaming answers unavailable and its calls do nothing, so the game keeps its
// own records only.
public final class NativeExtensions {
    // The smallest width of a tablet's screen, in density-independent pixels.
    private static final int TABLET_SMALLEST_WIDTH_DP = 600;

    private static volatile Activity activity;

    private NativeExtensions() {}

    // The activity's onCreate hands itself over before the library starts.
    public static void setActivity(Activity value) {
        activity = value;
    }

    public static boolean isTablet() {
        final Activity a = activity;
        return a != null
            && a.getResources().getConfiguration().smallestScreenWidthDp >= TABLET_SMALLEST_WIDTH_DP;
    }

    // The main menu's quit: the activity ends on its own thread.
    public static void quitApplication() {
        final Activity a = activity;
        if (a != null) {
            a.runOnUiThread(a::finish);
        }
    }

    public static String getAppPackageName() {
        final Activity a = activity;
        return a != null ? a.getPackageName() : null;
    }

    public static boolean socialGamingIsAvailable() { return false; }
    public static void socialGamingSignIn() {}
    public static void submitScore(String board, int score) {}
    public static void updateAchievement(String id, float percent) {}
    public static void showLeaderboard(String board) {}
    public static void showLeaderboards() {}
    public static void showAchievements() {}

    public static native boolean nativeIsSocialGamingEnabled();
    public static native void nativeAchievementReported(String id, float percent);
}
