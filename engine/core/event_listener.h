#pragma once

#include "engine/base/ref.h"

#include <cstdint>

class Node;

// Base of the input listeners. A listener is registered with the EventDispatcher either
// bound to a node (asked in the node's draw order, topmost first, only while the node is in
// the running scene) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Mouse, Keyboard, Controller };

    Type getType() const { return m_type; }
    // A disabled listener is skipped but stays registered.
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    bool isRegistered() const { return m_bRegistered; }
    bool isPaused() const { return m_bPaused; }
    Node* getSceneGraphNode() const { return m_pNode; }
    int getFixedPriority() const { return m_iFixedPriority; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    Node* m_pNode = nullptr;
    int m_iFixedPriority = 0;
    uint64_t m_uOrder = 0;
    bool m_bEnabled = true;
    bool m_bPaused = false;
    bool m_bRegistered = false;
};
