/*
 * Collects input between frames and hands it to the dispatcher in arrival order. The handle
 * methods only append a Queued record; dispatchQueuedEvents() later turns each record into one of
 * four event objects that are reused for every delivery. Touches also pass through a fixed pool:
 * m_touchDown tells which Touch objects stand for a finger now, and deliverTouch() takes and frees
 * them. cancelAllTouches() bypasses the queue and dispatches at once.
 */
#include "engine/core/view.h"

#include "engine/core/event_dispatcher.h"
#include "engine/core/touch.h"

namespace {
// Several frames' worth of input, so a burst between two frames does not allocate.
constexpr size_t kReservedEvents = 256;
} // namespace

View* View::create(const std::string& title, const Size& frameSize) {
    auto* view = new View();
    view->init(title, frameSize);
    view->autorelease();
    return view;
}

// To be run once per view: it fills the slots with new Touch objects, and the destructor releases
// one reference for each slot.
bool View::init(const std::string& title, const Size& frameSize) {
    m_title = title;
    m_frameSize = frameSize;
    // The design size only starts out equal to the frame. setFrameSize() leaves it alone, so the
    // two can differ after a resize.
    m_designSize = frameSize;
    m_queue.reserve(kReservedEvents);
    m_delivering.reserve(kReservedEvents);
    for (Touch*& touch : m_touches)
        touch = new Touch();
    return true;
}

View::~View() {
    for (Touch* touch : m_touches)
        if (touch)
            touch->release();
}

void View::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
}

// Nothing is checked here. Whether a touch id is down depends on the events queued before it, so
// that is decided at delivery; a tap that begins and ends between two frames still arrives as both
// events.
void View::push(const Queued& event) {
    m_queue.push_back(event);
}

void View::handleTouchesBegin(int id, float x, float y) {
    push({Kind::TouchBegin, id, 0, x, y, 0.0f, 0.0f});
}
void View::handleTouchesMove(int id, float x, float y) {
    push({Kind::TouchMove, id, 0, x, y, 0.0f, 0.0f});
}
void View::handleTouchesEnd(int id, float x, float y) {
    push({Kind::TouchEnd, id, 0, x, y, 0.0f, 0.0f});
}
void View::handleTouchesCancel(int id, float x, float y) {
    push({Kind::TouchCancel, id, 0, x, y, 0.0f, 0.0f});
}
void View::handleMouseDown(EventMouse::MouseButton button, float x, float y) {
    push({Kind::MouseDown, static_cast<int>(button), 0, x, y, 0.0f, 0.0f});
}
void View::handleMouseUp(EventMouse::MouseButton button, float x, float y) {
    push({Kind::MouseUp, static_cast<int>(button), 0, x, y, 0.0f, 0.0f});
}
void View::handleMouseMove(float x, float y) {
    push({Kind::MouseMove, static_cast<int>(EventMouse::MouseButton::None), 0, x, y, 0.0f, 0.0f});
}
void View::handleMouseScroll(float x, float y, float scrollX, float scrollY) {
    push({Kind::MouseScroll, static_cast<int>(EventMouse::MouseButton::None), 0, x, y, scrollX,
          scrollY});
}
void View::handleKeyPressed(EventKeyboard::KeyCode key) {
    push({Kind::KeyPressed, static_cast<int>(key), 0, 0.0f, 0.0f, 0.0f, 0.0f});
}
void View::handleKeyReleased(EventKeyboard::KeyCode key) {
    push({Kind::KeyReleased, static_cast<int>(key), 0, 0.0f, 0.0f, 0.0f, 0.0f});
}
void View::handleControllerButtonPressed(int controllerId, int button) {
    push({Kind::ButtonPressed, controllerId, button, 0.0f, 0.0f, 0.0f, 0.0f});
}
void View::handleControllerButtonReleased(int controllerId, int button) {
    push({Kind::ButtonReleased, controllerId, button, 0.0f, 0.0f, 0.0f, 0.0f});
}
// The value travels in the field that carries the horizontal scroll amount for the mouse; delivery
// reads it back as event.a.
void View::handleControllerAxis(int controllerId, int axis, float value) {
    push({Kind::Axis, controllerId, axis, 0.0f, 0.0f, value, 0.0f});
}
void View::handleControllerConnected(int controllerId) {
    push({Kind::Connected, controllerId, 0, 0.0f, 0.0f, 0.0f, 0.0f});
}
void View::handleControllerDisconnected(int controllerId) {
    push({Kind::Disconnected, controllerId, 0, 0.0f, 0.0f, 0.0f, 0.0f});
}

// The down flag has to be tested as well as the id: a free slot keeps the id of its last finger,
// and a slot never used has id 0, which would match a real finger 0.
Touch* View::findTouch(int id) const {
    for (int i = 0; i < MAX_TOUCHES; ++i)
        if (m_touchDown[i] && m_touches[i]->getId() == id)
            return m_touches[i];
    return nullptr;
}

