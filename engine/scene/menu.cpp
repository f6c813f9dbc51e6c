#include "engine/scene/menu.h"

#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/touch.h"
#include "engine/scene/menu_item.h"

#include <cmath>
#include <limits>

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    setPosition(Vec2::ZERO);
    int z = 0;
    for (MenuItem* item : items)
        if (item)
            addChild(item, z++);
    m_pListener = EventListenerTouchOneByOne::create();
    m_pListener->retain();
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    m_pListener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    m_pListener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    m_pListener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    return true;
}

Menu::~Menu() {
    if (m_pListener) {
        getEventDispatcher()->removeEventListener(m_pListener);
        m_pListener->release();
    }
}

void Menu::onEnter() {
    Layer::onEnter();
    if (m_pListener && !m_pListener->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener, this);
}

void Menu::onExit() {
    if (m_pSelectedItem) {
        m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
    }
    m_pTrackedTouch = nullptr;
    if (m_pListener)
        getEventDispatcher()->removeEventListener(m_pListener);
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == m_pSelectedItem)
        m_pSelectedItem = nullptr;
    if (child == m_pFocused)
        m_pFocused = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    if (!enabled && m_pSelectedItem) {
        m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
    }
}

void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

// --- touches --------------------------------------------------------------------------------

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

bool Menu::isUsable(const MenuItem* item) const {
    return item && item->getParent() == this && item->isVisible() && item->isEnabled();
}

MenuItem* Menu::itemForTouch(const Vec2& location) const {
    // Topmost item first (reverse draw order).
    const std::vector<Node*>& children = getChildren();
    for (size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children[i]);
        if (isUsable(item) && item->getWorldBoundingBox().containsPoint(location))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_pTrackedTouch || !m_bEnabled || !isShownOnScreen())
        return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item)
        return false;
    m_pTrackedTouch = touch;
    m_pSelectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != m_pTrackedTouch)
        return;
    MenuItem* item = m_bEnabled ? itemForTouch(touch->getLocation()) : nullptr;
    if (item == m_pSelectedItem)
        return;
    if (m_pSelectedItem)
        m_pSelectedItem->unselected();
    m_pSelectedItem = item;
    if (item)
        item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != m_pTrackedTouch)
        return;
    m_pTrackedTouch = nullptr;
    MenuItem* item = m_pSelectedItem;
    m_pSelectedItem = nullptr;
    if (!item)
        return;
    item->unselected();
    // Fire only when the finger is still on the item it is holding.
    if (m_bEnabled && isUsable(item) &&
        item->getWorldBoundingBox().containsPoint(touch->getLocation()))
        item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch != m_pTrackedTouch)
        return;
    m_pTrackedTouch = nullptr;
    if (m_pSelectedItem)
        m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
}

// --- focus ----------------------------------------------------------------------------------

void Menu::setFocusEnabled(bool enabled) {
    m_bFocusEnabled = enabled;
    if (!enabled)
        setFocusedItem(nullptr);
}

bool Menu::setFocusedItem(MenuItem* item) {
    if (item && (!m_bFocusEnabled || !isUsable(item)))
        return false;
    if (m_pFocused == item)
        return true;
    if (m_pFocused)
        m_pFocused->setFocused(false);
    m_pFocused = item;
    if (item)
        item->setFocused(true);
    return true;
}

bool Menu::moveFocus(int dx, int dy) {
    if (!m_bFocusEnabled || !m_bEnabled)
        return false;
    const std::vector<Node*>& children = getChildren();
    if (!isUsable(m_pFocused)) {
        // No focus yet (or it went away): the first usable item.
        for (Node* child : children) {
            auto* item = dynamic_cast<MenuItem*>(child);
            if (isUsable(item))
                return setFocusedItem(item);
        }
        return false;
    }
    if (dx == 0 && dy == 0)
        return false;
    const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    const Vec2 direction(static_cast<float>(dx) / length, static_cast<float>(dy) / length);
    const Rect from = m_pFocused->getWorldBoundingBox();
    const Vec2 origin(from.getMidX(), from.getMidY());
    MenuItem* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* child : children) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item == m_pFocused || !isUsable(item))
            continue;
        const Rect r = item->getWorldBoundingBox();
        const Vec2 offset = Vec2(r.getMidX(), r.getMidY()) - origin;
        const float along = offset.dot(direction);
        if (along <= 0.5f)
            continue; // not in that direction
        const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
        // Straight ahead beats closer but far off to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = item;
        }
    }
    return best ? setFocusedItem(best) : false;
}

bool Menu::activateFocused() {
    if (!m_bEnabled || !isUsable(m_pFocused))
        return false;
    m_pFocused->activate();
    return true;
}
