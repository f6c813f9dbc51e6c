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
    if (m_bPressedTint && m_pNormal && image != m_pNormal) {
        m_pNormal->setColor(m_normalColor);
        m_bPressedTint = false;
    }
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

    // The pressed look of an item drawn with one picture: the picture, darker.
    static constexpr Color3B kPressedTint{170, 170, 170};
    const bool pressed = m_bEnabled && m_bSelected && !m_pSelected && m_pNormal;
    if (pressed && !m_bPressedTint) {
        m_normalColor = m_pNormal->getColor();
        m_pNormal->setColor(Color3B(m_normalColor.r * kPressedTint.r / 255,
                                    m_normalColor.g * kPressedTint.g / 255,
                                    m_normalColor.b * kPressedTint.b / 255));
        m_bPressedTint = true;
    } else if (!pressed && m_bPressedTint) {
        if (m_pNormal)
            m_pNormal->setColor(m_normalColor);
        m_bPressedTint = false;
    }

    static constexpr float kFocusScale = 1.1f;
    const bool marked = m_bEnabled && m_bFocused && !m_pSelected;
    if (marked && !m_bFocusMarked) {
        m_fUnmarkedScaleX = getScaleX();
        m_fUnmarkedScaleY = getScaleY();
        setScaleX(m_fUnmarkedScaleX * kFocusScale);
        setScaleY(m_fUnmarkedScaleY * kFocusScale);
        m_bFocusMarked = true;
    } else if (!marked && m_bFocusMarked) {
        setScaleX(m_fUnmarkedScaleX);
        setScaleY(m_fUnmarkedScaleY);
        m_bFocusMarked = false;
    }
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
