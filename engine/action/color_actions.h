#pragma once

// Actions that change their target's opacity or colour over time.

#include "engine/action/action.h"
#include "engine/base/types.h"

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
    uint8_t m_uStart = 255;
};

// Fades the target to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Fades the target to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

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
    Color3B m_start;
};
