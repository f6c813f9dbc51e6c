#pragma once

#include "engine/action/action_interval.h"

#include <vector>

// Runs actions one after the other. A step that crosses the end of one action finishes it
// (update(1)) before the next one starts, so no end value is skipped.
class Sequence : public ActionInterval {
public:
    template <typename... Actions> static Sequence* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    // Null entries are skipped; an empty list gives null.
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_starts;
    size_t m_uCurrent = 0;
    bool m_bCurrentStarted = false;
};
