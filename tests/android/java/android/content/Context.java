package android.content;

import android.content.res.AssetManager;
import android.content.res.Resources;

import java.io.File;
import java.util.ArrayList;
import java.util.List;

// Stand-in: what the game's classes use of a Context, set up by the test's session driver.
public class Context {
    public static String assetFolder = "";
    public static String filesFolder = "";
    public static String packageName = "com.tamsik.zorblet";
    public static final List<Intent> startedActivities = new ArrayList<>();

    private final Resources resources = new Resources();

    public AssetManager getAssets() { return new AssetManager(assetFolder); }
    public File getFilesDir() { return new File(filesFolder); }
    public String getPackageName() { return packageName; }
    public Resources getResources() { return resources; }
    public void startActivity(Intent intent) { startedActivities.add(intent); }
}
