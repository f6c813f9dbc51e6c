#pragma once

// Actions that move, rotate or scale their target over time.

#include "engine/action/action.h"
#include "engine/base/types.h"

// Moves the target by a delta. Other moves made meanwhile add up instead of being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

// Moves the target in a straight line to a position, ending exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_endPosition;
    Vec2 m_startPosition;
};

// Rotates the target by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fDelta = 0.0f;
    float m_fStart = 0.0f;
};

// Rotates the target to an angle in degrees (clockwise positive) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fEnd = 0.0f;
    float m_fStart = 0.0f;
    float m_fDelta = 0.0f;
};

// Scales the target to the given x and y scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_fStartX = 1.0f, m_fStartY = 1.0f;
    float m_fEndX = 1.0f, m_fEndY = 1.0f;
};

// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    float m_fFactorX = 1.0f, m_fFactorY = 1.0f;
};
