#pragma once

#include "app/gamepad_input_identifier.h"
#include "app/scale_factor.h"
#include "common/list.h"
#include "common/units.h"
#include "engine/base/types.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

class CollisionBox;
class CommonLayer;
class CommonScene;
class GameObject;
class GameScene;
class LoadingScene;
class MenuItem;
class MenuScene;
class Node;
class Sprite;
class SpriteFrame;
class TextMessage;
class TextMessageOwner;
class B2ContactListener;
class b2World;
class b2Contact;
struct b2Manifold;
struct b2ContactImpulse;
struct b2Vec2;

// Target platforms, as the engine numbers them.
enum ETargetPlatform {
    ETargetPlatform_Windows = 0,
    ETargetPlatform_Linux = 1,
    ETargetPlatform_Mac = 2,
    ETargetPlatform_Android = 3,
    ETargetPlatform_IPhone = 4,
    ETargetPlatform_IPad = 5,
};

// The reusable part of the application singleton: the three scenes and switching between them,
// audio under the player's options, device classification and design metrics, the events that
// travel on to the scenes, and small helpers. The game's subclass is GameManager.
class GameManagerBase {
public:
    // The application singleton (the game's GameManager), for code that needs only this part.
    static GameManagerBase* Instance();

    GameManagerBase();
    GameManagerBase(const GameManagerBase&) = delete;
    GameManagerBase& operator=(const GameManagerBase&) = delete;

    // --- start-up and scenes ----------------------------------------------------------------
    virtual void PreInit();
    virtual bool Init();
    virtual void SaveUserDefault(bool flush);
    virtual void RunSceneWithId(int id, int menuId);
    virtual void PlayMenuMusic() = 0;
    virtual void PlayGameMusic() = 0;
    virtual void ChangeLanguage(int language);
    virtual TextMessage* CreateTextMessage(const char* text, const Vec2& position, float duration,
                                           Node* parent, int z);
    virtual void FreeTextMessage(TextMessage* message);
    virtual void FreeAllTextMessages();
    virtual void ReleaseAllTextMessages();
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    virtual void OnLoadingSceneDone() {}
    virtual void OnSceneFirstRun(CommonScene* scene);
    virtual bool IsGamePaused() = 0;
    virtual void MoveToTrash(GameObject* object) = 0;
    virtual void AddCollisionBox(CollisionBox* box) = 0;

    // --- metrics ----------------------------------------------------------------------------
    virtual float GetDeviceUnitScaleFactor() { return m_fDeviceUnitScaleFactor; }
    virtual float GetUnitScaleFactor() = 0;
    virtual float GetSizeScaleFactor();
    virtual float GetDesignScreenWidth();
    virtual float GetDesignScreenHeight();
    virtual float GetUserInterfaceStart();
    virtual float GetUserInterfaceEnd();
    virtual float GetDesktopPortraitScreenDeltaPosition();

    // --- cross-promotion, ads, social gaming ------------------------------------------------
    virtual void ShowTamsikAd(int z);
    virtual void HideTamsikAd();
    virtual void OnCloseTamsikAd();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    virtual void OnVideoAdDidShow();
    virtual void OnVideoAdDidHide();
    virtual void OnVideoAdVideoCompleted(bool completed);
    virtual void OnLocalPlayerAuthenticationChanged() {}
    virtual void OnAchievementReported(const char* id, float percent);
    virtual void OnLeaderboardDismissed() {}
    virtual void OnAchievementsDismissed() {}
    virtual void OnBox2DBeginContact(b2Contact* contact);
    virtual void OnBox2DEndContact(b2Contact* contact);
    virtual void OnBox2DPreSolve(b2Contact* contact, const b2Manifold* oldManifold);
    virtual void OnBox2DPostSolve(b2Contact* contact, const b2ContactImpulse* impulse);
    virtual void OnGamepadButtonDown(EGamepadInputIdentifier id);
    virtual void OnGamepadButtonUp(EGamepadInputIdentifier id);
    virtual void OnGamepadJoystick(EGamepadInputIdentifier id, const Vec2& point);
    virtual void OnFullscreenStateChanged(bool fullscreen);
    // The view has a new frame size: every scene, running or not, and the cross-promotion
    // layer lay themselves out again for it.
    virtual void OnScreenResolutionChanged(float width, float height);
    virtual void OnAdExpanded();
    virtual void OnAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdShow();
    virtual void OnInterstitialAdClosed();
    virtual ~GameManagerBase();
    virtual void OnApplicationQuit();
    virtual void OnMusicEnabledStateChanged();
    virtual void OnSoundsEnabledStateChanged() {}

