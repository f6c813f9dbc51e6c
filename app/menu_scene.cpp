/*
 * Shows one menu layer at a time and sends input to that layer alone. The menu id doubles as the
 * child's tag, and m_iShownMenu holds the current id, with -1 for none. Showing, hiding and event
 * forwarding all find the layer through GetShownMenuLayer.
 */
#include "app/menu_scene.h"

#include "app/menu_layer.h"
#include "engine/core/director.h"
#include "engine/core/view.h"

#include <vector>

MenuScene* MenuScene::create() {
    MenuScene* object = new MenuScene();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool MenuScene::init() {
    if (!CommonScene::init()) {
        return false;
    }
    m_iShownMenu = -1;
    return true;
}

void MenuScene::AddMenuLayer(MenuLayer* layer, int menuId) {
    if (layer == nullptr) {
        return;
    }
    layer->setVisible(false);
    layer->setTag(menuId);
    addChild(layer);
}

MenuLayer* MenuScene::GetMenuLayer(int menuId) const {
    return dynamic_cast<MenuLayer*>(getChildByTag(menuId));
}

// Null also when an id is set but no menu layer carries it, so callers test the pointer, not the
// id.
MenuLayer* MenuScene::GetShownMenuLayer() const {
    return m_iShownMenu != -1 ? GetMenuLayer(m_iShownMenu) : nullptr;
}

// The old layer must be hidden before the id changes, since the lookup depends on it. With menu 2
// shown, ShowMenu(5) calls OnHide on layer 2, stores 5, then calls OnShow on layer 5. Passing the
// id already shown hides that layer and shows it again.
void MenuScene::ShowMenu(int menuId) {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnHide();
    }
    m_iShownMenu = menuId;
    if (MenuLayer* next = GetShownMenuLayer()) {
        next->OnShow();
    }
}

void MenuScene::OnSceneRun(int menuId) {
    ShowMenu(menuId == -1 ? m_iDefaultLayerId : menuId);
    CommonScene::OnSceneRun();
}

void MenuScene::OnHide() {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnHide();
    }
    // Reset so that a later ShowMenu does not hide the same layer a second time.
    m_iShownMenu = -1;
    CommonScene::OnHide();
}

void MenuScene::OnGamepadButtonDown(EGamepadInputIdentifier id) {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnGamepadButtonDown(id);
    }
}

void MenuScene::OnGamepadButtonUp(EGamepadInputIdentifier id) {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnGamepadButtonUp(id);
    }
}

void MenuScene::OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point) {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnGamepadJoystick(id, point);
    }
}

void MenuScene::OnCloseTamsikAd() {
    if (MenuLayer* shown = GetShownMenuLayer()) {
        shown->OnCloseTamsikAd();
    }
}

void MenuScene::OnFullscreenStateChanged(bool) {
    View* view = Director::getInstance()->getView();
    const Size frame = view != nullptr ? view->getFrameSize() : Size();
    // Hidden menus are told as well, not just the shown one, so each has heard of the new size
    // before it is next shown.
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (MenuLayer* layer = dynamic_cast<MenuLayer*>(child)) {
            layer->OnScreenResolutionChanged(frame.width, frame.height);
        }
    }
    if (m_pBackgroundLayer != nullptr) {
        m_pBackgroundLayer->OnScreenResolutionChanged(frame.width, frame.height);
    }
}
