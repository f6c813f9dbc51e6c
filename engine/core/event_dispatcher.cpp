/*
 * Keeps the registered input listeners and calls the right ones for each touch, mouse, key or
 * gamepad event. Each dispatch method runs the same path: beginDispatch has collect build a sorted
 * candidate list, deliver walks it with a lambda that picks the callback, and endDispatch applies
 * the changes the callbacks asked for. The dispatch counter ties these together: while it is above
 * zero, additions wait in a second list and removals only clear the registered flag. Listener
 * pointers in the candidate list therefore stay valid until the event is finished.
 */
#include "engine/core/event_dispatcher.h"

#include "engine/base/log.h"
#include "engine/core/event_controller.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/event_listener_controller.h"
#include "engine/core/event_listener_keyboard.h"
#include "engine/core/event_listener_mouse.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/event_mouse.h"
#include "engine/core/event_touch.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace {
// Starting capacity, not a limit: the vectors grow past it if needed.
constexpr size_t kReservedListeners = 128;

// A node counts as being under itself, and a null node is under nothing.
bool isUnder(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

// Removed listeners waiting for the end of a dispatch may point at nodes already gone.
bool boundTo(const EventListener* l, const Node* node, bool recursive) {
    return l->isRegistered() && l->getSceneGraphNode() &&
           (l->getSceneGraphNode() == node || (recursive && isUnder(l->getSceneGraphNode(), node)));
}
} // namespace

EventDispatcher::EventDispatcher() {
    m_listeners.reserve(kReservedListeners);
    m_pending.reserve(kReservedListeners);
    m_candidates.reserve(kReservedListeners);
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// --- registration ---------------------------------------------------------------------------

void EventDispatcher::addListener(EventListener* listener) {
    // This reference is given back in removeEventListener, or in flushPending when the removal
    // happened during a dispatch.
    listener->retain();
    listener->m_bRegistered = true;
    // The number is taken at registration, so a listener that waits in the pending list still
    // sorts by when it was added.
    listener->m_uOrder = m_uNextOrder++;
    if (m_iDispatching > 0)
        m_pending.push_back(listener);
    else
        m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        engineLog("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->m_bRegistered) {
        engineLog("EventDispatcher: the listener is already registered");
        return;
    }
    listener->m_pNode = node;
    listener->m_iFixedPriority = 0;
    // A listener of a node that is off screen waits until the node enters.
    listener->m_bPaused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0) {
        engineLog("EventDispatcher: a fixed-priority listener needs a priority other than 0");
        return;
    }
    if (listener->m_bRegistered) {
        engineLog("EventDispatcher: the listener is already registered");
        return;
    }
    // Without a node the listener is left out of the per-target pause, resume and remove calls,
    // and collect takes it whatever scene is running.
    listener->m_pNode = nullptr;
    listener->m_iFixedPriority = priority;
    // Clears a pause left from an earlier registration on a node; nothing would lift it for a
    // listener without one.
    listener->m_bPaused = false;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_bRegistered)
        return;
    // Clearing the flag first takes effect at once, even in mid-dispatch: deliver checks it before
    // each call, and boundTo checks it before touching the node pointer.
    listener->m_bRegistered = false;
    if (m_iDispatching > 0) {
        // It may be the one being called; drop it after the dispatch.
        m_bRemovedDuringDispatch = true;
        return;
    }
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    it = std::find(m_pending.begin(), m_pending.end(), listener);
    if (it != m_pending.end())
        m_pending.erase(it);
    // The release comes last because it may destroy the listener.
    listener->m_pNode = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node)
        return;
    // Removing shrinks the list when not dispatching: walk it backwards.
    for (size_t i = m_listeners.size(); i-- > 0;) {
        // Releasing a listener can destroy whatever its callbacks captured, and that may remove
        // further listeners, so the index is checked again on each step.
        if (i >= m_listeners.size())
            continue;
        EventListener* l = m_listeners[i];
        if (boundTo(l, node, recursive))
            removeEventListener(l);
    }
    // Listeners added during the current dispatch are not in the main list yet, so the pending
    // list needs the same treatment.
    for (size_t i = m_pending.size(); i-- > 0;) {
        if (i >= m_pending.size())
            continue;
        EventListener* l = m_pending[i];
        if (boundTo(l, node, recursive))
            removeEventListener(l);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (size_t i = m_listeners.size(); i-- > 0;)
        if (i < m_listeners.size())
            removeEventListener(m_listeners[i]);
    for (size_t i = m_pending.size(); i-- > 0;)
        if (i < m_pending.size())
            removeEventListener(m_pending[i]);
}

// Sets only the pause flag, so the listener keeps its place in the order. Since deliver reads the
// flag before each call, a pause made in a callback already holds for the rest of that event.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : m_listeners)
        if (boundTo(l, node, recursive))
            l->m_bPaused = true;
    for (EventListener* l : m_pending)
        if (boundTo(l, node, recursive))
            l->m_bPaused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : m_listeners)
        if (boundTo(l, node, recursive))
            l->m_bPaused = false;
    for (EventListener* l : m_pending)
        if (boundTo(l, node, recursive))
            l->m_bPaused = false;
}

