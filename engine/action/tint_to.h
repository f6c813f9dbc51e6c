/*
 * Declares a timed colour fade between a stored start and end colour.
 */
#pragma once

#include "engine/action/action_interval.h"
#include "engine/base/types.h"

// Changes the target's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B m_end;
    // Read from the node in startWithTarget, so each run fades from the colour found then.
    Color3B m_start;
};
