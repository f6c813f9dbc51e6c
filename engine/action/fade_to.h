/*
 * Declares an opacity fade that keeps both ends of its range, which derived fades reuse through
 * init.
 */
#pragma once

#include "engine/action/action_interval.h"

#include <cstdint>

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t m_uEnd = 255;
    // Replaced by the target's own opacity in startWithTarget.
    uint8_t m_uStart = 255;
};
