#pragma once

#include <jni.h>

// A looked-up Java method: the thread's environment, a local reference to its class (the
// caller deletes it, JniHelper::deleteLocalRefs does) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};
