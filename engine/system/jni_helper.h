#pragma once

#include "engine/system/jni_method_info.h"

#include <jni.h>

#include <functional>
#include <string>

// The bridge to the Java side. With a VM set (Android, the JVM-hosted tests) it is real JNI;
// without one every lookup fails, so each call takes its "method missing" path.
class JniHelper {
public:
    // The VM of the process; null forgets it.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM on first use (it is
    // detached again when the thread ends). Null without a VM.
    static JNIEnv* getEnv();

    // Sees every static-method lookup (class path, method, signature) before it is tried, VM
    // or not: the test harness records the game's calls into Java with it. Empty removes it.
    using LookupHook = std::function<void(const char*, const char*, const char*)>;
    static void setLookupHook(LookupHook hook);

    // Finds a static method by slash-separated class path, name and JNI signature. False
    // without a VM or when the class or method does not exist; a Java exception raised by
    // the lookup is cleared, and nothing is left for the caller to delete.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature);

    // The UTF-8 text of a Java string; "" for null.
    static std::string jstring2string(jstring text);
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local Java string holding UTF-8 `text` (malformed bytes become U+FFFD); null
    // without an environment.
    static jstring newStringUTF(JNIEnv* env, const std::string& text);

    // Deletes a local reference; null is ignored.
    static void deleteLocalRef(JNIEnv* env, jobject ref);
    // Deletes the class reference of a lookup and clears it.
    static void deleteLocalRefs(JniMethodInfo& info);
    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};
