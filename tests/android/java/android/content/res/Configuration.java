package android.content.res;

// Stand-in: a phone's configuration.
public final class Configuration {
    public int smallestScreenWidthDp = 360;
}
