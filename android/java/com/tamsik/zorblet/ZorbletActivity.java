package com.tamsik.zorblet;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.MotionEvent;

import com.tamsik.extensions.NativeExtensions;

// The game's one activity: a GL surface the library draws on. Input and the life cycle are
// handed to the GL thread (queueEvent), where the library's frame loop runs.
public class ZorbletActivity extends Activity {
    static {
        System.loadLibrary("zorblet");
    }

    // onTrimMemory levels at which the game lets go of what it can load again.
    private static final int TRIM_MEMORY_RUNNING_CRITICAL = 15;
    private static final int TRIM_MEMORY_COMPLETE = 80;

    private static volatile ZorbletActivity current;
    private GLSurfaceView view;
    private ZorbletRenderer renderer;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        NativeExtensions.setActivity(this);
        renderer = new ZorbletRenderer(getAssets(), getFilesDir().getAbsolutePath(),
                                       getResources().getDisplayMetrics().density);
        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        // Keeps the textures over a pause where the device allows it.
        view.setPreserveEGLContextOnPause(true);
        view.setRenderer(renderer);
        setContentView(view);
    }

    @Override
    protected void onPause() {
        super.onPause();
        view.queueEvent(ZorbletNative::nativePause);
        view.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
        view.queueEvent(() -> {
            renderer.forgetLastFrame();
            ZorbletNative.nativeResume();
        });
    }

    @Override
    public void onBackPressed() {
        // The game decides: pause in play, one menu back, and the main menu's quit ends the
        // activity through NativeExtensions.quitApplication.
        view.queueEvent(ZorbletNative::nativeBackKey);
    }

    @Override
    public void onLowMemory() {
        super.onLowMemory();
        view.queueEvent(ZorbletNative::nativeLowMemory);
    }

    @Override
    public void onTrimMemory(int level) {
        super.onTrimMemory(level);
        if (level == TRIM_MEMORY_RUNNING_CRITICAL || level >= TRIM_MEMORY_COMPLETE) {
            view.queueEvent(ZorbletNative::nativeLowMemory);
        }
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int action = event.getActionMasked();
        switch (action) {
        case MotionEvent.ACTION_DOWN:
        case MotionEvent.ACTION_POINTER_DOWN: {
            final int i = event.getActionIndex();
            final int id = event.getPointerId(i);
            final float x = event.getX(i);
            final float y = event.getY(i);
            view.queueEvent(() -> ZorbletNative.nativeTouchesBegin(id, x, y));
            return true;
        }
        case MotionEvent.ACTION_UP:
        case MotionEvent.ACTION_POINTER_UP: {
            final int i = event.getActionIndex();
            final int id = event.getPointerId(i);
            final float x = event.getX(i);
            final float y = event.getY(i);
            view.queueEvent(() -> ZorbletNative.nativeTouchesEnd(id, x, y));
            return true;
        }
        case MotionEvent.ACTION_MOVE:
        case MotionEvent.ACTION_CANCEL: {
            final int n = event.getPointerCount();
            final int[] ids = new int[n];
            final float[] xs = new float[n];
            final float[] ys = new float[n];
            for (int i = 0; i < n; ++i) {
                ids[i] = event.getPointerId(i);
                xs[i] = event.getX(i);
                ys[i] = event.getY(i);
            }
            if (action == MotionEvent.ACTION_MOVE) {
                view.queueEvent(() -> ZorbletNative.nativeTouchesMove(ids, xs, ys));
            } else {
                view.queueEvent(() -> ZorbletNative.nativeTouchesCancel(ids, xs, ys));
            }
            return true;
        }
        default:
            return super.onTouchEvent(event);
        }
    }

    // Called by the library (on the GL thread) for store and web links. False when no app on
    // the device takes the address.
    public static boolean openURL(String url) {
        final ZorbletActivity activity = current;
        if (activity == null || url == null) {
            return false;
        }
        try {
            final Intent intent = new Intent(Intent.ACTION_VIEW, Uri.parse(url));
            intent.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
            activity.startActivity(intent);
            return true;
        } catch (RuntimeException e) { // ActivityNotFoundException, a malformed address
            return false;
        }
    }

    GLSurfaceView getSurfaceView() {
        return view;
    }

    ZorbletRenderer getRenderer() {
        return renderer;
    }
}
