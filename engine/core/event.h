#pragma once

class Node;

// Base of the input events handed to listeners.
class Event {
public:
    enum class Type { Touch, Mouse, Keyboard, Controller };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;

    Type getType() const { return m_type; }
    // Keeps the event from the listeners after the current one.
    void stopPropagation() { m_bStopped = true; }
    bool isStopped() const { return m_bStopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_pCurrentTarget; }

    // Used by the dispatcher while it delivers the event.
    void setCurrentTarget(Node* node) { m_pCurrentTarget = node; }
    void resetPropagation() { m_bStopped = false; }

private:
    Type m_type;
    bool m_bStopped = false;
    Node* m_pCurrentTarget = nullptr;
};
