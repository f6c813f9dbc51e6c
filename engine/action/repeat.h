#pragma once

#include "engine/action/action_interval.h"

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    // Null when `action` is null.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* m_pInner = nullptr;
    unsigned int m_uTimes = 0;
    unsigned int m_uDone = 0;
};
