package com.tamsik.extensions;

// Gameplay recording's callbacks. The library asks nothing of the recorder on this platform;
// a recorder's SDK would call these on the GL thread.
public final class EveryplayHelper {
    private EveryplayHelper() {}

    public static native void nativeOnEveryplayRecordingStarted();
    public static native void nativeOnEveryplayRecordingStopped();
    public static native void nativeOnEveryplayThumbnailReady(String path);
    public static native void nativeOnEveryplayFaceCamRecordingPermissionGranted();
    public static native void nativeOnEveryplayFaceCamRecordingPermissionDenied();
}
