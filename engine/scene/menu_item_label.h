#pragma once

#include "engine/scene/menu_item.h"

// A menu item shown as a label (any node, normally a Label). The label grows a little while
// held or focused and is greyed while disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    bool initWithLabel(Node* label, Callback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return m_pLabel; }
    void setDisabledColor(const Color3B& color) { m_disabledColor = color; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setFocused(bool focused) override;

protected:
    MenuItemLabel() = default;
    void updateLook();

    Node* m_pLabel = nullptr;
    Color3B m_normalColor;
    Color3B m_disabledColor{126, 126, 126};
};
