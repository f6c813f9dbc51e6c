package android.view;

// Stand-in: the pointers of one touch event, made by the test's session driver.
public final class MotionEvent {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;
    public static final int ACTION_POINTER_DOWN = 5;
    public static final int ACTION_POINTER_UP = 6;

    private final int action;
    private final int actionIndex;
    private final int[] ids;
    private final float[] xs;
    private final float[] ys;

    private MotionEvent(int action, int actionIndex, int[] ids, float[] xs, float[] ys) {
        this.action = action;
        this.actionIndex = actionIndex;
        this.ids = ids;
        this.xs = xs;
        this.ys = ys;
    }

    public static MotionEvent obtain(int action, int actionIndex, int[] ids, float[] xs, float[] ys) {
        return new MotionEvent(action, actionIndex, ids, xs, ys);
    }

    public int getActionMasked() { return action; }
    public int getActionIndex() { return actionIndex; }
    public int getPointerCount() { return ids.length; }
    public int getPointerId(int index) { return ids[index]; }
    public float getX(int index) { return xs[index]; }
    public float getY(int index) { return ys[index]; }
}
