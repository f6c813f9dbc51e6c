#pragma once

#include "engine/action/action_interval.h"

// Restarts an interval action each time it ends; never done. Time left over at the end of
// one round is carried into the next.
class RepeatForever : public ActionInterval {
public:
    // Null when `action` is null.
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return m_pInner; }

private:
    ActionInterval* m_pInner = nullptr;
};
