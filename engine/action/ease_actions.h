#pragma once

// Eases: wrappers that run an interval action along a curve instead of at an even pace.

#include "engine/action/action.h"

// Wraps an interval action and feeds it an eased progress. Subclasses define ease(t);
// every ease maps 0 to 0 and 1 to 1, so the inner action's end values are kept.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return m_pInner; }
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* m_pInner = nullptr;
};

// An ease with a rate (the exponent of the power curves).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return m_fRate; }

protected:
    float m_fRate = 1.0f;
};

// Starts slowly: t to the power of the rate. Null when the action is null.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Ends slowly: t to the power of 1 / rate. Null when the action is null.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Slow at both ends, the power curve mirrored about the middle. Null when the action is null.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Starts slowly along a quarter sine. Null when the action is null.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
};

// Ends slowly along a quarter sine. Null when the action is null.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Slow at both ends along a half cosine. Null when the action is null.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Overshoots the end a little, then settles on it. Null when the action is null.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Bounces on the end like a dropped ball. Null when the action is null.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Springs past the end and swings in on it; period in progress units (0.3 by default). Null when
// the action is null.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;

private:
    float m_fPeriod = 0.3f;
};
