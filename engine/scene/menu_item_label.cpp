#include "engine/scene/menu_item_label.h"

namespace {
constexpr float kPressedScale = 1.2f;
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == m_pLabel)
        return;
    if (m_pLabel)
        removeChild(m_pLabel, true);
    m_pLabel = label;
    if (label) {
        if (label->getParent())
            label->removeFromParentAndCleanup(false);
        addChild(label);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        m_normalColor = label->getColor();
        setContentSize(label->getContentSize());
    }
    updateLook();
}

void MenuItemLabel::updateLook() {
    if (m_pLabel)
        m_pLabel->setColor(m_bEnabled ? m_normalColor : m_disabledColor);
    // Grow about the centre: the item's anchor is its middle.
    setScale(m_bEnabled && (m_bSelected || m_bFocused) ? kPressedScale : 1.0f);
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateLook();
}

void MenuItemLabel::setFocused(bool focused) {
    MenuItem::setFocused(focused);
    updateLook();
}
