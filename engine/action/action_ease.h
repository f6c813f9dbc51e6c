#pragma once

#include "engine/action/action_interval.h"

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
