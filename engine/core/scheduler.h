#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Node;

// Per-frame updates and timed callbacks.
//
// Updates run in ascending priority; equal priorities in the order in which they were
// scheduled. A target unscheduled during a tick is not called later in that tick; a target
// scheduled during a tick is first called on the next one. Timed callbacks run after all
// updates, in the order they were scheduled. Nothing allocates during a tick.
class Scheduler {
public:
    // Runs before every other update; the Director uses it for the ActionManager.
    static constexpr int PRIORITY_SYSTEM = INT32_MIN;

    using UpdateFunction = void (*)(void* target, float dt);

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->update(dt) every tick. Scheduling a target that already has an update
    // changes its priority and paused state but keeps its place among equal priorities.
    void scheduleUpdate(Node* target, int priority, bool paused);
    // The same for any object: `function(target, dt)` every tick.
    void scheduleUpdateFunction(void* target, UpdateFunction function, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // Calls `callback(elapsed)` every `interval` seconds (0: every tick). The key names the
    // callback within its target; scheduling an existing key replaces its interval.
    void schedule(std::function<void(float)> callback, void* target, float interval, bool paused,
                  const std::string& key);
    // Calls `callback` once, `delay` seconds from now.
    void scheduleOnce(std::function<void(float)> callback, void* target, float delay,
                      const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Removes the target's update and every callback it owns.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // Pausing covers the target's update and its callbacks.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Scales every dt handed out by update(); 1 by default.
    void setTimeScale(float scale) { m_fTimeScale = scale; }
    float getTimeScale() const { return m_fTimeScale; }

    void update(float dt);

private:
    struct UpdateEntry {
        void* target;
        UpdateFunction function;
        int priority;
        uint64_t order;
        bool paused;
        bool removed;
    };
    struct TimerEntry {
        std::function<void(float)> callback;
        void* target;
        std::string key;
        float interval;
        float elapsed;
        uint64_t order;
        bool once;
        bool paused;
        bool removed;
    };

    void insertUpdate(const UpdateEntry& entry);
    UpdateEntry* findUpdate(void* target);
    const UpdateEntry* findUpdate(void* target) const;
    TimerEntry* findTimer(const std::string& key, void* target);
    const TimerEntry* findTimer(const std::string& key, void* target) const;
    void addTimer(std::function<void(float)> callback, void* target, float interval, bool paused,
                  bool once, const std::string& key);
    void flushPending();

    std::vector<UpdateEntry> m_updates;
    std::vector<UpdateEntry> m_pendingUpdates;
    std::vector<TimerEntry> m_timers;
    std::vector<TimerEntry> m_pendingTimers;
    uint64_t m_uNextOrder = 0;
    float m_fTimeScale = 1.0f;
    bool m_bUpdating = false;
    bool m_bRemovedDuringTick = false;
};
