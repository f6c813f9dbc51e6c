package com.tamsik.zorblet;

import android.content.Context;
import android.content.Intent;
import android.view.MotionEvent;

// Plays the framework's part for the test: makes the activity, its surface and its frames,
// and turns taps into the activity's touch events. Frames are exactly 1/60 s apart.
public final class SessionDriver {
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private static ZorbletActivity activity;
    private static long now = 1;
    private static int nextPointer;

    private SessionDriver() {}

    public static void create(String assetFolder, String filesFolder) {
        Context.assetFolder = assetFolder;
        Context.filesFolder = filesFolder;
        activity = new ZorbletActivity();
        activity.onCreate(null);
        activity.getRenderer().setClock(() -> now);
        activity.onResume();
    }

    public static void surface(int width, int height, boolean newContext) {
        activity.getSurfaceView().surface(width, height, newContext);
    }

    public static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            now += FRAME_NANOS;
            activity.getSurfaceView().frame();
        }
    }

    // A finger down and up again at (x, y), y down from the top, delivered before the next frame.
    public static void tap(float x, float y) {
        final int[] ids = {nextPointer++ % 3};
        final float[] xs = {x};
        final float[] ys = {y};
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_DOWN, 0, ids, xs, ys));
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_UP, 0, ids, xs, ys));
    }

    // Two fingers: the second lands, both move, the gesture is cancelled (the system took it).
    public static void cancelledGesture(float x, float y) {
        final int[] ids = {7, 8};
        final float[] xs = {x, x + 40};
        final float[] ys = {y, y};
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_DOWN, 0, new int[] {7},
                                                 new float[] {x}, new float[] {y}));
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_POINTER_DOWN, 1, ids, xs, ys));
        xs[0] += 10;
        xs[1] += 10;
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_MOVE, 0, ids, xs, ys));
        activity.onTouchEvent(MotionEvent.obtain(MotionEvent.ACTION_CANCEL, 0, ids, xs, ys));
    }

    public static void back() { activity.onBackPressed(); }

    public static void pause() { activity.onPause(); }

    // Resuming after `awaySeconds` in the background: the time away is no frame.
    public static void resume(double awaySeconds) {
        now += (long) (awaySeconds * 1e9);
        activity.onResume();
    }

    public static void lowMemory() { activity.onLowMemory(); }

    public static boolean isFinishing() { return activity.isFinishing(); }

    // The addresses of the activities started (links opened), taken.
    public static String[] takeOpenedLinks() {
        final String[] out = new String[Context.startedActivities.size()];
        for (int i = 0; i < out.length; ++i) {
            final Intent intent = Context.startedActivities.get(i);
            out[i] = intent.getAction() + " " + intent.getData();
        }
        Context.startedActivities.clear();
        return out;
    }
}
