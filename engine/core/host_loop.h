#pragma once

#include "engine/base/types.h"

#include <cstdint>

class Application;
class Renderer;
class View;

// The frame loop every front end adapts its platform to: the desktop window (or headless
// surface), the browser's animation frames and the Android activity's surface. The front end
// starts it at a size, calls frame() once per display frame with the real time since the last
// one, queues input on the view, and reports size changes, going to and returning from the
// background, and the end. Plain calls and plain numbers, so JNI entry points can call it.
class HostLoop {
public:
    enum class Timing {
        // One step per display frame, of the time that passed (clamped to kMaxFrameSeconds).
        Measured,
        // Steps of exactly kFixedStep, as many as the time that passed covers, the display
        // frame drawn once after them. Schedules count steps, so autoplay, replays and the
        // simulator mean the same run at any display rate.
        Fixed,
    };

    // Told around every step; autoplay feeds a schedule's jumps through it.
    class StepObserver {
    public:
        virtual ~StepObserver() = default;
        virtual void beforeStep() = 0;
        virtual void afterStep() = 0;
    };

    static constexpr double kFixedStep = 1.0 / 60.0;
    // The longest step handed to the game (it clamps further) and, in fixed timing, the
    // longest backlog that is caught up; beyond it the game slows down instead of stalling.
    static constexpr double kMaxFrameSeconds = 0.25;

    HostLoop() = default;
    ~HostLoop();
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;

    // Gives the director a view of `frameSize` pixels and `renderer`, then starts
    // `application`. Neither is owned. False when the application does not start.
    bool start(Application* application, const Size& frameSize, Renderer* renderer);
    // One display frame, `elapsedSeconds` after the previous one. Answers the steps run
    // (none in the background, and none in fixed timing when no step is due yet).
    int frame(double elapsedSeconds);
    // The view's frame is now `width` × `height` pixels; the application lays itself out again.
    void resize(float width, float height);
    void enterBackground();
    void enterForeground();
    // Lets the application save, then tears the director down. Safe to call twice.
    void stop();

    bool isStarted() const { return m_pApplication != nullptr; }
    // The game asked to end (a quit from its menu).
    bool isEndRequested() const;
    // Input goes into the view's queue and is delivered at the start of the next step.
    View* getView() const { return m_pView; }

    void setTiming(Timing timing);
    Timing getTiming() const { return m_timing; }
    // Null: nobody is told. Not owned.
    void setStepObserver(StepObserver* observer) { m_pObserver = observer; }
    uint64_t getStepCount() const { return m_uSteps; }

private:
    void step(double dt, bool draw);

    Application* m_pApplication = nullptr;
    View* m_pView = nullptr;
    StepObserver* m_pObserver = nullptr;
    Timing m_timing = Timing::Measured;
    double m_dBacklog = 0.0;
    uint64_t m_uSteps = 0;
};
