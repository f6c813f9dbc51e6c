#pragma once

#include "engine/scene/menu_item_sprite.h"

class Label;

// The menu item of every menu: a sprite button with an optional word or number label on top.
// Positions are whole design units, so the button art never lands between pixels.
class MyMenuItem : public MenuItemSprite {
public:
    static MyMenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MyMenuItem* create(Node* normal, Node* selected, Callback callback);
    static MyMenuItem* create(Node* normal, Node* selected, Node* disabled);

    void setPosition(const Vec2& position) override;
    using Node::setPosition;

    // Replaces any label with one showing `text` in `fontFile`, centred on the item.
    Label* CreateLabelBMFont(const char* text, const char* fontFile);
    // Creates the label first when there is none (in `fontFile`, "font.fnt" when null).
    void SetLabelText(const char* text, const char* fontFile = nullptr);
    // Creates the label first when there is none ("empty" in "font.fnt").
    void SetLabelScale(float scale);
    void SetLabelVisible(bool visible);
    void SetLabelAnchorPoint(const Vec2& anchor);
    Label* GetLabel() const { return m_pLabel; }

protected:
    MyMenuItem() = default;

    Label* m_pLabel = nullptr;
};
