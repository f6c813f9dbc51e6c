/*
 * Turns the platform's display frames into director steps and passes start, resize, background and
 * shutdown on to the application. Until start() succeeds, and while the director is not animating,
 * frame() runs nothing and drops the collected time. Measured timing makes one step of each frame;
 * fixed timing collects time in m_dBacklog and spends it in equal steps, of which only the last
 * draws. stop() ends the run and is also called by the destructor.
 */
#include "engine/core/host_loop.h"

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/view.h"

namespace {

// Display frames jitter around the step: a frame a little short of it still runs one step, so
// a 60 Hz display does not alternate between none and two.
constexpr double kStepTolerance = 0.002;

} // namespace

HostLoop::~HostLoop() {
    stop();
}

bool HostLoop::start(Application* application, const Size& frameSize, Renderer* renderer) {
    Director* director = Director::getInstance();
    m_pView = View::create(director->getView() ? director->getView()->getViewName() : "Zorblet",
                           frameSize);
    director->setView(m_pView);
    director->setRenderer(renderer);
    // m_pApplication is set only after a successful launch. After a refusal frame() stays idle,
    // but m_pView is already set, so stop() still resets the director.
    if (!application->applicationDidFinishLaunching())
        return false;
    m_pApplication = application;
    return true;
}

int HostLoop::frame(double elapsedSeconds) {
    Director* director = Director::getInstance();
    if (!m_pApplication || !director->isAnimating()) {
        m_dBacklog = 0.0;
        return 0;
    }
    if (elapsedSeconds < 0.0)
        elapsedSeconds = 0.0;
    if (elapsedSeconds > kMaxFrameSeconds)
        elapsedSeconds = kMaxFrameSeconds;
    if (m_timing == Timing::Measured) {
        step(elapsedSeconds, true);
        return 1;
    }

    m_dBacklog += elapsedSeconds;
    int steps = 0;
    // A step falls due 2 ms early: a backlog of 16.0 ms passes the 14.67 ms threshold, runs one
    // step and leaves -0.67 ms for the next frame to make up. A clamped frame of 0.25 s on an
    // empty backlog runs 15 steps.
    while (m_dBacklog >= kFixedStep - kStepTolerance) {
        m_dBacklog -= kFixedStep;
        ++steps;
    }
    if (steps == 0) {
        director->redrawScene();
        return 0;
    }
    for (int i = 0; i < steps; ++i)
        step(kFixedStep, i == steps - 1);
    return steps;
}

void HostLoop::step(double dt, bool draw) {
    if (m_pObserver)
        m_pObserver->beforeStep();
    Director* director = Director::getInstance();
    if (draw)
        director->drawScene(static_cast<float>(dt));
    else
        director->stepScene(static_cast<float>(dt));
    ++m_uSteps;
    if (m_pObserver)
        m_pObserver->afterStep();
}

void HostLoop::resize(float width, float height) {
    if (!m_pView ||
        (m_pView->getFrameSize().width == width && m_pView->getFrameSize().height == height))
        return;
    m_pView->setFrameSize(width, height);
    if (m_pApplication)
        m_pApplication->applicationScreenSizeChanged(static_cast<int>(width),
                                                     static_cast<int>(height));
}

void HostLoop::enterBackground() {
    if (!m_pApplication)
        return;
    // Touches are cancelled first, so listeners have let go of them before the application handles
    // the change.
    if (m_pView)
        m_pView->cancelAllTouches(Director::getInstance()->getEventDispatcher());
    m_pApplication->applicationDidEnterBackground();
}

void HostLoop::enterForeground() {
    if (m_pApplication)
        m_pApplication->applicationWillEnterForeground();
}

void HostLoop::setTiming(Timing timing) {
    m_timing = timing;
    m_dBacklog = 0.0;
}

bool HostLoop::isEndRequested() const {
    return Director::getInstance()->isEndRequested();
}

void HostLoop::stop() {
    if (m_pApplication) {
        m_pApplication->applicationWillTerminate();
        m_pApplication = nullptr;
    }
    if (m_pView) {
        Director::getInstance()->reset();
        m_pView = nullptr;
    }
}
