/*
 * Keeps the list of running actions and steps them in the order they were added. While update()
 * runs, m_entries neither grows nor shrinks: additions wait in m_pending and removals only set a
 * flag, so code called from a step can start or stop actions freely. When the loop is over,
 * compact() drops the flagged entries and the waiting ones move across. Each entry owns one
 * reference to its action, given up in removeEntry() or, for removals made during an update, in
 * compact().
 */
#include "engine/action/action_manager.h"

#include "engine/action/action.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace {
constexpr size_t kReservedActions = 256;
}

ActionManager::ActionManager() {
    // Capacity only: both lists still grow when more actions run at once.
    m_entries.reserve(kReservedActions);
    m_pending.reserve(kReservedActions);
}

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    // A removed entry that still waits for compact() does not count as running, so a step can stop
    // an action and start it again; the new entry then takes a reference of its own.
    for (const Entry& e : m_entries)
        if (e.action == action && !e.removed)
            return;
    for (const Entry& e : m_pending)
        if (e.action == action && !e.removed)
            return;
    action->retain();
    action->startWithTarget(target);
    // An action added to a paused target starts paused, in step with the target's other actions.
    Entry entry{action, target, paused || isTargetPaused(target), false};
    if (m_bUpdating)
        m_pending.push_back(entry);
    else
        m_entries.push_back(entry);
}

void ActionManager::removeEntry(Entry& entry) {
    if (entry.removed)
        return;
    // Set before stop() is called, so a nested removal of the same entry returns at once and the
    // action is not stopped twice.
    entry.removed = true;
    if (entry.action->getTarget())
        entry.action->stop();
    if (m_bUpdating) {
        // The action may be on the stack (a CallFunc stopping its own sequence): release it
        // once the update is over.
        m_bRemovedDuringUpdate = true;
        return;
    }
    entry.action->release();
    // Null tells compact() that the reference is already gone; without it the action would be
    // released a second time.
    entry.action = nullptr;
}

// Must not run inside the update loop, which relies on its indexes and on the actions staying
// alive.
void ActionManager::compact() {
    for (Entry& e : m_entries)
        if (e.removed && e.action) {
            e.action->release();
            e.action = nullptr;
        }
    std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
    for (Entry& e : m_pending)
        if (e.removed && e.action) {
            e.action->release();
            e.action = nullptr;
        }
    std::erase_if(m_pending, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : m_entries)
        if (e.action == action)
            removeEntry(e);
    for (Entry& e : m_pending)
        if (e.action == action)
            removeEntry(e);
    if (!m_bUpdating)
        compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // Only the first match, as one call removes one action.
    for (Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            removeEntry(e);
            if (!m_bUpdating)
                compact();
            return;
        }
    // Entries wait here only while an update runs, so the end of that update does the compacting.
    for (Entry& e : m_pending)
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            removeEntry(e);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    bool any = false;
    for (Entry& e : m_entries)
        if (e.target == target && !e.removed) {
            removeEntry(e);
            any = true;
        }
    for (Entry& e : m_pending)
        if (e.target == target && !e.removed) {
            removeEntry(e);
            any = true;
        }
    if (any && !m_bUpdating)
        compact();
}

void ActionManager::removeAllActions() {
    for (Entry& e : m_entries)
        removeEntry(e);
    for (Entry& e : m_pending)
        removeEntry(e);
    if (!m_bUpdating)
        compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag)
            return e.action;
    for (const Entry& e : m_pending)
        if (!e.removed && e.target == target && e.action->getTag() == tag)
            return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += !e.removed && e.target == target;
    for (const Entry& e : m_pending)
        n += !e.removed && e.target == target;
    return n;
}

// Paused actions are counted as well; only removed ones are left out.
size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += !e.removed;
    for (const Entry& e : m_pending)
        n += !e.removed;
    return n;
}

// The pause is stored in the target's entries, not for the target itself: with no action on it,
// this call leaves nothing behind.
void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : m_entries)
        if (e.target == target)
            e.paused = true;
    for (Entry& e : m_pending)
        if (e.target == target)
            e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : m_entries)
        if (e.target == target)
            e.paused = false;
    for (Entry& e : m_pending)
        if (e.target == target)
            e.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    // The first live entry answers for the whole target, since pauseTarget() and resumeTarget()
    // set all its entries alike.
    for (const Entry& e : m_entries)
        if (e.target == target && !e.removed)
            return e.paused;
    for (const Entry& e : m_pending)
        if (e.target == target && !e.removed)
            return e.paused;
    return false;
}

void ActionManager::update(float dt) {
    m_bUpdating = true;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Read afresh for each entry, so a step that pauses or removes a later action takes effect
        // in this same frame.
        if (m_entries[i].removed || m_entries[i].paused)
            continue;
        Node* target = m_entries[i].target;
        Action* action = m_entries[i].action;
        // The step may remove the target from the tree (RemoveSelf); hold it until the step
        // is over. If this was the last reference, its destructor removes its actions.
        target->retain();
        action->step(dt);
        // The action pointer is still good even if the step removed it, as its release is put off
        // until compact(). The removed check keeps isDone() from being asked of an action already
        // stopped.
        if (!m_entries[i].removed && action->isDone())
            removeEntry(m_entries[i]);
        target->release();
    }
    // Cleared first, because compact() and the moves below change the lists the loop depended on.
    m_bUpdating = false;
    if (m_bRemovedDuringUpdate || !m_pending.empty()) {
        compact();
        // The reference moves along with the entry, so nothing is retained or released here. These
        // actions get their first step in the next update.
        for (const Entry& e : m_pending)
            m_entries.push_back(e);
        m_pending.clear();
        m_bRemovedDuringUpdate = false;
    }
}