void View::deliverTouch(EventDispatcher* dispatcher, const Queued& event) {
    const Vec2 location(event.x, event.y);
    Touch* touch = findTouch(event.id);
    EventTouch::EventCode code;
    switch (event.kind) {
    case Kind::TouchBegin:
        if (touch) {
            // A second begin of a finger that is down: the front end lost its up.
            touch->moveTo(location);
            code = EventTouch::EventCode::Moved;
            break;
        }
        // The first free slot is taken. With ten fingers down none is free and the eleventh is
        // dropped; its moves and end are dropped too, even if a slot frees up meanwhile, because
        // no slot ever received its id.
        for (int i = 0; i < MAX_TOUCHES; ++i)
            if (!m_touchDown[i]) {
                m_touchDown[i] = true;
                touch = m_touches[i];
                break;
            }
        if (!touch)
            return; // more fingers than we track
        touch->setTouchInfo(event.id, location);
        code = EventTouch::EventCode::Began;
        break;
    case Kind::TouchMove:
        if (!touch)
            return;
        touch->moveTo(location);
        code = EventTouch::EventCode::Moved;
        break;
    default:
        if (!touch)
            return;
        // Ends and cancels both come here. The touch moves first, so listeners see the place where
        // the finger was lifted.
        touch->moveTo(location);
        code = event.kind == Kind::TouchEnd ? EventTouch::EventCode::Ended
                                            : EventTouch::EventCode::Cancelled;
        break;
    }
    m_touchEvent.set(code, touch);
    if (dispatcher)
        dispatcher->dispatchTouchEvent(&m_touchEvent);
    // The slot is freed after the dispatch, and also when there is no dispatcher. The next finger
    // may get this same Touch object, so a listener should drop its pointer once the touch has
    // ended or been cancelled.
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled)
        for (int i = 0; i < MAX_TOUCHES; ++i)
            if (m_touches[i] == touch)
                m_touchDown[i] = false;
}

// m_delivering is empty between calls, so the swap leaves an empty queue for new input while the
// loop walks the old one. Not to be called from a listener, since a nested swap would exchange the
// list being walked.
void View::dispatchQueuedEvents(EventDispatcher* dispatcher) {
    // Listeners may queue more input (or a test may inject from a callback); that waits for
    // the next frame.
    m_delivering.swap(m_queue);
    for (const Queued& event : m_delivering) {
        switch (event.kind) {
        case Kind::TouchBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            deliverTouch(dispatcher, event);
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
        case Kind::MouseMove:
        case Kind::MouseScroll: {
            EventMouse::MouseEventType type =
                event.kind == Kind::MouseDown   ? EventMouse::MouseEventType::Down
                : event.kind == Kind::MouseUp   ? EventMouse::MouseEventType::Up
                : event.kind == Kind::MouseMove ? EventMouse::MouseEventType::Move
                                                : EventMouse::MouseEventType::Scroll;
            m_mouseEvent.setMouseEventType(type);
            m_mouseEvent.setMouseButton(static_cast<EventMouse::MouseButton>(event.id));
            m_mouseEvent.setLocation(Vec2(event.x, event.y), m_frameSize.height);
            // Set for every mouse event: the event object is reused, and the zeros queued with
            // buttons and moves clear the amounts of an earlier scroll.
            m_mouseEvent.setScroll(event.a, event.b);
            if (dispatcher)
                dispatcher->dispatchMouseEvent(&m_mouseEvent);
            break;
        }
        case Kind::KeyPressed:
        case Kind::KeyReleased:
            m_keyEvent.set(static_cast<EventKeyboard::KeyCode>(event.id),
                           event.kind == Kind::KeyPressed);
            if (dispatcher)
                dispatcher->dispatchKeyboardEvent(&m_keyEvent);
            break;
        // The five controller kinds are what remains. Button or axis number and value are 0 where
        // the kind has none, as for a connection.
        default: {
            using T = EventController::ControllerEventType;
            T type = event.kind == Kind::ButtonPressed    ? T::ButtonPressed
                     : event.kind == Kind::ButtonReleased ? T::ButtonReleased
                     : event.kind == Kind::Axis           ? T::Axis
                     : event.kind == Kind::Connected      ? T::Connected
                                                          : T::Disconnected;
            m_controllerEvent.set(type, event.id, event.detail, event.a);
            if (dispatcher)
                dispatcher->dispatchControllerEvent(&m_controllerEvent);
            break;
        }
        }
    }
    // Clearing keeps the vector's capacity, so the two buffers can trade places each frame without
    // allocating again.
    m_delivering.clear();
}

// The touches are cancelled at their last delivered location. Moves and ends still queued for them
// are dropped later because their ids are no longer down, but a queued begin still starts a new
// touch.
void View::cancelAllTouches(EventDispatcher* dispatcher) {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        if (!m_touchDown[i])
            continue;
        m_touchEvent.set(EventTouch::EventCode::Cancelled, m_touches[i]);
        if (dispatcher)
            dispatcher->dispatchTouchEvent(&m_touchEvent);
        m_touchDown[i] = false;
    }
}
