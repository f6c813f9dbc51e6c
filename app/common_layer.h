#pragma once

#include "app/gamepad_input_identifier.h"
#include "engine/core/event_keyboard.h"
#include "engine/scene/node.h"

#include <string>

class Event;
class EventListener;
class EventMouse;
class Sprite;
class Touch;

// A full-screen layer laid out in design units and scaled to the screen. Its scene shows it
// (OnShow) and hides it (OnHide); a shown subclass registers its input listeners and frame
// update. Events from the game manager arrive through the On… hooks, which do nothing here.
class CommonLayer : public Node {
public:
    static CommonLayer* create();
    bool init() override;
    void update(float dt) override;

    virtual void OnShow();
    virtual void OnHide();
    // The view has a new frame size: the layer takes the new design size and scale;
    // subclasses then place their nodes again, exactly as a fresh start at that size would.
    virtual void OnScreenResolutionChanged(float width, float height);
    virtual void OnCloseTamsikAd();
    virtual void OnAdExpanded() {}
    virtual void OnAdCollapsed() {}
    virtual void OnInterstitialAdLoaded() {}
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded() {}
    virtual void OnVideoAdLoadFailed() {}
    virtual void OnVideoAdDidHide() {}
    virtual void OnVideoAdVideoCompleted(bool) {}
    virtual void OnEveryplayThumbnailReady(const char*) {}
    virtual void OnEveryplayFaceCamRecordingPermissionGranted() {}
    virtual void OnEveryplayFaceCamRecordingPermissionDenied() {}
    virtual void OnApplicationEnterBackground() {}
    virtual void OnCurrentLanguageChanged() {}
    virtual void OnLanguageChanged(int, int) {}
    virtual void MenuCallback(Ref*) {}
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier) {}
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier) {}
    virtual void OnGamepadJoystick(EGamepadInputIdentifier, const Vec2&) {}

    // Input handlers, bound by the register… functions. Locations are in pixels, y up.
    virtual bool onTouchBegan(Touch*, Event*) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}
    virtual void onMouseMove(EventMouse* event);
    virtual void onMouseUp(EventMouse*) {}
    virtual void onMouseDown(EventMouse*) {}
    virtual void onMouseScroll(EventMouse*) {}
    virtual void onKeyPressed(EventKeyboard::KeyCode, Event*) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode, Event*) {}

    virtual void ShowTamsikAd(int z);

    void registerTouchEventListener();
    void registerMouseEventListener();
    void registerKeyboardEventListener();
    void unregisterTouchEventListener();
    void unregisterMouseEventListener();
    void unregisterKeyboardEventListener();
    void unregisterAllEventListeners();

    bool CreateCrosshairSprite(const char* file, Node* parent, int z);
    bool CreateCrosshairSpriteWithFrameName(const char* frameName, Node* parent, int z);
    static float GetSpriteHalfWidth(Node* sprite);
    static float GetSpriteHalfHeight(Node* sprite);
    float GetHUDDeltaY() const;

    const char* GetFontNameForLanguage(int language) const;
    const char* GetFontNameForCurrentLanguage() const;
    const char* GetFontNameForLanguageNoOutline(int language) const;
    const char* GetFontNameForCurrentLanguageNoOutline() const;
    const char* GetLocalizedString(const char* key, const char* fallback) const;
    const char* GetLocalizedString(const char* key, const char* fallback, int language) const;
    // A localized printf pattern: the translation only when it has exactly the conversions of
    // the English `fallback`, in the same order; a translation that would read other
    // arguments than the caller passes falls back to English.
    const char* GetLocalizedFormat(const char* key, const char* fallback) const;
    // `name` + the current language's tag + `suffix` ("btn_play" ".psd" in German:
    // "btn_play_de.psd"); with `checkExists`, the untagged name when the tagged frame is not
    // in the sprite-frame cache.
    std::string GetLocalizedSpriteName(const char* name, const char* suffix,
                                       bool checkExists) const;

    bool IsTamsikAdShown() const { return m_bTamsikAdShown; }
    bool IsTamsikAdClosed() const { return m_bTamsikAdClosed; }
    bool IsDrawScissorEnabled() const { return m_bDrawScissor; }
    void SetDrawScissorEnabled(bool enabled) { m_bDrawScissor = enabled; }
    float GetDeltaTime() const { return m_fDeltaTime; }
    float GetTime() const { return m_fTime; }
    bool HasTouchListener() const { return m_pTouchListener != nullptr; }
    bool HasMouseListener() const { return m_pMouseListener != nullptr; }
    bool HasKeyboardListener() const { return m_pKeyboardListener != nullptr; }

protected:
    CommonLayer() = default;
    // The design-screen size, anchor (0, 0) and the size scale factor.
    void ApplyDesignMetrics();

    bool m_bTamsikAdShown = false;
    bool m_bTamsikAdClosed = false;
    bool m_bDrawScissor = false;
    float m_fDeltaTime = 0.0f;
    float m_fTime = 0.0f;
    Vec2 m_vCursorPosition;
    Touch* m_pTrackedTouch = nullptr;
    Sprite* m_pCrosshairSprite = nullptr;
    bool m_bCrosshairBlink = false;
    float m_fCrosshairBlinkDirection = -1.0f;
    float m_fCrosshairBlinkSpeed = 1.0f;
    float m_fCrosshairMinOpacity = 0.8f;
    float m_fCrosshairMaxOpacity = 1.0f;
    EventListener* m_pTouchListener = nullptr;
    EventListener* m_pMouseListener = nullptr;
    EventListener* m_pKeyboardListener = nullptr;
};
