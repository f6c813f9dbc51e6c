#pragma once

#include "app/game_layer.h"
#include "app/play_session.h"
#include "common/list.h"
#include "game/play/level_builder.h"
#include "game/play/level_progress.h"
#include "game/world/play_world.h"

class BouncePad;
class ForceField;
class GameObject;
class Ground;
class Label;
class Menu;
class MyMenuItem;
class MenuItem;
class Obstacle;
class Player;
class SpeedChange;
class Sprite;
class SpriteBatchNode;
class Star;
struct ProgressRecordRef;

enum EPlayState {
    EPlayState_Ready = 0,
    EPlayState_ReadyAfterFade = 1,
    EPlayState_Playing = 2,
    EPlayState_Failed = 3,
    EPlayState_LevelComplete = 4,
    EPlayState_WorldComplete = 5,
    EPlayState_Tutorial = 6,
};

enum EMessagePhase {
    EMessagePhase_In = 0,
    EMessagePhase_Out = 1,
    EMessagePhase_Shown = 2,
    EMessagePhase_Done = 3,
};

// What an attempt changes in the play layer's loop: the play state and its clock, the pending
// jump requests, the game speed and the camera's drop, the score and the stars, the message
// of the state. One plain struct, which the search's snapshot copies whole and its state key
// is made of; the level's selection, the metrics and the nodes stay in the layer.
struct PlayLoopState {
    int m_iPlayState = EPlayState_Ready;
    float m_fPlayTime = 0.0f;
    bool m_bVideoAdPending = false;
    bool m_bInterstitialAdPending = false;
    int m_iTutorialKind = 0;
    bool m_bSmallJumpRequested = false;
    float m_fSmallJumpRequestTime = 0.0f;
    bool m_bBigJumpRequested = false;
    float m_fBigJumpRequestTime = 0.0f;
    bool m_bSkipLevel = false;
    float m_fSpeed = 0.0f;
    float m_fGroundOffsetY = 0.0f;
    int m_iScore = 0;
    int m_iStarsTotal = 0;
    int m_iStarsPicked = 0;
    int m_iMessagePhase = EMessagePhase_In;
    float m_fMessageTime = 0.0f;
};

