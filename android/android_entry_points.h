#pragma once

#include <jni.h>

// What the activity calls (com.tamsik.zorblet.ZorbletNative), all on its GL thread: the
// activity's life, its surface, its frames and its input. Each hands over to AndroidHost.

#define ZORBLET_ACTIVITY_ENTRY(ret, method, ...)                                                   \
    JNIEXPORT ret JNICALL Java_com_tamsik_zorblet_ZorbletNative_##method(JNIEnv* env, jclass cls,  \
                                                                         ##__VA_ARGS__)

extern "C" {

// onCreate: the APK's assets and the app's files folder (Context.getFilesDir()).
ZORBLET_ACTIVITY_ENTRY(jboolean, nativeCreate, jobject assetManager, jstring filesDir);
// GLSurfaceView.Renderer: a new context; the surface's size; one frame.
ZORBLET_ACTIVITY_ENTRY(void, nativeSurfaceCreated);
ZORBLET_ACTIVITY_ENTRY(void, nativeSurfaceChanged, jint width, jint height, jfloat density);
ZORBLET_ACTIVITY_ENTRY(void, nativeFrame, jdouble seconds);
// Touches in the surface's pixels, y down. Moves and cancels carry every pointer of the event.
ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesBegin, jint id, jfloat x, jfloat y);
ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesMove, jintArray ids, jfloatArray xs, jfloatArray ys);
ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesEnd, jint id, jfloat x, jfloat y);
ZORBLET_ACTIVITY_ENTRY(void, nativeTouchesCancel, jintArray ids, jfloatArray xs, jfloatArray ys);
ZORBLET_ACTIVITY_ENTRY(void, nativeBackKey);
// onPause, onResume, onLowMemory (and onTrimMemory at its critical levels).
ZORBLET_ACTIVITY_ENTRY(void, nativePause);
ZORBLET_ACTIVITY_ENTRY(void, nativeResume);
ZORBLET_ACTIVITY_ENTRY(void, nativeLowMemory);

} // extern "C"
