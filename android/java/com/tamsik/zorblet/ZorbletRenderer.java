package com.tamsik.zorblet;

import android.content.res.AssetManager;
import android.opengl.GLSurfaceView;

import java.util.function.LongSupplier;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// The GL thread's side of the activity: starts the game on the first surface and runs one
// frame per display frame with the time that passed.
final class ZorbletRenderer implements GLSurfaceView.Renderer {
    private final AssetManager assets;
    private final String filesDir;
    private final float density;
    private LongSupplier clock = System::nanoTime;
    private boolean created;
    private long lastFrameNanos;

    ZorbletRenderer(AssetManager assets, String filesDir, float density) {
        this.assets = assets;
        this.filesDir = filesDir;
        this.density = density;
    }

    // The source of frame times in nanoseconds (System.nanoTime unless a test sets another).
    void setClock(LongSupplier clock) {
        this.clock = clock;
    }

    // Time spent away (paused) is not a frame.
    void forgetLastFrame() {
        lastFrameNanos = 0;
    }

    @Override
    public void onSurfaceCreated(GL10 gl, EGLConfig config) {
        if (!created) {
            created = ZorbletNative.nativeCreate(assets, filesDir);
        }
        ZorbletNative.nativeSurfaceCreated();
    }

    @Override
    public void onSurfaceChanged(GL10 gl, int width, int height) {
        ZorbletNative.nativeSurfaceChanged(width, height, density);
    }

    @Override
    public void onDrawFrame(GL10 gl) {
        final long now = clock.getAsLong();
        final double seconds = lastFrameNanos == 0 ? 0.0 : (now - lastFrameNanos) / 1e9;
        lastFrameNanos = now;
        ZorbletNative.nativeFrame(seconds);
    }
}
