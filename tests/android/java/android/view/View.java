package android.view;

import android.content.Context;

// Stand-in.
public class View {
    public View(Context context) {}
}
