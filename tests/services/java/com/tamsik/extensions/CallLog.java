package com.tamsik.extensions;

import java.util.ArrayList;
import java.util.HashSet;

// What the library asked of the Java side, and the answers it is to get.
public final class CallLog {
    private static final ArrayList<String> calls = new ArrayList<>();
    static final HashSet<String> throwing = new HashSet<>();
    static boolean answer = true;
    static String packageName = "com.tamsik.zorblet";
    static boolean failLoadsInside = false;

    private CallLog() {}

    static void record(String call) {
        calls.add(call);
    }

    // Called by the methods of the helper classes; throws when the test asked for it.
    static void enter(String call) {
        record(call);
        String method = call.substring(call.indexOf('.') + 1).split("[ (]")[0];
        if (throwing.contains(method)) {
            throw new IllegalStateException(method + " failed");
        }
    }

    public static String[] take() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static void setThrowing(String method, boolean on) {
        if (on) {
            throwing.add(method);
        } else {
            throwing.remove(method);
        }
    }

    public static void setAnswer(boolean value) {
        answer = value;
    }

    public static void setPackageName(String name) {
        packageName = name;
    }

    public static void setFailLoadsInside(boolean on) {
        failLoadsInside = on;
    }
}
