#pragma once

#include "engine/core/host_loop.h"

#include <jni.h>

#include <memory>
#include <string>

class Gles2Backend;
class Renderer;

// The game as the Android activity runs it: the JNI entry points (android_entry_points.cpp)
// only convert their arguments and call this. Everything runs on the activity's GL thread,
// where the surface's context is current.
class AndroidHost {
public:
    // The activity's class path; it opens links (a static openURL(String) answering boolean).
    static constexpr const char* kActivityClassPath = "com/tamsik/zorblet/ZorbletActivity";

    static AndroidHost* Instance();

    // Once per process: the log, the APK's assets, the app's files folder for the settings,
    // links through the activity, then the application object. False when `assetManager`
    // cannot serve assets; a second call only answers true.
    bool Create(JNIEnv* env, jobject assetManager, const std::string& filesDir);
    // A new GL context (the first one, or a new one after the old was lost with the surface):
    // every texture is uploaded again on next use.
    void SurfaceCreated();
    // The surface is `width` × `height` pixels at `density` (pixels per density-independent
    // pixel). The first call starts the game at that size.
    void SurfaceChanged(int width, int height, float density);
    // One display frame, `seconds` after the previous one.
    void Frame(double seconds);
    // Touches in the surface's pixels as Android gives them, y down from the top.
    void TouchBegin(int id, float x, float y);
    void TouchMove(int id, float x, float y);
    void TouchEnd(int id, float x, float y);
    void TouchCancel(int id, float x, float y);
    // The back key: pauses a run; on the pause menu it resumes, in menus it goes back.
    void BackKey();
    void Pause();
    void Resume();
    // The system is short of memory: textures nothing shows are dropped.
    void LowMemory();

    bool IsStarted() const { return m_loop.isStarted(); }
    float GetDensity() const { return m_fDensity; }
    HostLoop& GetLoop() { return m_loop; }

private:
    AndroidHost();
    ~AndroidHost();
    float FlipY(float y) const;

    bool m_bCreated = false;
    float m_fDensity = 1.0f;
    HostLoop m_loop;
    std::unique_ptr<Gles2Backend> m_pBackend;
    std::unique_ptr<Renderer> m_pRenderer;
};
