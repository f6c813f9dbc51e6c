/*
 * Keeps a sorted list of per-frame updates and a list of timers, and runs both from update().
 * While a tick runs, the live lists never change size: additions wait in the pending lists and
 * removals only set a flag, so a callback may schedule or unschedule anything, itself included.
 * flushPending() then sweeps out the flagged entries and merges the pending ones. Outside a tick
 * the same calls change the live lists at once. A target is known only by its address, and a timer
 * by its address and key.
 */
#include "engine/core/scheduler.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace {
// The void pointer must have been made from a Node*, as scheduleUpdate() does. With multiple
// inheritance, a pointer to another base of the same object can hold a different address and would
// neither cast back correctly nor match in a lookup.
void callNodeUpdate(void* target, float dt) {
    static_cast<Node*>(target)->update(dt);
}

// Room for a game's worth of targets, so that scheduling during play does not allocate.
constexpr size_t kReservedUpdates = 256;
constexpr size_t kReservedTimers = 64;
} // namespace

Scheduler::Scheduler() {
    m_updates.reserve(kReservedUpdates);
    m_pendingUpdates.reserve(kReservedUpdates);
    m_timers.reserve(kReservedTimers);
    m_pendingTimers.reserve(kReservedTimers);
}

Scheduler::~Scheduler() = default;

// --- updates --------------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    scheduleUpdateFunction(target, &callNodeUpdate, priority, paused);
}

void Scheduler::scheduleUpdateFunction(void* target, UpdateFunction function, int priority,
                                       bool paused) {
    if (!target || !function)
        return;
    // A target has at most one live update, so scheduling it again edits the entry it has,
    // wherever that entry is waiting.
    if (UpdateEntry* existing = findUpdate(target)) {
        existing->function = function;
        existing->paused = paused;
        if (existing->priority == priority)
            return;
        // A new priority moves the entry; outside a tick it keeps its first-scheduled order
        // among its new equals.
        UpdateEntry moved = *existing;
        moved.priority = priority;
        // During a tick the old entry is retired and its copy waits in the pending list. If its
        // turn had not come yet, the target is not called in this tick; if it had, it is not
        // called twice.
        if (m_bUpdating) {
            existing->removed = true;
            m_bRemovedDuringTick = true;
            m_pendingUpdates.push_back(moved);
            return;
        }
        // Outside a tick the pending list is empty, so the entry found lies in m_updates and the
        // pointer difference is its index. The copy was taken earlier because erasing invalidates
        // the pointer.
        m_updates.erase(m_updates.begin() + (existing - m_updates.data()));
        insertUpdate(moved);
        return;
    }
    UpdateEntry entry{target, function, priority, m_uNextOrder++, paused, false};
    if (m_bUpdating)
        m_pendingUpdates.push_back(entry);
    else
        insertUpdate(entry);
}

// Relies on m_updates being sorted by priority, then order, and keeps it so. With (0,1), (0,4) and
// (5,2) in the list, an entry (0,3) lands between the first two.
void Scheduler::insertUpdate(const UpdateEntry& entry) {
    auto it = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                               [](const UpdateEntry& a, const UpdateEntry& b) {
                                   if (a.priority != b.priority)
                                       return a.priority < b.priority;
                                   return a.order < b.order;
                               });
    m_updates.insert(it, entry);
}

// Flagged entries do not count, so a target unscheduled in this tick can be scheduled afresh. The
// pointer returned holds only until the list it points into changes.
Scheduler::UpdateEntry* Scheduler::findUpdate(void* target) {
    for (UpdateEntry& e : m_pendingUpdates)
        if (e.target == target && !e.removed)
            return &e;
    for (UpdateEntry& e : m_updates)
        if (e.target == target && !e.removed)
            return &e;
    return nullptr;
}

const Scheduler::UpdateEntry* Scheduler::findUpdate(void* target) const {
    return const_cast<Scheduler*>(this)->findUpdate(target);
}