// Listeners removed during a dispatch are still in the lists until it ends, so the registered
// flags are added up (0 or 1 each) instead of the list sizes.
size_t EventDispatcher::getListenerCount() const {
    size_t n = 0;
    for (const EventListener* l : m_listeners)
        n += l->m_bRegistered;
    for (const EventListener* l : m_pending)
        n += l->m_bRegistered;
    return n;
}

void EventDispatcher::flushPending() {
    if (m_bRemovedDuringDispatch) {
        // One pass that decides, then releases: a released listener may be gone at once.
        std::erase_if(m_listeners, [](EventListener* l) {
            if (l->m_bRegistered)
                return false;
            l->m_pNode = nullptr;
            l->release();
            return true;
        });
        m_bRemovedDuringDispatch = false;
    }
    // A listener both added and removed during the same dispatch never reaches the main list; only
    // its reference is dropped here.
    for (EventListener* l : m_pending) {
        if (l->m_bRegistered) {
            m_listeners.push_back(l);
        } else {
            l->m_pNode = nullptr;
            l->release();
        }
    }
    m_pending.clear();
}

// --- ordering -------------------------------------------------------------------------------

void EventDispatcher::visit(Node* node) {
    // Draw order: children with negative z, the node, then the others. Stamping each node
    // with its place lets listeners be sorted topmost first.
    const std::vector<Node*>& children = node->getChildren();
    // The first loop stops at the first child with z of 0 or more, so it counts on the children
    // being sorted by z. With children at z -1, 0 and 2, the places are 0 for the first child, 1
    // for the node, then 2 and 3; listeners are asked in the order 3, 2, 1, 0.
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i]);
    node->m_uEventVisit = m_uVisitGeneration;
    node->m_iEventOrder = m_iNextEventOrder++;
    for (; i < children.size(); ++i)
        visit(children[i]);
}

// Rebuilds the candidate list for one listener type. The whole running scene is walked for each
// event, so changes to the tree or to z order count from the next event without any notification.
void EventDispatcher::collect(int type) {
    m_candidates.clear();
    // A new generation makes all earlier stamps stale at once, so nodes that have left the scene
    // need no clearing.
    ++m_uVisitGeneration;
    m_iNextEventOrder = 0;
    if (m_pScene)
        visit(m_pScene);
    for (EventListener* l : m_listeners) {
        if (static_cast<int>(l->m_type) != type || !l->m_bRegistered || !l->m_bEnabled ||
            l->m_bPaused)
            continue;
        if (l->m_pNode) {
            if (l->m_pNode->m_uEventVisit != m_uVisitGeneration)
                continue; // not in the running scene
            // Topmost first; on one node the last registered first.
            int64_t key = -(static_cast<int64_t>(l->m_pNode->m_iEventOrder) << 32) -
                          static_cast<int64_t>(l->m_uOrder & 0xffffffffu);
            m_candidates.push_back({l, 1, key});
        } else {
            // Here nothing is negated: priority -2 comes before -1, and of two listeners with
            // equal priority the one registered first is asked first.
            int group = l->m_iFixedPriority < 0 ? 0 : 2;
            int64_t key = (static_cast<int64_t>(l->m_iFixedPriority) << 32) +
                          static_cast<int64_t>(l->m_uOrder & 0xffffffffu);
            m_candidates.push_back({l, group, key});
        }
    }
    std::sort(m_candidates.begin(), m_candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.group != b.group)
            return a.group < b.group;
        return a.key < b.key;
    });
}

// Calls the candidates in order until `call` answers true or a listener stops the event.
template <typename F> void EventDispatcher::deliver(Event* event, F&& call) {
    for (const Candidate& c : m_candidates) {
        EventListener* l = c.listener;
        // A callback may have removed or paused a listener further down the list.
        if (!l->m_bRegistered || !l->m_bEnabled || l->m_bPaused)
            continue;
        event->setCurrentTarget(l->m_pNode);
        if (call(l))
            break;
        if (event->isStopped())
            break;
    }
    event->setCurrentTarget(nullptr);
}

// Only a true result opens a dispatch, and it must then be closed with endDispatch; on false the
// caller returns without touching the counter.
bool EventDispatcher::beginDispatch(Event* event, EventListener::Type type) {
    if (!m_bEnabled)
        return false;
    // A nested dispatch would make collect clear and refill the candidate list that the outer
    // deliver is still walking.
    if (m_iDispatching > 0) {
        engineLog("EventDispatcher: an event was dispatched from inside a listener; dropped");
        return false;
    }
    ++m_iDispatching;
    // An event object used before may still carry the stop mark, which would end delivery after
    // the first listener.
    event->resetPropagation();
    collect(static_cast<int>(type));
    return true;
}

