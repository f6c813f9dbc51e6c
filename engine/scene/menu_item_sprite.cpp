#include "engine/scene/menu_item_sprite.h"

namespace {
// Images sit below any label or decoration a subclass adds.
constexpr int kImageZ = -1;
} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot)
        return;
    if (image) {
        if (image->getParent())
            image->removeFromParentAndCleanup(false);
        addChild(image, z);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    if (slot)
        removeChild(slot, false);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_pNormal, image, kImageZ);
    if (m_pNormal)
        setContentSize(m_pNormal->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_pSelected, image, kImageZ);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_pDisabled, image, kImageZ);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_pNormal;
    if (!m_bEnabled) {
        if (m_pDisabled)
            shown = m_pDisabled;
    } else if ((m_bSelected || m_bFocused) && m_pSelected) {
        shown = m_pSelected;
    }
    for (Node* image : {m_pNormal, m_pSelected, m_pDisabled})
        if (image)
            image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setFocused(bool focused) {
    MenuItem::setFocused(focused);
    updateImagesVisibility();
}
