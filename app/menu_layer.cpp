/*
 * Turns touches on tagged sprites into MenuCallback calls and the back key into OnBack. A sign-in
 * request is kept as a flag and handled in the next update.
 */
#include "app/menu_layer.h"

#include "app/app_config.h"
#include "app/game_manager.h"
#include "app/platform_calls.h"
#include "engine/core/touch.h"
#include "engine/scene/sprite.h"

MenuLayer* MenuLayer::create() {
    MenuLayer* object = new MenuLayer();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool MenuLayer::init() {
    if (!CommonLayer::init()) {
        return false;
    }
    m_bSocialGamingAuthenticatePlayer = false;
    return true;
}

void MenuLayer::update(float dt) {
    CommonLayer::update(dt);
    if (m_bSocialGamingAuthenticatePlayer && AppConfig::Instance()->getEnableSocialGaming() &&
        PlatformCalls::Get().SocialGamingIsAvailable()) {
        PlatformCalls::Get().SocialGamingAuthenticatePlayer();
    }
    // Cleared whether or not the call was made, so a request is tried once and is dropped, not
    // kept, when social gaming is disabled or unavailable.
    m_bSocialGamingAuthenticatePlayer = false;
}

void MenuLayer::OnShow() {
    CommonLayer::OnShow();
}

bool MenuLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || touch == nullptr) {
        return false;
    }
    GameManager* manager = GameManager::Instance();
    for (Node* child : getChildren()) {
        // Sprites without a tag are decoration and take no touches.
        if (dynamic_cast<Sprite*>(child) == nullptr || !child->isVisible() ||
            child->getTag() == Node::INVALID_TAG) {
            continue;
        }
        if (manager->IsPointInSprite(touch->getLocation(), child, ScaleFactorDefault, true)) {
            // The first hit in child order wins. Returning right after the callback also keeps the
            // loop from going on over a child list the callback may have changed.
            MenuCallback(child);
            return true;
        }
    }
    return false;
}

void MenuLayer::onKeyPressed(EventKeyboard::KeyCode key, Event*) {
    if (key == EventKeyboard::KeyCode::KEY_ESCAPE || key == EventKeyboard::KeyCode::KEY_BACK) {
        OnBack();
    }
}

void MenuLayer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}
