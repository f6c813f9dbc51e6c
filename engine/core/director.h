#pragma once

#include "engine/base/types.h"

#include <cstdint>

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

// Runs the frame loop. One frame (drawScene): deliver the view's queued input -> switch to
// a pending scene (old scene's onExit, then the new one's onEnter) -> scheduler tick unless
// paused (the ActionManager runs first in it) -> render the running scene -> drain the
// autorelease pool.
class Director {
public:
    static Director* getInstance();

    // Both take effect at the start of the next frame; until then getRunningScene answers
    // the old scene. A replaced scene is not cleaned up: its nodes keep their actions and
    // updates (paused while it is off screen), so a scene can be run again later.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_pRunningScene; }

    // Stops scheduler ticks and actions; input and rendering go on.
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }

    // Stops and restarts the frame loop: mainLoop does nothing while stopped.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_bAnimating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_dAnimationInterval; }
    void setDisplayStats(bool show) { m_bDisplayStats = show; }
    bool isDisplayStats() const { return m_bDisplayStats; }

    Scheduler* getScheduler() const { return m_pScheduler; }
    ActionManager* getActionManager() const { return m_pActionManager; }
    EventDispatcher* getEventDispatcher() const { return m_pEventDispatcher; }

    // The Director keeps one reference to its view.
    void setView(View* view);
    View* getView() const { return m_pView; }
    // The view's frame size in pixels (zero without a view).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // Not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { m_pRenderer = renderer; }
    Renderer* getRenderer() const { return m_pRenderer; }

    // One frame of `dt` seconds.
    void drawScene(float dt);
    // One frame of `dt` seconds that is not drawn: a fixed-step host runs several when the
    // display shows one.
    void stepScene(float dt);
    // Draws the running scene as it stands, without a step (a display frame that no fixed
    // step fell into).
    void redrawScene();
    // One frame if the loop is running.
    void mainLoop(float dt);

    uint64_t getTotalFrames() const { return m_uTotalFrames; }
    float getDeltaTime() const { return m_fDeltaTime; }

    // Asks the front end to leave its loop after this frame (the running scene is left and
    // everything torn down by reset()).
    void end() { m_bEndRequested = true; }
    bool isEndRequested() const { return m_bEndRequested; }
    // Leaves the running scene and drops scenes, updates, actions, listeners, the view and
    // the renderer; back to the state of a fresh start. Tests call it between cases.
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void runFrame(float dt, bool draw);

    Scheduler* m_pScheduler;
    ActionManager* m_pActionManager;
    EventDispatcher* m_pEventDispatcher;
    View* m_pView = nullptr;
    Renderer* m_pRenderer = nullptr;
    Scene* m_pRunningScene = nullptr;
    Scene* m_pNextScene = nullptr;
    double m_dAnimationInterval = 1.0 / 60.0;
    uint64_t m_uTotalFrames = 0;
    float m_fDeltaTime = 0.0f;
    bool m_bPaused = false;
    bool m_bAnimating = true;
    bool m_bDisplayStats = false;
    bool m_bEndRequested = false;
};