// The game scene's layer that runs one level at a time: the play state machine, the contacts
// between the player and the level objects, the object pools and the level building, and the
// results of a finished level. Split by concern: play_layer_loop.cpp (frame update, states,
// contacts, callbacks), play_layer_pools.cpp (pools and level building), play_layer_results.cpp
// (results, progression, ads, leaderboards), play_layer_screen.cpp (nodes, HUD, input, menus).
class PlayLayer : public GameLayer,
                  public PlayWorld,
                  public PlaySession,
                  public LevelBuilder,
                  public PlayLoopState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static PlayLayer* create();
    // The game scene's play layer, or null before the game scene is built.
    static PlayLayer* Current();
    bool init() override;
    ~PlayLayer() override;

    // --- engine and framework hooks ---------------------------------------------------------
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void OnInterstitialAdClosed() override;
    void OnApplicationEnterBackground() override;
    void OnScreenResolutionChanged(float width, float height) override;
    // The back key: in the pause menu it resumes, in the use-token menu it says no.
    void onKeyPressed(EventKeyboard::KeyCode key, Event* event) override;
    void MenuCallback(Ref* sender) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onMouseDown(EventMouse* event) override;
    virtual void ShowMenu(int menu);
    virtual void HideMenu(int nextMenu);
    // The pause key of the desktop front end (Escape, P, gamepad Start): exactly what a tap on
    // the pause button does. False when the game cannot be paused now.
    bool OnPauseButton();
    // Banner height at the top of the screen in design units; 0 without a banner.
    float GetHUDDeltaY() const;
    bool CanTakeEveryplayThumbnail() override;
    bool CanSaveEveryplayThumbnail() override;
    bool ShouldPlayEveryplayPreview() override;

    // --- play loop --------------------------------------------------------------------------
    void BeginPlayState(int state);
    void PauseGame(bool pause);
    bool IsGamePaused() const override;
    // A tap in the left (small) or right (big) half while playing.
    void RequestSmallJump();
    void RequestBigJump();

    // --- callbacks of the level objects (PlayWorld) -----------------------------------------
    // The world's frame (1024 x 768, S = 64) whatever the window, so a run is the same on
    // every screen; GetWorldToScreenScale maps it onto the design screen when drawing.
    float GetDesignWidth() const override { return m_fDesignWidth; }
    float GetDesignHeight() const override { return m_fDesignHeight; }
    float GetUnitBlockSize() const override { return m_fUnitBlockSize; }
    float GetGameSpeed() const override { return m_fSpeed; }
    void SetGameSpeed(float speed) override { m_fSpeed = speed; }
    float GetGroundY() const override { return m_fGroundY; }
    float GetGroundOffsetY() const override { return m_fGroundOffsetY; }
    void SetGroundOffsetY(float offset) override { m_fGroundOffsetY = offset; }
    int GetWorld() const override { return m_iWorld; }
    Ground* GetGround() const override { return m_pGround; }
    bool IsSmallJumpRequested() const override { return m_bSmallJumpRequested; }
    bool IsBigJumpRequested() const override { return m_bBigJumpRequested; }
    void ClearSmallJumpRequest() override { m_bSmallJumpRequested = false; }
    void ClearBigJumpRequest() override { m_bBigJumpRequested = false; }
    void OnGroundBlockDone() override;
    void EndOfGround() override;
    void OnPickupStar(Star* star) override;
    void OnJumpSmall() override;
    void OnJumpBig() override;
    void OnCollided();
    void OnLanded() override {}
    void OnBounce();
    void OnForceFieldEnter();
    void LevelFailed() override;
    void EnterHiSpeed() override;
    void ExitHiSpeed() override;
    void EnterLowSpeed() override;
    void ExitLowSpeed() override;
    void MoveToTrash(GameObject* object) override;

    // --- pools and level building -----------------------------------------------------------
    // The order of a frame's updates (the scheduler runs them in ascending priority, after the
    // actions): the pooled level objects move first, then the ground and the player, then the
    // play layer itself resolves contacts, holes and the level's end with everything in place.
    // A snapshot registers a restored level object at the same priority as the pools do.
    static constexpr int kLevelObjectUpdatePriority = -2;
    static constexpr int kGroundAndPlayerUpdatePriority = -1;
    static constexpr int kPlayLayerUpdatePriority = 0;
    void SetGroundLength(int blocks) override;
    void AddGroundHole(int block) override;
    void CreateObstacle(int block, int xOffset, int width, int height, int yOffset) override;
    using LevelBuilder::CreateStar;
    void CreateStar(int block, int height) override;
    void CreateSpeedChange(int block, int type);
    void CreateSpeedChangeOfType(int block, int type) override { CreateSpeedChange(block, type); }
    void CreateForceField(int block, int xOffset, int width, int yOffset) override;
    void CreateExitableForceField(int block, int xOffset, int width, int yOffset) override;
    void CreateBouncePadUp(int block, int xOffset, int yOffset) override;
    void CreateBouncePadDown(int block, int xOffset, int yOffset) override;

    Obstacle* GetObstacleFromFreeList();
    Star* GetStarFromFreeList();
    SpeedChange* GetSpeedChangeFromFreeList();
    ForceField* GetForceFieldFromFreeList();
    BouncePad* GetBouncePadFromFreeList();
    void ReleaseObstacle(Obstacle* object);
    void ReleaseStar(Star* object);
    void ReleaseSpeedChange(SpeedChange* object);
    void ReleaseForceField(ForceField* object);
    void ReleaseBouncePad(BouncePad* object);
    void FreeAllObjects();
    void ResetLevel(bool restart);
    // Builds m_iWorld / m_iLevel into a reset attempt; false for a pair outside the catalogue.
    bool BuildLevel(bool restart);
    // False when m_iWorld / m_iLevel name no level (the caller goes back to the main menu).
    bool PreparePlaySelectedLevel();

    // --- results and progression ------------------------------------------------------------
    // False when a skip was refused for want of a token (the level is then built again).
    bool GotoNextLevel(bool skip);
    void RestartLevel();
    int GetWorldScore(int world, int count) const;
    void SubmitHighscores();
    void ReportStarAchievements();
    void EvalShowInterstitialAd();
    void ShowInterstitialAd();
    void SocialShare();

    // --- screen -----------------------------------------------------------------------------
    void PrepareWorldBackground();
    // Lets go of the shown world's background pictures (read again when next drawn).
    void UnloadWorldBackground();
    void UpdateWorldBackground();
    void RefreshHUD();
    // The design screen the HUD, messages, menus and background are laid out on, and the
    // scale from the world's frame to it (design width / 1024).
    float GetScreenWidth() const { return m_fScreenWidth; }
    float GetScreenHeight() const { return m_fScreenHeight; }
    float GetWorldToScreenScale() const { return m_fWorldToScreen; }
    // The attempt counter and the progress bar, placed from the current design size and the
    // banner's height d; they sit between the score labels and the pause button.
    void LayoutProgressHUD(float d);

    // --- screen nodes and menu state, for the front end and tests ---------------------------
    Node* GetHUDNode() const { return m_pHUDNode; }
    Sprite* GetPauseButton() const { return m_pPauseButton; }
    Sprite* GetShareIcon() const { return m_pShareIcon; }
    Label* GetScoreLabel() const { return m_pScoreLabel; }
    Label* GetLevelLabel() const { return m_pLevelLabel; }
    Label* GetTokensLabel() const { return m_pTokensLabel; }
    Label* GetAttemptLabel() const { return m_pAttemptLabel; }
    Sprite* GetProgressTrack() const { return m_pProgressTrack; }
    // The bar's filled share of the level, 0..1, and the mark of the level's best progress.
    Sprite* GetProgressFill() const { return m_pProgressFill; }
    Sprite* GetProgressBestMark() const { return m_pProgressBestMark; }
    // The level-complete message's nodes: the three rating stars (earned or missed picture
    // shown), the score lines (name and amount) and the new-best badge.
    static constexpr int kResultLines = 5;
    Sprite* GetResultStar(int i, bool earned) const { return m_pResultStars[i][earned ? 1 : 0]; }
    Label* GetResultName(int line) const { return m_pResultNames[line]; }
    Label* GetResultValue(int line) const { return m_pResultValues[line]; }
    Sprite* GetNewBestBadge() const { return m_pNewBestSprite; }
    Sprite* GetLevelCompleteMessage() const { return m_pLevelCompleteSprite; }
    Menu* GetPauseMenu() const { return m_pPauseMenu; }
    Menu* GetTokenMenu() const { return m_pTokenMenu; }
    // The button of a menu by its tag (0 resume … 4 no); null for another tag.
    MenuItem* GetMenuButton(int tag) const;
    int GetMenuPhase() const { return m_iMenuPhase; }
    float GetMenuTime() const { return m_fMenuTime; }
    float GetPauseMenuSlide() const { return m_fPauseMenuSlide; }
    float GetTokenMenuSlide() const { return m_fTokenMenuSlide; }
    // world index 0..2, piece 1..3; the copy draws the piece where the sequence repeats.
    Sprite* GetBackgroundPiece(int world, int piece, bool copy = false) const;
    int GetBackgroundWorld() const { return m_iBackgroundWorld; }
    int GetBackgroundFirstPiece() const { return m_iBackgroundFirstPiece; }
    float GetBackgroundScrollX() const { return m_fBackgroundScrollX; }
    void SetBackgroundScrollX(float x) { m_fBackgroundScrollX = x; }

    // --- state, read by the world, the screen, the simulator and tests ----------------------
    Player* GetPlayer() const { return m_pPlayer; }
    int GetPlayState() const { return m_iPlayState; }
    int GetMessagePhase() const { return m_iMessagePhase; }
    float GetMessageTime() const { return m_fMessageTime; }
    float GetPlayTime() const { return m_fPlayTime; }
    int GetLevel() const { return m_iLevel; }
    // world index 0..2 and level number 1..21, as the game manager's PlayLevel writes them.
    void SetWorldAndLevel(int world, int level) override {
        m_iWorld = world;
        m_iLevel = level;
    }
    // What the run just completed earns, as the level-complete message shows it and the record
    // will keep it; nothing is written.
    LevelProgress::Result GetRunResult() const;
    // How far the attempt has come towards the end of the level, 0..1, by distance: the
    // ground's scroll and then the player's run off the screen, which completes the level.
    float GetLevelProgress() const;
    int GetScore() const { return m_iScore; }
    int GetStarsTotal() const { return m_iStarsTotal; }
    int GetStarsPicked() const { return m_iStarsPicked; }
    int GetPreviousLevelsScore() const { return m_iPreviousLevelsScore; }
    int GetMenu() const { return m_iMenu; }
    bool IsSkippingLevel() const { return m_bSkipLevel; }
    bool IsVideoAdPending() const { return m_bVideoAdPending; }
    bool IsInterstitialAdPending() const { return m_bInterstitialAdPending; }
    Sprite* GetFadeSprite() const { return m_pFadeSprite; }
    const List<Obstacle*>& GetObstacles() const { return m_lstObstacles; }
    const List<Star*>& GetStars() const { return m_lstStars; }
    const List<SpeedChange*>& GetSpeedChanges() const { return m_lstSpeedChanges; }
    const List<ForceField*>& GetForceFields() const { return m_lstForceFields; }
    const List<BouncePad*>& GetBouncePads() const { return m_lstBouncePads; }
    // Objects ever allocated by the pools, all kinds together.
    int GetPooledObjectCount() const { return m_iPooledObjects; }
    // Skips the tap-to-start message and any tutorial: enters Playing and starts the player.
    void StartPlayingNow();

