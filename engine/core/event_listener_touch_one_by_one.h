#pragma once

#include "engine/core/event_listener.h"

#include <functional>
#include <vector>

class Event;
class Touch;

// Touch listener that handles one touch per call. onTouchBegan answers whether the listener
// claims the touch; only claimers get the touch's moved, ended and cancelled calls. With
// swallowing on, a claimed touch is not offered to the listeners after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_bSwallow = swallow; }
    bool isSwallowTouches() const { return m_bSwallow; }
    bool isClaimed(const Touch* touch) const;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne();

private:
    friend class EventDispatcher;

    bool m_bSwallow = false;
    std::vector<const Touch*> m_claimed;
};