    // --- gameplay recording (unsupported on this platform) ----------------------------------
    void OnEveryplayRecordingStarted() {}
    void OnEveryplayRecordingStopped() {}
    void OnEveryplayThumbnailReady(const char* path);
    void OnEveryplayFaceCamRecordingPermissionGranted();
    void OnEveryplayFaceCamRecordingPermissionDenied();
    bool IsEveryplaySupported() const { return false; }
    bool IsEveryplayFaceCamSupported() const { return IsEveryplaySupported() && false; }
    int EveryplayFaceCamGetState() const { return m_iEveryplayFaceCamState; }
    void EveryplayFaceCamSetState(int) {}

    // --- scenes -----------------------------------------------------------------------------
    bool IsSceneRunning(int id) const;
    CommonScene* GetRunningCommonScene() const;
    LoadingScene* GetLoadingScene() const { return m_pLoadingScene; }
    MenuScene* GetMenuScene() const { return m_pMenuScene; }
    GameScene* GetGameScene() const { return m_pGameScene; }
    // Ends the run: saves, then asks the platform to close the application.
    void QuitApplication();
    bool PlatformRequiresQuitButton() const;
    bool IsInitialised() const { return m_bInitialised; }

    // --- audio ------------------------------------------------------------------------------
    bool IsMusicOn() const { return m_bMusicOn; }
    bool IsSoundsOn() const { return m_bSoundsOn; }
    void SetMusicOn(bool on);
    void SetSoundsOn(bool on);
    void PreloadSound(const char* name);
    void UnloadSound(const char* name);
    int PlaySound(const char* name, bool loop = false);
    void PlayMusic(const char* name, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void PauseAllSounds();
    void ResumeAllSounds();
    void StopAllSounds();
    // The file names the audio engine is given for a sound effect or a music track. Effect
    // names are kept once made, so playing a sound during play allocates nothing.
    const std::string& GetSoundFileName(const char* name);
    std::string GetMusicFileName(const char* name) const;

    // Tests classify other devices through this; -1 asks the engine.
    void SetTargetPlatformOverride(int platform) { m_iTargetPlatformOverride = platform; }

    // --- device -----------------------------------------------------------------------------
    int GetTargetPlatform() const;
    bool IsDesktopOS() const;
    bool IsTouchOS() const;
    bool IsTablet() const;
    bool IsLandscape() const { return m_iOrientation == 0; }
    bool IsPortrait() const { return m_iOrientation == 1; }
    bool IsDeviceSD() const;
    bool IsDeviceHD() const { return !IsDeviceSD(); }
    bool IsRetinaDevice() const { return m_bRetinaDevice; }
    bool IsTallPhone() const { return m_bTallPhone; }
    bool IsLargePhone() const { return m_bLargePhone; }
    Size GetFrameSize() const;
    bool IsFullscreenDesktop() const;

    float GetSizeScaleFactorIPad();
    float GetDesignScreenWidthIPad();
    float GetDesignScreenHeightIPad();
    float GetSizeScaleFactorIPadNative();
    float GetDesignScreenWidthIPadNative();
    float GetDesignScreenHeightIPadNative();
    float GetSizeScaleFactorNative();
    float GetDesignScreenWidthNative();
    float GetDesignScreenHeightNative();
    float GetScaleFactor(EScaleFactor factor);

    // `point` in pixels, y up; the sprite's own position in its layer's design units.
    bool IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor, bool visibleOnly);
    bool IsPointInMenuItem(const Vec2& point, Node* item, EScaleFactor factor);

