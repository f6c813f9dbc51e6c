/*
 * Carries one touch change to listeners. View refills a single instance through set() for each
 * dispatch, so the contents last only until the next one.
 */
#pragma once

#include "engine/core/event.h"

class Touch;

// A touch began, moved, ended or was cancelled.
class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    EventTouch() : Event(Type::Touch) {}

    EventCode getEventCode() const { return m_code; }
    Touch* getTouch() const { return m_pTouch; }

    void set(EventCode code, Touch* touch) {
        m_code = code;
        m_pTouch = touch;
    }

private:
    EventCode m_code = EventCode::Began;
    Touch* m_pTouch = nullptr;
};
