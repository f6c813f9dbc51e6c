#pragma once

#include "engine/core/event_listener.h"

#include <cstdint>
#include <vector>

class Event;
class EventController;
class EventKeyboard;
class EventMouse;
class EventTouch;
class Node;
class Scene;

// Delivers input events to registered listeners.
//
// Order: fixed priorities below 0 (ascending), then the scene-graph listeners topmost node
// first (reverse draw order; on one node, the last registered first), then fixed
// priorities above 0. Scene-graph listeners whose node is not in the running scene are not
// asked. Listeners may be added or removed from inside a callback: removed ones are not
// called again, added ones take part from the next event. Holds one reference to each
// listener. Nothing allocates per event in steady state.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener can be registered once; a second registration is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (that slot belongs to the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    size_t getListenerCount() const;

    // Everything is off while disabled.
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

    // The scene whose nodes' listeners are asked; the Director sets its running scene.
    void setRunningScene(Scene* scene) { m_pScene = scene; }

    void dispatchTouchEvent(EventTouch* event);
    void dispatchMouseEvent(EventMouse* event);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchControllerEvent(EventController* event);

private:
    struct Candidate {
        EventListener* listener;
        int group; // 0 negative fixed, 1 scene graph, 2 positive fixed
        int64_t key;
    };

    void addListener(EventListener* listener);
    bool beginDispatch(Event* event, EventListener::Type type);
    void endDispatch();
    void collect(int type);
    void visit(Node* node);
    void flushPending();
    template <typename F> void deliver(Event* event, F&& call);

    std::vector<EventListener*> m_listeners;
    std::vector<EventListener*> m_pending;
    std::vector<Candidate> m_candidates;
    Scene* m_pScene = nullptr;
    uint64_t m_uNextOrder = 0;
    unsigned int m_uVisitGeneration = 0;
    int m_iNextEventOrder = 0;
    int m_iDispatching = 0;
    bool m_bEnabled = true;
    bool m_bRemovedDuringDispatch = false;
};
