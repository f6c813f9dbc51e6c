package com.tamsik.zorblet;

import android.content.res.AssetManager;

// The library's entry points for the activity. Every one is called on the GL thread, which
// runs the game's frame loop (the helper classes' callbacks are delivered there too).
final class ZorbletNative {
    private ZorbletNative() {}

    // The APK's assets and the app's files folder (where the progress is kept).
    static native boolean nativeCreate(AssetManager assets, String filesDir);
    static native void nativeSurfaceCreated();
    static native void nativeSurfaceChanged(int width, int height, float density);
    static native void nativeFrame(double seconds);
    // Pixels of the surface, y down, with MotionEvent's pointer ids.
    static native void nativeTouchesBegin(int id, float x, float y);
    static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    static native void nativeTouchesEnd(int id, float x, float y);
    static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeLowMemory();
}
