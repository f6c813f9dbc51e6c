#include "engine/scene/menu_item.h"

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() {
    return initWithCallback(nullptr);
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (m_bEnabled && m_callback) {
        // The callback may drop the last other reference to the item (rebuilding a menu).
        retain();
        m_callback(this);
        release();
    }
}

void MenuItem::selected() {
    m_bSelected = true;
}
void MenuItem::unselected() {
    m_bSelected = false;
}
void MenuItem::setEnabled(bool enabled) {
    m_bEnabled = enabled;
}
void MenuItem::setFocused(bool focused) {
    m_bFocused = focused;
}