void Scheduler::unscheduleUpdate(void* target) {
    // A flag is enough here in either case, because flushPending() skips flagged pending entries
    // when it merges.
    for (size_t i = 0; i < m_pendingUpdates.size(); ++i)
        if (m_pendingUpdates[i].target == target)
            m_pendingUpdates[i].removed = true;
    for (size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].target != target || m_updates[i].removed)
            continue;
        if (m_bUpdating) {
            m_updates[i].removed = true;
            m_bRemovedDuringTick = true;
        } else {
            m_updates.erase(m_updates.begin() + static_cast<long>(i));
            // Erasing moves the next entry into this index, so it has to be visited again. At
            // index 0 the unsigned value wraps around and the loop's increment brings it back to
            // 0.
            --i;
        }
    }
}

bool Scheduler::isUpdateScheduled(void* target) const {
    return findUpdate(target) != nullptr;
}

// --- timed callbacks ------------------------------------------------------------------------

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval,
                         bool paused, const std::string& key) {
    addTimer(std::move(callback), target, interval, paused, false, key);
}

void Scheduler::scheduleOnce(std::function<void(float)> callback, void* target, float delay,
                             const std::string& key) {
    addTimer(std::move(callback), target, delay, false, true, key);
}

void Scheduler::addTimer(std::function<void(float)> callback, void* target, float interval,
                         bool paused, bool once, const std::string& key) {
    // An empty function is ignored, and a timer already held under the key keeps running
    // unchanged.
    if (!callback)
        return;
    TimerEntry* existing = findTimer(key, target);
    if (existing && m_bUpdating) {
        // The entry may be the one whose callback is running: retire it and add a fresh one
        // rather than replace a function that is executing.
        existing->removed = true;
        m_bRemovedDuringTick = true;
        existing = nullptr;
    }
    if (existing) {
        existing->interval = std::max(0.0f, interval);
        existing->callback = std::move(callback);
        existing->once = once;
        existing->paused = paused;
        return;
    }
    // A negative interval counts as 0, which makes the timer due on every tick.
    TimerEntry entry{std::move(callback),
                     target,
                     key,
                     std::max(0.0f, interval),
                     0.0f,
                     m_uNextOrder++,
                     once,
                     paused,
                     false};
    if (m_bUpdating)
        m_pendingTimers.push_back(std::move(entry));
    else
        m_timers.push_back(std::move(entry));
}

Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, void* target) {
    for (TimerEntry& t : m_pendingTimers)
        if (t.target == target && !t.removed && t.key == key)
            return &t;
    for (TimerEntry& t : m_timers)
        if (t.target == target && !t.removed && t.key == key)
            return &t;
    return nullptr;
}

const Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (TimerEntry* timer = findTimer(key, target)) {
        // The flag is set outside a tick as well, since flushPending() sweeps the live lists only
        // when m_bRemovedDuringTick says there is something to sweep.
        timer->removed = true;
        m_bRemovedDuringTick = true;
    }
    if (!m_bUpdating)
        flushPending();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != nullptr;
}

// --- targets --------------------------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    for (TimerEntry& t : m_timers)
        if (t.target == target && !t.removed) {
            // The entry is flagged rather than erased, because its callback may be the one making
            // this call and must not be destroyed while it runs.
            t.removed = true;
            m_bRemovedDuringTick = true;
        }
    for (TimerEntry& t : m_pendingTimers)
        if (t.target == target)
            t.removed = true;
    if (!m_bUpdating)
        flushPending();
}

// This takes the updates at PRIORITY_SYSTEM too; whoever relies on one has to schedule it again.
void Scheduler::unscheduleAll() {
    for (UpdateEntry& e : m_updates)
        e.removed = true;
    for (UpdateEntry& e : m_pendingUpdates)
        e.removed = true;
    for (TimerEntry& t : m_timers)
        t.removed = true;
    for (TimerEntry& t : m_pendingTimers)
        t.removed = true;
    m_bRemovedDuringTick = true;
    if (!m_bUpdating)
        flushPending();
}

