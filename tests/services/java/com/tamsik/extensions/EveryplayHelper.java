package com.tamsik.extensions;

// The recorder's callbacks; the library calls nothing of it on this platform.
public final class EveryplayHelper {
    private EveryplayHelper() {}

    public static native void nativeOnEveryplayRecordingStarted();
    public static native void nativeOnEveryplayRecordingStopped();
    public static native void nativeOnEveryplayThumbnailReady(String path);
    public static native void nativeOnEveryplayFaceCamRecordingPermissionGranted();
    public static native void nativeOnEveryplayFaceCamRecordingPermissionDenied();
}