protected:
    PlayLayer() = default;

private:
    // loop
    void HandleReadyState(float dt);
    void HandleTutorialState(float dt);
    void HandleFailedState(float dt);
    // Both answer false when the frame must end (the game went back to the main menu).
    bool HandleLevelCompleteState(float dt);
    bool HandleWorldCompleteState(float dt);
    bool FinishLevelAndContinue();
    void ResolveContacts(float dt, bool& endFrame);
    void TestHoles(bool& endFrame, bool& skipToCompletion);
    void TestCompletion(bool& endFrame);
    void ExpireJumpRequests();
    void GoBackToMainMenu();
    void PlaySound(const char* name);
    ProgressRecordRef Record() const;
    // screen
    void CreateScreen();
    void AnimateMenu(float dt);
    void ParkAndHideMessages();
    void LayoutMessage(Sprite* message, float x);
    float MessageOffscreenDistance(Sprite* message) const;
    void SetFadeOpacity(float fraction);
    void ShowFade(bool visible);
    void HideHints();
    void ShowTutorialHints(int kind);
    void LayoutTutorial(float t);
    void AnimateShareIcon(float dt);
    void CreateHUD();
    void CreateProgressHUD();
    void RefreshProgressHUD();
    // The best progress of the level in play as a percentage; 100 once finished.
    int CurrentProgressPercent() const;
    void RecordProgress(int percent);
    // result message (play_layer_result_message.cpp)
    void CreateResultMessage();
    void ShowResultMessage();
    void AnimateResultMessage(float restTime);
    Label* AddResultLabel(const char* text, float x, float y, float scale, float anchorX);
    void CreateMessages();
    void CreateWorldBackground();
    void CreatePauseMenu();
    void CreateUseTokenMenu();
    // Places every screen node for the current design screen; a layout made again after a
    // resize equals the one a fresh start at that size makes.
    void LayoutScreen();
    void LayoutHUD();
    void LayoutMessages();
    void LayoutMenus();
    // The message of the current state where its phase and time put it.
    void PlaceStateMessage();
    void PlaceShownMenu();
    // The scroll position and first piece of the background from the distance it travelled.
    void SyncBackgroundScroll();
    MyMenuItem* CreateMenuButton(Menu* menu, const char* frame, int tag, float x, float y);
    void PlaceMenu(Menu* menu, float y);
    void SetTokenLabelsOpacity(float fraction);

    // the rest of the play loop's data (the per-attempt part is PlayLoopState)
    float m_fGroundY = 0.0f;
    int m_iWorld = -1;
    int m_iLevel = 0;
    int m_iPreviousLevelsScore = 0;
    int m_iMenu = -1;
    Player* m_pPlayer = nullptr;
    Ground* m_pGround = nullptr;

    // pools: the five active lists, then the five free lists
    List<Obstacle*> m_lstObstacles;
    List<Star*> m_lstStars;
    List<SpeedChange*> m_lstSpeedChanges;
    List<ForceField*> m_lstForceFields;
    List<BouncePad*> m_lstBouncePads;
    List<Obstacle*> m_lstFreeObstacles;
    List<Star*> m_lstFreeStars;
    List<SpeedChange*> m_lstFreeSpeedChanges;
    List<ForceField*> m_lstFreeForceFields;
    List<BouncePad*> m_lstFreeBouncePads;
    int m_iPooledObjects = 0;
    bool m_bLevelSetUp = false;

    // the world's fixed frame
    float m_fDesignWidth = 0.0f;
    float m_fDesignHeight = 0.0f;
    float m_fUnitBlockSize = 0.0f;
    // the design screen it is drawn on, laid out again when the window changes
    float m_fScreenWidth = 0.0f;
    float m_fScreenHeight = 0.0f;
    float m_fWorldToScreen = 1.0f;

    // screen nodes
    SpriteBatchNode* m_pBatchNode = nullptr;
    Node* m_pHUDNode = nullptr;
    Sprite* m_pFadeSprite = nullptr;
    Sprite* m_pTapToStartSprite = nullptr;
    Sprite* m_pLevelCompleteSprite = nullptr;
    Sprite* m_pWorldCompleteSprites[3] = {};
    Sprite* m_pSmallJumpSprite = nullptr;
    Sprite* m_pBigJumpSprite = nullptr;
    Sprite* m_pBouncePadSprite = nullptr;
    Sprite* m_pDividerSprite = nullptr;
    Label* m_pHintLabels[6] = {};
    Sprite* m_pShareIcon = nullptr;
    float m_fShareIconPulse = 1.0f;
    Sprite* m_pPauseButton = nullptr;
    Label* m_pScoreLabel = nullptr;
    Label* m_pLevelLabel = nullptr;
    Label* m_pTokensLabel = nullptr;
    char m_szHUDText[3][32] = {};
    Label* m_pAttemptLabel = nullptr;
    char m_szAttemptText[48] = {};
    Sprite* m_pProgressTrack = nullptr;
    Sprite* m_pProgressFill = nullptr;
    Sprite* m_pProgressBestMark = nullptr;

    // level-complete message: rating stars, score lines, new-best badge
    Sprite* m_pResultStars[3][2] = {}; // [star][missed, earned]
    Label* m_pResultNames[kResultLines] = {};
    Label* m_pResultValues[kResultLines] = {};
    Label* m_pResultSkippedLabel = nullptr;
    Sprite* m_pNewBestSprite = nullptr;
    Label* m_pNewBestLabel = nullptr;
    int m_iResultStars = 0;

    // background
    int m_iBackgroundWorld = -1;
    Sprite* m_pBackgroundPieces[3][3] = {};
    // A second sprite per piece: wide screens show a piece again where the sequence repeats
    // while it is still on screen at its first place.
    Sprite* m_pBackgroundRepeats[3][3] = {};
    Sprite** m_pWorldBackgroundRepeats = nullptr;
    Sprite** m_pWorldBackground = nullptr;
    float m_fBackgroundScrollX = 0.0f;
    int m_iBackgroundFirstPiece = 1;
    // How far the background has scrolled since the level was prepared, in the world's units:
    // the scroll position on screen follows from it at any screen size.
    float m_fBackgroundTravel = 0.0f;

    // menus
    int m_iPreviousMenu = -1;
    int m_iNextMenu = -1;
    int m_iMenuChoice = -1;
    int m_iMenuPhase = 3;
    float m_fMenuTime = 0.0f;
    float m_fMenuSlide = 0.0f;
    Menu* m_pPauseMenu = nullptr;
    Menu* m_pTokenMenu = nullptr;
    MyMenuItem* m_pMenuButtons[5] = {};
    Label* m_pTokenLabels[3] = {};
    float m_fPauseMenuSlide = 0.0f;
    float m_fTokenMenuSlide = 0.0f;
};
