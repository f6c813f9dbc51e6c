/*
 * Implements what the full-screen layers share: fitting to the design screen, input listeners, a
 * crosshair, and lookups of localized text, fonts and sprite names. The touch and mouse handlers
 * only store a cursor position in pixels; the next update converts it to design units and moves
 * the crosshair there. Registered listeners are remembered so that hiding the layer can remove
 * them, while showing it only resets per-showing state. Size and scale come from the game manager,
 * so its metrics have to be ready before a layer is created.
 */
#include "app/common_layer.h"

#include "app/app_config.h"
#include "app/game_manager.h"
#include "app/platform_calls.h"
#include "common/units.h"
#include "data/localization_manager.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener_keyboard.h"
#include "engine/core/event_listener_mouse.h"
#include "engine/core/event_listener_touch_one_by_one.h"
#include "engine/core/event_mouse.h"
#include "engine/core/touch.h"
#include "engine/core/view.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>

CommonLayer* CommonLayer::create() {
    CommonLayer* object = new CommonLayer();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool CommonLayer::init() {
    if (!Node::init()) {
        return false;
    }
    ApplyDesignMetrics();
    return true;
}

// Sets absolute values read from the manager, so it can run again after every resize without the
// scale building up.
void CommonLayer::ApplyDesignMetrics() {
    GameManager* manager = GameManager::Instance();
    setContentSize(Size(manager->GetDesignScreenWidth(), manager->GetDesignScreenHeight()));
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setScale(manager->GetSizeScaleFactor());
}

// Resets what belongs to one showing. Dropping the tracked touch keeps a finger from an earlier
// showing from steering the cursor.
void CommonLayer::OnShow() {
    setVisible(true);
    m_bTamsikAdShown = false;
    m_bTamsikAdClosed = false;
    m_pTrackedTouch = nullptr;
}

// Hiding also stops input and frame updates, so an override has to call this or the hidden layer
// keeps reacting.
void CommonLayer::OnHide() {
    setVisible(false);
    unregisterAllEventListeners();
    unscheduleUpdate();
}

void CommonLayer::update(float dt) {
    // The clamp comes before both stores, so after a long stall m_fTime advances by at most
    // kMaxFrameTime and the blink makes no large jump.
    dt = std::min(dt, kMaxFrameTime);
    m_fDeltaTime = dt;
    m_fTime += dt;

    if (m_pCrosshairSprite == nullptr) {
        return;
    }
    // The cursor is in pixels but the sprite sits in scaled design space. With a scale of 2, a
    // cursor x of 300.7 is cut to 300 and becomes 150. A scale that is not positive leaves the
    // sprite where it was, which avoids a division by zero.
    const float k = GameManager::Instance()->GetSizeScaleFactor();
    if (k > 0.0f) {
        m_pCrosshairSprite->setPosition(std::trunc(m_vCursorPosition.x) / k,
                                        std::trunc(m_vCursorPosition.y) / k);
    }
    if (m_bCrosshairBlink) {
        // The sprite's own opacity holds the blink state, as a byte from 0 to 255. At speed 1,
        // falling from 255 over 1/60 s gives about 0.983, which is stored as 250. Reaching a limit
        // clamps the value and turns the direction, so the opacity swings between the minimum and
        // the maximum.
        float o = m_pCrosshairSprite->getOpacity() / 255.0f +
                  m_fCrosshairBlinkDirection * m_fCrosshairBlinkSpeed * dt;
        if (o >= m_fCrosshairMaxOpacity) {
            m_fCrosshairBlinkDirection = -1.0f;
            o = m_fCrosshairMaxOpacity;
        } else if (o <= m_fCrosshairMinOpacity) {
            m_fCrosshairBlinkDirection = 1.0f;
            o = m_fCrosshairMinOpacity;
        }
        m_pCrosshairSprite->setOpacity(static_cast<uint8_t>(o * 255.0f));
    }
}

void CommonLayer::OnScreenResolutionChanged(float, float) {
    // The frame size is the view's; the arguments only say that it changed.
    ApplyDesignMetrics();
}

void CommonLayer::ShowTamsikAd(int z) {
    // The flag is set before the manager is called, so if the ad closes during that call, the
    // state left by OnCloseTamsikAd stands.
    m_bTamsikAdShown = true;
    GameManager::Instance()->ShowTamsikAd(z);
}

void CommonLayer::OnCloseTamsikAd() {
    m_bTamsikAdShown = false;
    // Stays set until the next OnShow, so a subclass can still see in a later frame that the ad
    // was closed.
    m_bTamsikAdClosed = true;
}

// Asks for the next interstitial as soon as one closes. An override that does not call this drops
// the layer's request.
void CommonLayer::OnInterstitialAdClosed() {
    PlatformCalls::Get().AdManagerLoadInterstitialAd();
}

void CommonLayer::onTouchMoved(Touch* touch, Event*) {
    // Only the tracked touch moves the cursor, so a second finger cannot pull the crosshair away.
    // The pointer is null after OnShow; until a subclass sets it, moves are ignored.
    if (m_pCrosshairSprite != nullptr && touch == m_pTrackedTouch) {
        m_vCursorPosition = touch->getLocation();
    }
}

void CommonLayer::onMouseMove(EventMouse* event) {
    View* view = Director::getInstance()->getView();
    if (view == nullptr || event == nullptr) {
        return;
    }
    const Vec2 window = event->getLocationInView();
    const Rect& port = view->getViewPortRect();
    // An empty viewport cannot contain a point, so it turns the bounds check off instead of
    // rejecting every move. Otherwise a pointer outside the viewport leaves the cursor at its last
    // position.
    const bool emptyPort = port.size.width <= 0.0f || port.size.height <= 0.0f;
    if (!emptyPort && !port.containsPoint(window)) {
        return;
    }
    // A zero scale counts as 1 to keep the divisions below finite.
    const float sx = view->getScaleX() != 0.0f ? view->getScaleX() : 1.0f;
    const float sy = view->getScaleY() != 0.0f ? view->getScaleY() : 1.0f;
    const float x = (window.x - port.origin.x) / sx;
    const float y = (window.y - port.origin.y) / sy;
    // Flips y so that mouse positions point up as touch positions do. With a viewport origin of
    // (100, 0), scale 1 and a frame height of 600, a pointer at (150, 40) becomes (50, 560).
    m_vCursorPosition = Vec2(x, view->getFrameSize().height - y);
}

// --- listeners ------------------------------------------------------------------------------

void CommonLayer::registerTouchEventListener() {
    // Removing the old listener first keeps at most one per kind; a second registration would
    // otherwise lose the only pointer to the first, which could then no longer be removed.
    unregisterTouchEventListener();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks capture the layer itself, so the listener must not fire after the layer is
    // destroyed. They call virtual handlers, so a subclass only has to override those.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    m_pTouchListener = listener;
}

void CommonLayer::registerMouseEventListener() {
    unregisterMouseEventListener();
    EventListenerMouse* listener = EventListenerMouse::create();
    listener->onMouseDown = [this](EventMouse* e) { onMouseDown(e); };
    listener->onMouseUp = [this](EventMouse* e) { onMouseUp(e); };
    listener->onMouseMove = [this](EventMouse* e) { onMouseMove(e); };
    listener->onMouseScroll = [this](EventMouse* e) { onMouseScroll(e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    m_pMouseListener = listener;
}

void CommonLayer::registerKeyboardEventListener() {
    unregisterKeyboardEventListener();
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
    listener->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    m_pKeyboardListener = listener;
}

namespace {

// Takes the pointer by reference so that it can clear the layer's field. A repeated call then does
// nothing, and the Has…Listener queries report false.
void Unregister(EventListener*& listener) {
    if (listener != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

} // namespace

void CommonLayer::unregisterTouchEventListener() {
    Unregister(m_pTouchListener);
}
void CommonLayer::unregisterMouseEventListener() {
    Unregister(m_pMouseListener);
}
void CommonLayer::unregisterKeyboardEventListener() {
    Unregister(m_pKeyboardListener);
}

void CommonLayer::unregisterAllEventListeners() {
    unregisterTouchEventListener();
    unregisterMouseEventListener();
    unregisterKeyboardEventListener();
}

// --- helpers --------------------------------------------------------------------------------

bool CommonLayer::CreateCrosshairSprite(const char* file, Node* parent, int z) {
    Sprite* sprite = Sprite::create(file);
    // On failure the layer keeps whatever crosshair it had. On success the parent holds the sprite
    // and the layer only a plain pointer, so the sprite must stay alive for as long as update
    // runs.
    if (sprite == nullptr || parent == nullptr) {
        return false;
    }
    parent->addChild(sprite, z);
    m_pCrosshairSprite = sprite;
    return true;
}

bool CommonLayer::CreateCrosshairSpriteWithFrameName(const char* frameName, Node* parent, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (sprite == nullptr || parent == nullptr) {
        return false;
    }
    parent->addChild(sprite, z);
    m_pCrosshairSprite = sprite;
    return true;
}

float CommonLayer::GetSpriteHalfWidth(Node* sprite) {
    return sprite != nullptr ? sprite->getContentSize().width * 0.5f : 0.0f;
}

float CommonLayer::GetSpriteHalfHeight(Node* sprite) {
    return sprite != nullptr ? sprite->getContentSize().height * 0.5f : 0.0f;
}

// Gives the banner's height in layer units, or 0 when banner ads are off, the banner has no height
// or the scale is not positive. A banner of 100 with a size scale of 2 and a device unit factor of
// 1 gives 50.
float CommonLayer::GetHUDDeltaY() const {
    if (!AppConfig::Instance()->getEnableBannerAds()) {
        return 0.0f;
    }
    const float height = PlatformCalls::Get().AdBannerHeightOnScreen();
    GameManager* manager = GameManager::Instance();
    const float k = manager->GetSizeScaleFactor();
    if (height <= 0.0f || k <= 0.0f) {
        return 0.0f;
    }
    return height / k * manager->GetDeviceUnitScaleFactor();
}

const char* CommonLayer::GetFontNameForLanguage(int language) const {
    return GameManagerBase::GetFontNameForLanguage(language);
}

const char* CommonLayer::GetFontNameForCurrentLanguage() const {
    return GameManager::Instance()->GetFontNameForCurrentLanguage();
}

const char* CommonLayer::GetFontNameForLanguageNoOutline(int language) const {
    return GameManagerBase::GetFontNameForLanguageNoOutline(language);
}

const char* CommonLayer::GetFontNameForCurrentLanguageNoOutline() const {
    return GameManager::Instance()->GetFontNameForCurrentLanguageNoOutline();
}

const char* CommonLayer::GetLocalizedString(const char* key, const char* fallback) const {
    return LocalizationManager::Instance()->LocalizedString(key, fallback);
}

namespace {
// The conversion letters of a printf pattern in order ("%i of %i%%" -> "ii%"), or false when
// it holds anything but a plain %i, %d or %%.
bool Conversions(const char* pattern, std::string& out) {
    out.clear();
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%')
            continue;
        // A lone % at the end puts p on the terminator, which is not an accepted letter, so the
        // function returns before the loop can step past the end.
        ++p;
        if (*p != 'i' && *p != 'd' && *p != '%')
            return false;
        // Both %d and %i print an int, so they are recorded alike and a translation may use
        // either.
        out += *p == 'd' ? 'i' : *p;
    }
    return true;
}
} // namespace

const char* CommonLayer::GetLocalizedFormat(const char* key, const char* fallback) const {
    const char* text = GetLocalizedString(key, fallback);
    // Compares pointers, not text: getting the caller's own fallback back means there is nothing
    // to check.
    if (text == fallback)
        return fallback;
    std::string expected, found;
    // For a fallback "%i of %i" the expected letters are "ii"; a translation with one %i yields
    // "i" and one with %s is refused, so both give the fallback. A fallback that itself holds
    // something like %s or %.1f is never translated here.
    if (!Conversions(fallback, expected) || !Conversions(text, found) || expected != found)
        return fallback;
    return text;
}

const char* CommonLayer::GetLocalizedString(const char* key, const char* fallback,
                                            int language) const {
    return LocalizationManager::Instance()->LocalizedString(key, language, fallback);
}

std::string CommonLayer::GetLocalizedSpriteName(const char* name, const char* suffix,
                                                bool checkExists) const {
    const std::string base = name ? name : "";
    const std::string tail = suffix ? suffix : "";
    const char* tag = "";
    switch (LocalizationManager::Instance()->GetCurrentLanguage()) {
    case ELanguage_German:
        tag = "_de";
        break;
    case ELanguage_French:
        tag = "_fr";
        break;
    case ELanguage_Italian:
        tag = "_it";
        break;
    case ELanguage_Spanish:
        tag = "_es";
        break;
    case ELanguage_Chinese:
        tag = "_cn";
        break;
    case ELanguage_Japanese:
        tag = "_jp";
        break;
    case ELanguage_Korean:
        tag = "_kr";
        break;
    case ELanguage_Russian:
        tag = "_ru";
        break;
    case ELanguage_Hungarian:
        tag = "_hu";
        break;
    default:
        // Languages without a tag use the plain name, and checkExists plays no part for them.
        return base + tail;
    }
    std::string tagged = base + tag + tail;
    // The frames must already be in the cache when this runs, or an existing localized frame
    // counts as absent. The plain name is returned without being checked itself.
    if (checkExists && !SpriteFrameCache::getInstance()->getSpriteFrameByName(tagged))
        return base + tail;
    return tagged;
}
