#pragma once

#include "engine/base/types.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/event_mouse.h"

#include <memory>
#include <string>
#include <vector>

class Director;
class NullBackend;
class RecordingAudioBackend;
class RenderBackend;
class Renderer;
class Scene;
class SoftwareBackend;
class View;

// Drives the engine for tests: a Director with a view of a chosen frame size and a render
// backend, frames stepped at a fixed dt, input injected between frames (pixels, y up, origin
// bottom-left), and everything the game sends outwards captured: sounds and music (a
// recording audio backend), opened URLs, calls into Java, log lines. Settings live in a fresh
// temporary writable folder unless one is given. The destructor tears the Director, the caches and
// the singletons down, so one test cannot leak into the next. One Harness at a time.
class Harness {
public:
    enum class Backend {
        Null,     // counts quads and batches
        Software, // real pixels, screenshots
    };

    struct Options {
        Size frameSize{1024.0f, 768.0f};
        Backend backend = Backend::Null;
        float dt = 1.0f / 60.0f;
        // The writable folder (settings file); "" makes a temporary one, removed afterwards.
        std::string writablePath;
        // Extra resource search paths, searched in order.
        std::vector<std::string> searchPaths;
        std::string title = "Zorblet";
    };

    Harness();
    explicit Harness(const Options& options);
    Harness(float width, float height, Backend backend = Backend::Null);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director* getDirector() const;
    View* getView() const { return m_pView; }
    Renderer* getRenderer() const { return m_pRenderer.get(); }
    // Null unless that backend was chosen.
    NullBackend* getNullBackend() const;
    SoftwareBackend* getSoftwareBackend() const;
    RecordingAudioBackend* getAudio() const { return m_pAudio; }
    const std::string& getWritablePath() const { return m_writablePath; }

    // --- frames -----------------------------------------------------------------------------
    void setDeltaTime(float dt) { m_fDt = dt; }
    float getDeltaTime() const { return m_fDt; }
    // Runs `frames` frames of the fixed dt.
    void step(int frames = 1);
    // Runs whole frames until at least `seconds` have passed.
    void stepSeconds(float seconds);
    // The surface gets a new size, as a resized window or a turned device gives it: a fresh
    // output of that size, and the application (when there is one) told as a front end
    // tells it. Takes effect in the next frame drawn.
    void resize(float width, float height);
    // Starts `scene` and runs the frame that switches to it.
    void runScene(Scene* scene);
    Scene* getRunningScene() const;

    // --- input, delivered at the start of the next frame ----------------------------------
    void touchBegin(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchEnd(float x, float y, int id = 0);
    void touchCancel(float x, float y, int id = 0);
    // Down and up at one place, both delivered in the next frame.
    void tap(float x, float y, int id = 0);
    void mouseDown(float x, float y,
                   EventMouse::MouseButton button = EventMouse::MouseButton::Left);
    void mouseUp(float x, float y, EventMouse::MouseButton button = EventMouse::MouseButton::Left);
    void mouseMove(float x, float y);
    void mouseScroll(float x, float y, float scrollX, float scrollY);
    void keyDown(EventKeyboard::KeyCode key);
    void keyUp(EventKeyboard::KeyCode key);
    // Pressed and released, both delivered in the next frame.
    void pressKey(EventKeyboard::KeyCode key);
    void gamepadConnect(int controllerId = 0);
    void gamepadDisconnect(int controllerId = 0);
    void gamepadButtonDown(int button, int controllerId = 0);
    void gamepadButtonUp(int button, int controllerId = 0);
    void gamepadAxis(int axis, float value, int controllerId = 0);

    // --- captured output --------------------------------------------------------------------
    // Paths of the effects and music tracks played so far, in order.
    std::vector<std::string> getPlayedEffects() const;
    std::vector<std::string> getPlayedMusic() const;
    // The track playing or paused now ("" when none).
    std::string getCurrentMusic() const;
    const std::vector<std::string>& getOpenedURLs() const { return m_openedURLs; }
    // While false, openURL answers false (the platform refused) but still records the URL.
    void setOpenURLResult(bool result) { m_bOpenURLResult = result; }
    const std::vector<std::string>& getLogLines() const { return m_logLines; }
    // Every call the game tried into Java, as "class.method signature" (none succeeds here:
    // there is no VM, so each takes its "method missing" path).
    const std::vector<std::string>& getJavaCalls() const { return m_javaCalls; }
    bool logContains(const std::string& text) const;
    void clearCaptures();

    // --- pictures (software backend) --------------------------------------------------------
    // Writes the last frame as a PNG; false (and a log line) without the software backend.
    bool screenshot(const std::string& path) const;
    // Colour at (x, y) in pixels, y up like input; transparent black without pixels.
    Color4B getPixel(int x, int y) const;
    // Figures of the last frame's drawing.
    int getLastBatchCount() const;
    int getLastQuadCount() const;

private:
    void setUp(const Options& options);

    std::unique_ptr<RenderBackend> m_pBackend;
    std::unique_ptr<Renderer> m_pRenderer;
    View* m_pView = nullptr;
    RecordingAudioBackend* m_pAudio = nullptr;
    Backend m_backendKind = Backend::Null;
    float m_fDt = 1.0f / 60.0f;
    std::string m_writablePath;
    bool m_bOwnsWritablePath = false;
    bool m_bOpenURLResult = true;
    std::vector<std::string> m_openedURLs;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_javaCalls;
};
