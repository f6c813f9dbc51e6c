package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.MotionEvent;
import android.view.View;

// Stand-in: the life-cycle calls are made by the test's session driver; the UI thread is the
// test's thread.
public class Activity extends Context {
    private boolean finished;

    protected void onCreate(Bundle savedInstanceState) {}
    protected void onPause() {}
    protected void onResume() {}
    public void onBackPressed() {}
    public void onLowMemory() {}
    public void onTrimMemory(int level) {}
    public boolean onTouchEvent(MotionEvent event) { return false; }
    public void setContentView(View view) {}
    public void runOnUiThread(Runnable action) { action.run(); }
    public void finish() { finished = true; }
    public boolean isFinishing() { return finished; }
}
