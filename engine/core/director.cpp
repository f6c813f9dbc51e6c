/*
 * Runs the frame: queued input, a pending scene switch, scheduled updates, drawing, then the
 * autorelease drain. It owns the scheduler, action manager and event dispatcher, and holds a
 * reference on the view and on the running and pending scenes. Scene changes are only queued by
 * replaceScene and take effect inside a later frame step. A reset returns everything to the
 * starting state so the same instance can be used again.
 */
#include "engine/core/director.h"

#include "engine/action/action_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {
void tickActions(void* manager, float dt) {
    static_cast<ActionManager*>(manager)->update(dt);
}
} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_pScheduler(new Scheduler()), m_pActionManager(new ActionManager()),
      m_pEventDispatcher(new EventDispatcher()) {
    // Actions advance as a scheduler callback, so pausing the Director stops them as well.
    m_pScheduler->scheduleUpdateFunction(m_pActionManager, &tickActions, Scheduler::PRIORITY_SYSTEM,
                                         false);
}

Director::~Director() {
    reset();
    delete m_pEventDispatcher;
    delete m_pActionManager;
    delete m_pScheduler;
}

// With a scene already running this is a replacement, which is what a caller that does not
// track whether it ran one before wants.
void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        engineLog("Director::replaceScene: null scene");
        return;
    }
    // Retained before the pending scene is released, so queuing the same scene twice is harmless.
    // A second call before the switch replaces the first scene, which then never enters.
    scene->retain();
    if (m_pNextScene)
        m_pNextScene->release();
    m_pNextScene = scene;
}

void Director::setNextScene() {
    Scene* next = m_pNextScene;
    // Cleared before the callbacks below, so a replaceScene made in onEnter is kept for the next
    // frame.
    m_pNextScene = nullptr;
    if (next == m_pRunningScene) {
        next->release(); // the running scene again: nothing to switch
        return;
    }
    Scene* old = m_pRunningScene;
    if (old && old->isRunning())
        old->onExit();
    // The reference taken by replaceScene passes to the running slot, so there is no further
    // retain.
    m_pRunningScene = next;
    m_pEventDispatcher->setRunningScene(next);
    next->onEnter();
    if (old)
        old->release();
}

void Director::pause() {
    m_bPaused = true;
}
void Director::resume() {
    m_bPaused = false;
}
void Director::stopAnimation() {
    m_bAnimating = false;
}
void Director::startAnimation() {
    m_bAnimating = true;
}

void Director::setAnimationInterval(double seconds) {
    // Zero and negative intervals are ignored and the previous one stays.
    if (seconds > 0.0)
        m_dAnimationInterval = seconds;
}

void Director::setView(View* view) {
    if (view == m_pView)
        return;
    if (view)
        view->retain();
    if (m_pView)
        m_pView->release();
    m_pView = view;
}

Size Director::getWinSize() const {
    return m_pView ? m_pView->getFrameSize() : Size::ZERO;
}

void Director::drawScene(float dt) {
    runFrame(dt, true);
}

void Director::stepScene(float dt) {
    runFrame(dt, false);
}

// Draws the current state without advancing time, input or the frame count.
void Director::redrawScene() {
    if (m_pRenderer && m_pRunningScene)
        m_pRenderer->render(m_pRunningScene);
    AutoreleasePool::getInstance()->clear();
}

void Director::runFrame(float dt, bool draw) {
    // A negative or NaN step becomes 0, so time never runs backwards.
    m_fDeltaTime = dt > 0.0f ? dt : 0.0f;
    if (m_pView)
        m_pView->dispatchQueuedEvents(m_pEventDispatcher);
    if (m_pNextScene)
        setNextScene();
    // Pausing stops only the scheduler: input, scene switches and drawing go on.
    if (!m_bPaused)
        m_pScheduler->update(m_fDeltaTime);
    if (draw && m_pRenderer && m_pRunningScene)
        m_pRenderer->render(m_pRunningScene);
    // Drained after drawing, so objects autoreleased during the frame last through it.
    AutoreleasePool::getInstance()->clear();
    ++m_uTotalFrames;
}

void Director::mainLoop(float dt) {
    // Stopping the animation skips the whole frame, unlike a pause.
    if (m_bAnimating)
        drawScene(dt);
}

void Director::reset() {
    // Touches are cancelled while the scene and its listeners still exist to hear of it.
    if (m_pView)
        m_pView->cancelAllTouches(m_pEventDispatcher);
    if (m_pNextScene) {
        m_pNextScene->release();
        m_pNextScene = nullptr;
    }
    if (Scene* scene = m_pRunningScene) {
        // Detached first, so callbacks during teardown no longer find a running scene.
        m_pRunningScene = nullptr;
        m_pEventDispatcher->setRunningScene(nullptr);
        if (scene->isRunning())
            scene->onExit();
        scene->cleanup();
        scene->release();
    }
    // Objects made for the last frame go before the services they might call.
    AutoreleasePool::getInstance()->clear();
    m_pEventDispatcher->removeAllEventListeners();
    m_pActionManager->removeAllActions();
    m_pScheduler->unscheduleAll();
    m_pScheduler->setTimeScale(1.0f);
    // unscheduleAll also dropped the action tick registered in the constructor; without this,
    // actions would stand still after a reset.
    m_pScheduler->scheduleUpdateFunction(m_pActionManager, &tickActions, Scheduler::PRIORITY_SYSTEM,
                                         false);
    setView(nullptr);
    // The renderer is only forgotten, not released, while setView gives up the view's reference.
    m_pRenderer = nullptr;
    m_dAnimationInterval = 1.0 / 60.0;
    m_uTotalFrames = 0;
    m_fDeltaTime = 0.0f;
    m_bPaused = false;
    m_bAnimating = true;
    m_bDisplayStats = false;
    m_bEndRequested = false;
}
