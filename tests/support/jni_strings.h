#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

// Calls a static method of `cls` that answers a String[] (`()[Ljava/lang/String;`) and returns
// its strings, every local reference it made deleted again (the class's too). A null answer is
// an empty list; an exception fails the test.
inline std::vector<std::string> TakeStaticStrings(JNIEnv* env, jclass cls, const char* method) {
    jmethodID id = env->GetStaticMethodID(cls, method, "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(cls, id));
    EXPECT_FALSE(env->ExceptionCheck());
    std::vector<std::string> out;
    for (jsize i = 0; array != nullptr && i < env->GetArrayLength(array); ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        const char* chars = env->GetStringUTFChars(item, nullptr);
        out.emplace_back(chars);
        env->ReleaseStringUTFChars(item, chars);
        env->DeleteLocalRef(item);
    }
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(cls);
    return out;
}
