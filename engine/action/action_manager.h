#pragma once

#include <cstddef>
#include <vector>

class Action;
class Node;

// Steps every running action once per frame. Holds one reference to each action (not to
// its target: a node's destructor removes its own actions). Actions may be added, removed
// and their targets destroyed from inside a step; nothing allocates in steady state.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. An action that is already running is left alone.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Action* action;
        Node* target;
        bool paused;
        bool removed;
    };

    void removeEntry(Entry& entry);
    void compact();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    bool m_bUpdating = false;
    bool m_bRemovedDuringUpdate = false;
};