// The counter drops first, so that registrations and removals act directly on the lists again.
void EventDispatcher::endDispatch() {
    --m_iDispatching;
    flushPending();
}

// --- dispatch -------------------------------------------------------------------------------

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    if (!beginDispatch(event, EventListener::Type::TouchOneByOne))
        return;
    Touch* touch = event->getTouch();
    const EventTouch::EventCode code = event->getEventCode();
    deliver(event, [&](EventListener* base) {
        // The cast relies on collect having taken only listeners of this type.
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (code == EventTouch::EventCode::Began) {
            if (!l->onTouchBegan || !l->onTouchBegan(touch, event))
                return false;
            // A touch is held at most once per listener, so the single erase at its end removes
            // the claim completely.
            if (!l->isClaimed(touch))
                l->m_claimed.push_back(touch);
            // True ends the walk, so listeners further down never see the touch begin and cannot
            // claim it.
            return l->m_bSwallow;
        }
        auto it = std::find(l->m_claimed.begin(), l->m_claimed.end(), touch);
        if (it == l->m_claimed.end())
            return false;
        if (code == EventTouch::EventCode::Moved) {
            if (l->onTouchMoved)
                l->onTouchMoved(touch, event);
        } else {
            // The claim goes before the callback runs: isClaimed already answers false inside it,
            // and the iterator is not used after code that could change the vector.
            l->m_claimed.erase(it);
            if (code == EventTouch::EventCode::Ended) {
                if (l->onTouchEnded)
                    l->onTouchEnded(touch, event);
            } else if (l->onTouchCancelled) {
                l->onTouchCancelled(touch, event);
            }
        }
        // Later phases need no swallowing, since listeners without a claim have already dropped
        // out above.
        return false;
    });
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
        // A claimer that could not be asked (paused, left the scene) forgets the touch too,
        // so a reused touch object is not mistaken for the old one.
        for (EventListener* base : m_listeners)
            if (base->m_type == EventListener::Type::TouchOneByOne) {
                // This also covers claimers that were passed over because an earlier listener
                // stopped the event. Erasing a touch that is not held does nothing.
                auto* l = static_cast<EventListenerTouchOneByOne*>(base);
                std::erase(l->m_claimed, touch);
            }
    }
    endDispatch();
}

void EventDispatcher::dispatchMouseEvent(EventMouse* event) {
    if (!beginDispatch(event, EventListener::Type::Mouse))
        return;
    // Mouse listeners do not claim or swallow anything: the lambda answers false, so only
    // stopPropagation keeps the event from the rest.
    deliver(event, [&](EventListener* base) {
        auto* l = static_cast<EventListenerMouse*>(base);
        switch (event->getMouseEventType()) {
        case EventMouse::MouseEventType::Down:
            if (l->onMouseDown)
                l->onMouseDown(event);
            break;
        case EventMouse::MouseEventType::Up:
            if (l->onMouseUp)
                l->onMouseUp(event);
            break;
        case EventMouse::MouseEventType::Move:
            if (l->onMouseMove)
                l->onMouseMove(event);
            break;
        case EventMouse::MouseEventType::Scroll:
            if (l->onMouseScroll)
                l->onMouseScroll(event);
            break;
        }
        return false;
    });
    endDispatch();
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    if (!beginDispatch(event, EventListener::Type::Keyboard))
        return;
    deliver(event, [&](EventListener* base) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        // The pressed flag alone selects the callback; an empty one is skipped and the event moves
        // on to the next listener.
        if (event->isPressed()) {
            if (l->onKeyPressed)
                l->onKeyPressed(event->getKeyCode(), event);
        } else if (l->onKeyReleased) {
            l->onKeyReleased(event->getKeyCode(), event);
        }
        return false;
    });
    endDispatch();
}

void EventDispatcher::dispatchControllerEvent(EventController* event) {
    if (!beginDispatch(event, EventListener::Type::Controller))
        return;
    const int id = event->getControllerId();
    const int code = event->getKeyCode();
    // Unlike the other kinds, these callbacks get plain values and no event, so they are handed
    // nothing to call stopPropagation on.
    deliver(event, [&](EventListener* base) {
        auto* l = static_cast<EventListenerController*>(base);
        switch (event->getControllerEventType()) {
        case EventController::ControllerEventType::ButtonPressed:
            if (l->onButtonPressed)
                l->onButtonPressed(id, code);
            break;
        case EventController::ControllerEventType::ButtonReleased:
            if (l->onButtonReleased)
                l->onButtonReleased(id, code);
            break;
        case EventController::ControllerEventType::Axis:
            if (l->onAxis)
                l->onAxis(id, code, event->getValue());
            break;
        // Connect and disconnect pass on the pad's id only; the key code and value are ignored.
        case EventController::ControllerEventType::Connected:
            if (l->onConnected)
                l->onConnected(id);
            break;
        case EventController::ControllerEventType::Disconnected:
            if (l->onDisconnected)
                l->onDisconnected(id);
            break;
        }
        return false;
    });
    endDispatch();
}
