#pragma once

#include "engine/action/action_interval.h"

#include <vector>

// Runs actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <typename... Actions> static Spawn* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    // Null entries are skipped; an empty list gives null.
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
};
