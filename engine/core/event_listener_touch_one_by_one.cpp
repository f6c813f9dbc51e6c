/*
 * Creates autoreleased touch listeners and looks up their claims, which the dispatcher adds and
 * removes.
 */
#include "engine/core/event_listener_touch_one_by_one.h"

#include "engine/core/view.h"

#include <algorithm>

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {
    // Room for as many touches as the view tracks, so claiming one does not normally allocate.
    m_claimed.reserve(View::MAX_TOUCHES);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::isClaimed(const Touch* touch) const {
    return std::find(m_claimed.begin(), m_claimed.end(), touch) != m_claimed.end();
}