// update() reads the flag just before each entry's turn, so pausing during a tick already holds
// back entries that are still ahead. A paused timer gathers no time: paused at 0.3 s of 1 s, it
// has 0.7 s left when resumed.
void Scheduler::pauseTarget(void* target) {
    for (UpdateEntry& e : m_updates)
        if (e.target == target)
            e.paused = true;
    for (UpdateEntry& e : m_pendingUpdates)
        if (e.target == target)
            e.paused = true;
    for (TimerEntry& t : m_timers)
        if (t.target == target)
            t.paused = true;
    for (TimerEntry& t : m_pendingTimers)
        if (t.target == target)
            t.paused = true;
}

void Scheduler::resumeTarget(void* target) {
    for (UpdateEntry& e : m_updates)
        if (e.target == target)
            e.paused = false;
    for (UpdateEntry& e : m_pendingUpdates)
        if (e.target == target)
            e.paused = false;
    for (TimerEntry& t : m_timers)
        if (t.target == target)
            t.paused = false;
    for (TimerEntry& t : m_pendingTimers)
        if (t.target == target)
            t.paused = false;
}

// Answers from the first live entry found: the update if there is one, then the live timers, then
// the pending ones. Entries of one target can differ, and a target with none counts as running.
bool Scheduler::isTargetPaused(void* target) const {
    if (const UpdateEntry* e = findUpdate(target))
        return e->paused;
    for (const TimerEntry& t : m_timers)
        if (t.target == target && !t.removed)
            return t.paused;
    for (const TimerEntry& t : m_pendingTimers)
        if (t.target == target && !t.removed)
            return t.paused;
    return false;
}

// --- tick -----------------------------------------------------------------------------------

void Scheduler::update(float dt) {
    dt *= m_fTimeScale;
    m_bUpdating = true;
    // Entries scheduled from here on go to the pending lists, so these sizes stay fixed and
    // references stay valid through the tick.
    const size_t updateCount = m_updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& e = m_updates[i];
        if (!e.removed && !e.paused)
            e.function(e.target, dt);
    }
    const size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        TimerEntry& t = m_timers[i];
        if (t.removed || t.paused)
            continue;
        // A timer fires at most once per tick. With an interval of 0.1 and a tick of 0.35 it is
        // called once with 0.35 and keeps 0.25, so it is due again on the next ticks until the
        // remainder falls below the interval.
        t.elapsed += dt;
        if (t.elapsed < t.interval)
            continue;
        float elapsed = t.elapsed;
        // Keep the remainder so a repeating timer does not drift.
        t.elapsed = t.interval > 0.0f ? t.elapsed - t.interval : 0.0f;
        // Retired before the call, so the callback can schedule the same key again: the lookup
        // skips this entry and a new one is queued for the next tick.
        if (t.once) {
            t.removed = true;
            m_bRemovedDuringTick = true;
        }
        // New entries go to the pending list, so `t` stays put during the call.
        t.callback(elapsed);
    }
    m_bUpdating = false;
    flushPending();
}

// Must not run while update() is walking the lists. Sweeping keeps the remaining updates in sorted
// order, which insertUpdate() needs for the merge that follows; timers are appended in the order
// they were scheduled.
void Scheduler::flushPending() {
    if (m_bRemovedDuringTick) {
        std::erase_if(m_updates, [](const UpdateEntry& e) { return e.removed; });
        std::erase_if(m_timers, [](const TimerEntry& t) { return t.removed; });
        m_bRemovedDuringTick = false;
    }
    for (const UpdateEntry& e : m_pendingUpdates)
        if (!e.removed)
            insertUpdate(e);
    m_pendingUpdates.clear();
    for (TimerEntry& t : m_pendingTimers)
        if (!t.removed)
            m_timers.push_back(std::move(t));
    m_pendingTimers.clear();
}
