#pragma once

// The action base classes: an action, one with a length, one spread over its length and
// one that happens at once. The families built on them live beside this file.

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

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

protected:
    FiniteTimeAction() = default;

    float m_fDuration = 0.0f;
};

// An action spread over its duration: each step adds dt to the elapsed time and applies
// update(elapsed / duration), clamped to 1. A zero duration finishes on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return m_fElapsed; }

protected:
    ActionInterval() = default;

    float m_fElapsed = 0.0f;
};

// An action that happens at once: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_bDone; }

protected:
    ActionInstant() = default;

    bool m_bDone = false;
};
