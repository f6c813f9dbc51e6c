/*
 * Builds a sprite button that can carry one bitmap-font label as its child. CreateLabelBMFont is
 * where m_pLabel gets set; the text and scale setters call it when there is no label yet, while
 * the visibility and anchor setters then do nothing.
 */
#include "ui/my_menu_item.h"

#include "engine/scene/label.h"

#include <cmath>

MyMenuItem* MyMenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MyMenuItem* item = new MyMenuItem();
    if (item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    // Not yet autoreleased at this point, so the item is deleted directly.
    delete item;
    return nullptr;
}

MyMenuItem* MyMenuItem::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MyMenuItem* MyMenuItem::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

void MyMenuItem::setPosition(const Vec2& position) {
    // Cuts towards zero: 10.7 becomes 10 and -10.7 becomes -10.
    MenuItemSprite::setPosition(Vec2(std::trunc(position.x), std::trunc(position.y)));
}

Label* MyMenuItem::CreateLabelBMFont(const char* text, const char* fontFile) {
    // The old label goes first, so if the new one can't be made the item is left without any.
    if (m_pLabel) {
        m_pLabel->removeFromParent();
        m_pLabel = nullptr;
    }
    Label* label = Label::createWithBMFont(fontFile ? fontFile : "font.fnt", text ? text : "",
                                           TextHAlignment::CENTER);
    if (!label)
        return nullptr;
    const Size size = getContentSize();
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label, 1);
    m_pLabel = label;
    return label;
}

void MyMenuItem::SetLabelText(const char* text, const char* fontFile) {
    // An existing label keeps its font; `fontFile` counts only when one is created.
    if (m_pLabel)
        m_pLabel->setString(text ? text : "");
    else
        CreateLabelBMFont(text, fontFile ? fontFile : "font.fnt");
}

void MyMenuItem::SetLabelScale(float scale) {
    if (!m_pLabel)
        CreateLabelBMFont("empty", "font.fnt");
    // Tested again because creating the label can fail.
    if (m_pLabel)
        m_pLabel->setScale(scale);
}

void MyMenuItem::SetLabelVisible(bool visible) {
    if (m_pLabel)
        m_pLabel->setVisible(visible);
}

void MyMenuItem::SetLabelAnchorPoint(const Vec2& anchor) {
    if (m_pLabel)
        m_pLabel->setAnchorPoint(anchor);
}
