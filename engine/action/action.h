#pragma once

#include "engine/base/ref.h"

class Node;

// Something that changes a node over time. The ActionManager steps it once per frame until
// it is done; subclasses define what a step does.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to `target` and (re)starts it from the beginning.
    virtual void startWithTarget(Node* target);
    // Detaches the action from its target; called when it is done or removed.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt);
    // Applies the state at progress `t` in [0, 1].
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return m_pTarget; }
    // The node the action was started on; stays set after stop().
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_iTag; }
    void setTag(int tag) { m_iTag = tag; }

protected:
    Action() = default;

    Node* m_pTarget = nullptr;
    Node* m_pOriginalTarget = nullptr;
    int m_iTag = INVALID_TAG;
};
