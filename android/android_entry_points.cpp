/*
 * Forwards the activity's JNI calls to the one AndroidHost, turning Java types into C++ ones.
 * nativeCreate has to come first, since it makes the VM known to JniHelper and sets the host up;
 * nativeSurfaceChanged then starts the game. Single touches pass straight through, while moves and
 * cancels are unpacked from parallel arrays into one host call per pointer.
 */
#include "android/android_entry_points.h"

#include "android/android_host.h"
#include "engine/base/log.h"
#include "engine/system/jni_helper.h"

#include <string>
#include <vector>

namespace {

using TouchCall = void (AndroidHost::*)(int, float, float);

// Every pointer of a move or cancel; arrays of different lengths are a bug of the caller and
// are refused whole rather than read past the shortest.
void ForEachPointer(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, TouchCall call) {
    if (ids == nullptr || xs == nullptr || ys == nullptr)
        return;
    const jsize n = env->GetArrayLength(ids);
    // With 3 ids but 2 xs nothing is delivered, not even the first two pointers.
    if (env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) {
        engineLog("E/zorblet: touch arrays of different lengths ignored");
        return;
    }
    // Copies, so no Java array is held while the host's handlers run; an empty event makes no host
    // call.
    std::vector<jint> id(static_cast<size_t>(n));
    std::vector<jfloat> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    AndroidHost* host = AndroidHost::Instance();
    for (jsize i = 0; i < n; ++i)
        (host->*call)(id[static_cast<size_t>(i)], x[static_cast<size_t>(i)],
                      y[static_cast<size_t>(i)]);
}

} // namespace

extern "C" {

ZORBLET_ACTIVITY_ENTRY(jboolean, nativeCreate, jobject assetManager, jstring filesDir) {
    (void)cls;
    // JNI_OnLoad sets the VM too; this fills it in only when it is still missing. It must be known
    // before Create, whose asset source later asks JniHelper for an environment.
    if (JniHelper::getJavaVM() == nullptr) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK)
            JniHelper::setJavaVM(vm);
    }
    const std::string folder = JniHelper::jstring2string(env, filesDir);
    // JNI_FALSE tells the activity that no application exists; a later call then runs the set-up
    // again.
    return AndroidHost::Instance()->Create(env, assetManager, folder) ? JNI_TRUE : JNI_FALSE;
}

ZORBLET_ACTIVITY_ENTRY(void, nativeSurfaceCreated) {
    (void)env, (void)cls;
    AndroidHost::Instance()->SurfaceCreated();
}

ZORBLET_ACTIVITY_ENTRY(void, nativeSurfaceChanged, jint width, jint height, jfloat density) {
    (void)env, (void)cls;
    AndroidHost::Instance()->SurfaceChanged(width, height, density);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeFrame, jdouble seconds) {
    (void)env, (void)cls;
    AndroidHost::Instance()->Frame(seconds);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesBegin, jint id, jfloat x, jfloat y) {
    (void)env, (void)cls;
    AndroidHost::Instance()->TouchBegin(id, x, y);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesMove, jintArray ids, jfloatArray xs, jfloatArray ys) {
    (void)cls;
    // Passing the member function lets moves and cancels share one unpacking loop.
    ForEachPointer(env, ids, xs, ys, &AndroidHost::TouchMove);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesEnd, jint id, jfloat x, jfloat y) {
    (void)env, (void)cls;
    AndroidHost::Instance()->TouchEnd(id, x, y);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesCancel, jintArray ids, jfloatArray xs, jfloatArray ys) {
    (void)cls;
    // Every pointer gets a cancel of its own, in array order.
    ForEachPointer(env, ids, xs, ys, &AndroidHost::TouchCancel);
}

ZORBLET_ACTIVITY_ENTRY(void, nativeBackKey) {
    (void)env, (void)cls;
    AndroidHost::Instance()->BackKey();
}

ZORBLET_ACTIVITY_ENTRY(void, nativePause) {
    (void)env, (void)cls;
    AndroidHost::Instance()->Pause();
}

ZORBLET_ACTIVITY_ENTRY(void, nativeResume) {
    (void)env, (void)cls;
    AndroidHost::Instance()->Resume();
}

ZORBLET_ACTIVITY_ENTRY(void, nativeLowMemory) {
    (void)env, (void)cls;
    AndroidHost::Instance()->LowMemory();
}

} // extern "C"
