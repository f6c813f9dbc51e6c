#pragma once

#include "engine/scene/layer.h"

#include <vector>

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

// A full-screen node holding MenuItems. It claims a touch that begins on a visible, enabled
// item (world-space bounds), shows the item selected while the touch is on it, and fires the
// item's callback when the touch ends over it. One touch at a time. It can also hold a
// keyboard/gamepad focus. Placed at the origin by default.
class Menu : public Layer {
public:
    static Menu* create();
    template <typename... Items> static Menu* create(Items*... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch and moves no focus.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }

    // Lays the items out in a column or a row centred on the menu's origin.
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);

    // --- focus ------------------------------------------------------------------------------
    // While off, no item is focused.
    void setFocusEnabled(bool enabled);
    bool isFocusEnabled() const { return m_bFocusEnabled; }
    // Moves the focus to the nearest visible, enabled item in direction (dx, dy) by screen
    // position (y up); with no focus yet, focuses the first such item. False when nothing
    // lies that way (the focus stays).
    bool moveFocus(int dx, int dy);
    // Focuses `item` if it is a visible, enabled item of this menu (null clears).
    bool setFocusedItem(MenuItem* item);
    MenuItem* getFocusedItem() const { return m_pFocused; }
    // Fires the focused item; false when there is none or it cannot be used.
    bool activateFocused();

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    // Touch handlers (public so that a layer can forward touches by hand).
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

protected:
    Menu() = default;
    ~Menu() override;
    MenuItem* itemForTouch(const Vec2& location) const;
    bool isUsable(const MenuItem* item) const;
    bool isShownOnScreen() const;

    EventListenerTouchOneByOne* m_pListener = nullptr;
    MenuItem* m_pSelectedItem = nullptr;
    MenuItem* m_pFocused = nullptr;
    const Touch* m_pTrackedTouch = nullptr;
    bool m_bEnabled = true;
    bool m_bFocusEnabled = false;
};