    // --- objects, physics, sprite frames ----------------------------------------------------
    int GenGameObjectUniqueId() { return m_iNextGameObjectId++; }
    void CreateBox2DWorld(const b2Vec2& gravity);
    void UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations);
    b2World* GetBox2DWorld() const { return m_pBox2DWorld; }
    void DestroyBox2DWorld();
    void MapSpriteFrameByName(const std::string& group, const std::string& name,
                              SpriteFrame* frame);
    SpriteFrame* GetSpriteFrameMappedByName(const std::string& group,
                                            const std::string& name) const;
    void ClearMappedSpriteFramesByName();

    // --- achievements -----------------------------------------------------------------------
    void UpdateAchievement(const char* id, float percent, bool onlyWhenComplete);
    void UpdateAchievement(const char* id, int current, int target, bool onlyWhenComplete);
    static std::string GetAchievementUserDefaultKeyName(const char* id);
    bool GetAchievementAlreadyUnlocked(const char* id) const;
    void SetAchievementAlreadyUnlocked(const char* id);

    // --- text messages ----------------------------------------------------------------------
    TextMessage* GetTextMessageFromFreeList();

    // --- language ---------------------------------------------------------------------------
    int GetCurrentLanguage() const { return m_iCurrentLanguage; }
    static const char* GetFontNameForLanguage(int language);
    static const char* GetFontNameForLanguageNoOutline(int language);
    const char* GetFontNameForCurrentLanguage() const;
    const char* GetFontNameForCurrentLanguageNoOutline() const;

    // --- store platform ---------------------------------------------------------------------
    int GetStorePlatform() const { return m_iStorePlatform; }
    // The install store, asked of the Java side until it is known (0 on the desktop).
    int GetAndroidPlatform();
    // Another title's page in the install store; false when it has none there.
    bool OpenAppStore(int titleNumber, bool fullEdition);
    bool IsSocialShareSupported() const { return false; }
    void SetStorePlatform(int platform) { m_iStorePlatform = platform; }

    // --- cross-promotion overlay ------------------------------------------------------------
    // The overlay the manager holds a reference to; null when the game runs without one.
    CommonLayer* GetTamsikAdLayer() const { return m_pTamsikAdLayer; }
    // Holds `layer` instead of the current overlay (retains the new one, releases the old one).
    void SetTamsikAdLayer(CommonLayer* layer);

    // --- helpers ----------------------------------------------------------------------------
    static void FormatScoreText(int value, char* buffer, int size);
    static void FormatTimeText(int ms, char* buffer, int size, bool compact, bool padMinutes);
    static bool LoadStringLine(FILE* file, std::string& line);
    static void ExtractVarAndVal(const std::string& line, std::string& var, std::string& val);
    static void ExtractVarIndex(const std::string& text, int& index);
    static void ExtractVarIndex2Digit(const std::string& text, int& index);
    static void ExtractVarIndex3Digit(const std::string& text, int& index);
    static std::string MakeVarAppendIndex(const std::string& prefix, int i);
    static std::string MakeVarAppendIndex2Digit(const std::string& prefix, int i);
    static std::string MakeVarAppendIndex3Digit(const std::string& prefix, int i);
    static bool IsAlphanumericKeyCode(int keyCode);
    void GetMousePosition(float& x, float& y) const;
    void EnableLayerDrawScissor(bool enable);
    void ToggleFullscreen() {}
    void ShowCursor() {}
    void HideCursor() {}
    bool IsCursorVisible() const { return false; }
    void SetupRateAppByUser() {}
    void RateAppByUserDidSignificantEvent() {}
    bool IsRateAppByUserSupported() const { return false; }
    void SocialShare(const char*) {}
    void SocialShare(const char*, const char*) {}

    bool m_bInitialised = false;
    bool m_bMusicOn = true;
    bool m_bSoundsOn = true;
    bool m_bRetinaDevice = false;
    bool m_bTallPhone = false;
    bool m_bLargePhone = false;
    float m_fDeviceUnitScaleFactor = 1.0f;
    int m_iOrientation = 0;
    int m_iDesignMetrics = 3;
    List<TextMessage*> m_lstTextMessages;
    List<TextMessage*> m_lstFreeTextMessages;
    LoadingScene* m_pLoadingScene = nullptr;
    MenuScene* m_pMenuScene = nullptr;
    GameScene* m_pGameScene = nullptr;
    b2World* m_pBox2DWorld = nullptr;
    B2ContactListener* m_pContactListener = nullptr;
    int m_iNextGameObjectId = 0;
    int m_iStorePlatform = 0;
    int m_iEveryplayFaceCamState = 0;
    std::map<std::string, std::map<std::string, SpriteFrame*>> m_mapSpriteFrames;

protected:
    // Whether the front end runs fullscreen; the design metrics of a fullscreen desktop differ.
    virtual bool IsFullscreen() const;

    // Stops the track and drops its data, as a scene switch does.
    void StopMusicAndRelease();

private:
    // Created by PreInit when the configuration enables it; released with the manager.
    CommonLayer* m_pTamsikAdLayer = nullptr;
    int m_iTargetPlatformOverride = -1;
    int m_iCurrentLanguage = 0;
    // What the pool's messages call to return themselves (made with the first message).
    std::unique_ptr<TextMessageOwner> m_pTextMessageOwner;
    // Asked once, for the effect file names.
    int m_iSoundPlatform = -1;
    std::map<std::string, std::string, std::less<>> m_mapSoundFileNames;
};
