package android.util;

// Stand-in: an xhdpi screen.
public class DisplayMetrics {
    public float density = 2.0f;
}
