package com.tamsik.extensions;

// A native method frame for the test: the host registers run() and does its rounds inside it,
// where -Xcheck:jni watches the number of live local references.
public final class NativeRounds {
    private NativeRounds() {}

    public static native void run();
}
