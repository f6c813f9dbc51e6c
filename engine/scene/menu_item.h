#pragma once

#include "engine/scene/node.h"

#include <functional>

// A pressable entry of a Menu. The callback gets the item itself.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    // Fires the callback when the item is enabled.
    virtual void activate();
    // Held down (selected) or let go (unselected).
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_bSelected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    // Keyboard or gamepad focus; the item marks itself visibly while focused.
    virtual void setFocused(bool focused);
    bool isFocused() const { return m_bFocused; }
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem() = default;

    Callback m_callback;
    bool m_bSelected = false;
    bool m_bEnabled = true;
    bool m_bFocused = false;
};
