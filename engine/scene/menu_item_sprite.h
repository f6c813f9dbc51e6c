#pragma once

#include "engine/scene/menu_item.h"

// A menu item drawn with images (any nodes, normally sprites): the normal one, the selected
// one while held or focused, the disabled one while disabled. Missing images fall back to
// the normal one; an item without a selected image is drawn a little larger while focused,
// so a keyboard or gamepad player sees where the focus is. The item's content size is the
// normal image's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  Callback callback = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Replacing an image removes the old one from the item (it is released, not cleaned up).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_pNormal; }
    Node* getSelectedImage() const { return m_pSelected; }
    Node* getDisabledImage() const { return m_pDisabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setFocused(bool focused) override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* m_pNormal = nullptr;
    Node* m_pSelected = nullptr;
    Node* m_pDisabled = nullptr;
    // Without a selected image a held item darkens its normal one; its own colour comes back.
    bool m_bPressedTint = false;
    Color3B m_normalColor;
    // The scale the item had before the focus mark enlarged it.
    bool m_bFocusMarked = false;
    float m_fUnmarkedScaleX = 1.0f;
    float m_fUnmarkedScaleY = 1.0f;
};
