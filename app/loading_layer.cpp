/*
 * Shows one picture and places it by alignment within the design screen. PlaceSprite does all the
 * placing: init, a changed alignment and a new screen resolution each lead to it, and it reads the
 * design size afresh every time.
 */
#include "app/loading_layer.h"

#include "app/game_manager.h"
#include "engine/scene/sprite.h"

LoadingLayer* LoadingLayer::create() {
    LoadingLayer* object = new LoadingLayer();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool LoadingLayer::init() {
    if (!CommonLayer::init()) {
        return false;
    }
    // A picture that fails to load does not fail init: the layer then exists without a sprite, and
    // the other methods check for that.
    m_pLoadingSprite = Sprite::create("loading.pvr");
    if (m_pLoadingSprite != nullptr) {
        addChild(m_pLoadingSprite);
    }
    m_eAlign = EAlign_Default;
    // Called directly because SetAlign would return early, the alignment being EAlign_Default
    // already.
    PlaceSprite();
    return true;
}

// Without a picture the new alignment is not stored either, so GetAlign keeps returning the old
// one.
void LoadingLayer::SetAlign(EAlign align) {
    if (align == m_eAlign || m_pLoadingSprite == nullptr) {
        return;
    }
    m_eAlign = align;
    PlaceSprite();
}

void LoadingLayer::OnScreenResolutionChanged(float width, float height) {
    CommonLayer::OnScreenResolutionChanged(width, height);
    PlaceSprite();
}

void LoadingLayer::PlaceSprite() {
    if (m_pLoadingSprite == nullptr) {
        return;
    }
    const EAlign align = m_eAlign;
    GameManager* manager = GameManager::Instance();
    // Whole units only: a width of 1025 gives a centre x of 512, not 512.5.
    const int w = static_cast<int>(manager->GetDesignScreenWidth());
    const int h = static_cast<int>(manager->GetDesignScreenHeight());
    Vec2 anchor(0.5f, 0.5f);
    Vec2 position(static_cast<float>(w / 2), static_cast<float>(h / 2));
    switch (align) {
    case EAlign_Left:
        anchor = Vec2(0.0f, 0.5f);
        position = Vec2(0.0f, static_cast<float>(h / 2));
        break;
    case EAlign_Right:
        anchor = Vec2(1.0f, 0.5f);
        position = Vec2(static_cast<float>(w), static_cast<float>(h / 2));
        break;
    case EAlign_Top:
        // Anchor and position go together: with y up, anchor y 1 at height h puts the picture's
        // top edge on the screen's top edge.
        anchor = Vec2(0.5f, 1.0f);
        position = Vec2(static_cast<float>(w / 2), static_cast<float>(h));
        break;
    case EAlign_Bottom:
        anchor = Vec2(0.5f, 0.0f);
        position = Vec2(static_cast<float>(w / 2), 0.0f);
        break;
    case EAlign_Default:
    case EAlign_Center:
    default:
        break;
    }
    m_pLoadingSprite->setAnchorPoint(anchor);
    m_pLoadingSprite->setPosition(position);
}
