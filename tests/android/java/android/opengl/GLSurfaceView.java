package android.opengl;

import android.content.Context;
import android.view.View;

import java.util.ArrayDeque;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// Stand-in: the GL thread is the test's thread. As on a device, queued events run before the
// next frame is drawn; the test's session driver makes the surface and asks for frames.
public class GLSurfaceView extends View {
    public interface Renderer {
        void onSurfaceCreated(GL10 gl, EGLConfig config);
        void onSurfaceChanged(GL10 gl, int width, int height);
        void onDrawFrame(GL10 gl);
    }

    private final ArrayDeque<Runnable> queue = new ArrayDeque<>();
    private Renderer renderer;
    private boolean paused;

    public GLSurfaceView(Context context) {
        super(context);
    }

    public void setEGLContextClientVersion(int version) {}
    public void setPreserveEGLContextOnPause(boolean preserve) {}
    public void setRenderer(Renderer value) { renderer = value; }
    public void queueEvent(Runnable event) { queue.add(event); }
    public void onPause() { paused = true; }
    public void onResume() { paused = false; }

    // What the GL thread does when the window's surface appears or changes size.
    public void surface(int width, int height, boolean newContext) {
        runQueued();
        if (newContext) {
            renderer.onSurfaceCreated(null, null);
        }
        renderer.onSurfaceChanged(null, width, height);
    }

    // One display frame: queued events first, then the renderer (nothing while paused).
    public void frame() {
        runQueued();
        if (!paused) {
            renderer.onDrawFrame(null);
        }
    }

    private void runQueued() {
        while (!queue.isEmpty()) {
            queue.poll().run();
        }
    }
}
