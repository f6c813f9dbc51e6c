#pragma once

#include <gtest/gtest.h>
#include <jni.h>
#include <jvmti.h>

// The JNI local references the calling thread holds, as the VM itself lists them: a JVMTI heap
// walk reports every live local reference slot as a root, whichever calls made it and whatever
// -Xcheck:jni of this JDK build prints or not. Answers -1 (and fails the test) when the VM has
// no JVMTI or the walk fails.
namespace jni_local_references_detail {

inline jlong CurrentThreadId(JNIEnv* env) {
    jclass cls = env->FindClass("java/lang/Thread");
    jmethodID current = env->GetStaticMethodID(cls, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getId = env->GetMethodID(cls, "getId", "()J");
    jobject thread = env->CallStaticObjectMethod(cls, current);
    EXPECT_FALSE(env->ExceptionCheck());
    const jlong id = env->CallLongMethod(thread, getId);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(thread);
    env->DeleteLocalRef(cls);
    return id;
}

struct LocalRootCount {
    jlong threadId = 0;
    long count = 0;
};

inline jint JNICALL CountLocalRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info,
                                   jlong, jlong, jlong, jlong*, jlong*, jint, void* data) {
    auto* tally = static_cast<LocalRootCount*>(data);
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == tally->threadId)
        ++tally->count;
    return 0; // roots only: nothing below them is visited
}

} // namespace jni_local_references_detail

inline long LiveLocalReferences(JavaVM* vm, JNIEnv* env) {
    using namespace jni_local_references_detail;
    jvmtiEnv* jvmti = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) {
        ADD_FAILURE() << "no JVMTI in this VM";
        return -1;
    }
    jvmtiCapabilities wanted{};
    wanted.can_tag_objects = 1; // what the heap walk needs
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &CountLocalRoot;
    LocalRootCount tally;
    tally.threadId = CurrentThreadId(env);
    jvmtiError error = jvmti->AddCapabilities(&wanted);
    if (error == JVMTI_ERROR_NONE)
        error = jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &tally);
    jvmti->DisposeEnvironment();
    EXPECT_EQ(error, JVMTI_ERROR_NONE) << "JVMTI heap walk";
    return error == JVMTI_ERROR_NONE ? tally.count : -1;
}
