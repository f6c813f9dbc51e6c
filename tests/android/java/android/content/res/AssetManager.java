package android.content.res;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

// Stand-in: the APK's assets as the files of one folder.
public final class AssetManager {
    private final String folder;

    public AssetManager(String folder) {
        this.folder = folder;
    }

    // Throws FileNotFoundException for a missing asset, as the real one does.
    public InputStream open(String fileName) throws IOException {
        return new FileInputStream(new File(folder, fileName));
    }
}
