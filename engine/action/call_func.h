#pragma once

#include "engine/action/action_instant.h"

#include <functional>

// Calls a function (typically at the end of a sequence).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> m_function;
};
