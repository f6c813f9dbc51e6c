#pragma once

#include "app/menu_layer.h"
#include "common/units.h"

class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class MyMenuItem;
class Sprite;

// The menu scene's one menu layer: the animated title, the character that jumps into view and
// five pages that slide in and out from below (main, options, world selection, level
// selection, about). The buttons are menu items; the layer itself only reacts to touches on
// the social icons of the boxes picture and on the about picture.
class MainMenuLayer : public MenuLayer {
public:
    enum EPage {
        EPage_None = -1,
        EPage_Main = 0,
        EPage_Options = 1,
        EPage_Worlds = 2,
        EPage_Levels = 3,
        EPage_About = 4,
    };
    enum EPagePhase {
        EPagePhase_SlidingIn = 0,
        EPagePhase_SlidingOut = 1,
        EPagePhase_Resting = 2,
        EPagePhase_Gone = 3,
    };
    // Title and character share these states.
    enum EMoveState {
        EMoveState_ComingIn = 0,
        EMoveState_GoingOut = 1,
        EMoveState_Resting = 2,
        EMoveState_Away = 3,
    };
    enum ECharacterPhase {
        ECharacterPhase_Idle = 0,
        ECharacterPhase_Rising = 1,
        ECharacterPhase_Falling = 2,
    };
    // Button tags.
    enum ETag {
        ETag_Play = 0,
        ETag_Options = 1,
        ETag_MoreGames = 2,
        ETag_AboutUs = 3,
        ETag_GameCircle = 6,
        ETag_Quit = 7,
        ETag_Highscores = 8,
        ETag_Achievements = 9,
        ETag_Sounds = 10,
        ETag_Music = 11,
        ETag_World1 = 12,
        ETag_World2 = 13,
        ETag_World3 = 14,
        ETag_FirstLevel = 15,
        ETag_LastLevel = 35,
        ETag_Back = 36,
    };
    static constexpr int kMenuPages = 4; // pages 0..3 have a menu; the about page a picture
    static constexpr float kPageSlideSpeed = 1250.0f;

    static MainMenuLayer* create();
    bool init() override;
    ~MainMenuLayer() override;

    void OnShow() override;
    void OnHide() override;
    void update(float dt) override;
    void MenuCallback(Ref* sender) override;
    void OnBack() override;
    void OnCloseTamsikAd() override;
    void OnScreenResolutionChanged(float width, float height) override;
    bool onTouchBegan(Touch* touch, Event* event) override;

    void ShowMenu(int page, bool now);
    void HideMenu() { m_iPage = EPage_Main; }
    void OnSelectLevelMenuCallback(int tag);
    void UpdateMusicAndSoundsButtons();
    void BeginTitleMoveState(int state);
    void BeginMenuCharacterMoveState(int state);

    // --- read access for the front end and tests ------------------------------------------
    int GetPage() const { return m_iPage; }
    int GetNextPage() const { return m_iNextPage; }
    int GetPreviousPage() const { return m_iPreviousPage; }
    int GetPagePhase() const { return m_iPagePhase; }
    float GetPageOffset() const { return m_fPageOffset; }
    float GetPageHiddenOffset(int page) const { return m_fPageHiddenOffset[page]; }
    int GetSelectedWorld() const { return m_iSelectedWorld; }
    int GetSelectedLevel() const { return m_iSelectedLevel; }
    int GetTitleState() const { return m_iTitleState; }
    int GetCharacterState() const { return m_iCharacterState; }
    // Null outside 0..3.
    Menu* GetPageMenu(int page) const;
    // The item with `tag` on `page`, or null.
    MenuItemSprite* GetButton(int page, int tag) const;
    Sprite* GetAboutSprite() const { return m_pAboutSprite; }
    Sprite* GetBoxesSprite() const { return m_pBoxesSprite; }
    Sprite* GetCharacterSprite() const { return m_pCharacterSprite; }
    Sprite* GetTitleSprite(int i) const { return m_pTitleSprites[i]; }
    // The cell picture of `levelIndex` for a level state (0..5), and its number label.
    Sprite* GetLevelCellPicture(int levelIndex, int state) const {
        return m_pLevelCellSprites[levelIndex][state];
    }
    Node* GetLevelCellLabel(int levelIndex) const;
    // The best progress in percent shown on a cell of a level not yet finished.
    Label* GetLevelCellProgressLabel(int levelIndex) const;
    // World index 0..2 can be entered: it is unlocked and its first level is open, so a world
    // that play has not reached yet shows and answers as locked.
    bool IsWorldOpen(int world) const;
    // The answer to a tap on a locked world or level, on screen for a moment; null when none.
    Node* GetLockedHint() const;
    Label* GetLockedHintLabel() const { return m_pLockedHintLabel; }

protected:
    MainMenuLayer() = default;

private:
    static constexpr int kCellPictures = 6;

    MyMenuItem* CreateButton(Sprite* picture, int tag, float x, float y);
    MyMenuItem* CreateButton(const char* frame, int tag, float x, float y);
    Sprite* CreateRetainedFrameSprite(const char* frame);
    void BuildTitle();
    void BuildMainPage();
    void BuildOptionsPage();
    void BuildWorldsPage();
    void BuildLevelsPage();
    // Places every node for the current design screen, at creation and after a resize.
    void Layout();
    void PlaceButton(int page, int tag, float x, float y);
    // The title words where the title's progress puts them (they slide in from both sides).
    void PlaceTitleWords();
    void RefreshLevelCells();
    void RefreshWorldButtons();
    int GetLevelStateShown(int levelIndex) const;
    void UpdatePageSlide(float dt);
    void UpdateTitle(float dt);
    void UpdateCharacter(float dt);
    void EnablePageUnlessCovered();
    bool OnPictureAreaTouch(const Vec2& location);
    void BuildLockedHint();
    // Shows `text` over the foot of the page for a moment.
    void ShowLockedHint(const char* text);
    void UpdateLockedHint(float dt);
    void ShowWorldLockedHint(int world);

    int m_iPage = EPage_None;
    int m_iNextPage = EPage_None;
    int m_iPreviousPage = EPage_None;
    int m_iSelectedWorld = 0;
    int m_iSelectedLevel = 0;
    int m_iPagePhase = EPagePhase_SlidingIn;
    float m_fPageOffset = 0.0f;
    float m_fPageTargetOffset = 0.0f;
    float m_fPageHiddenOffset[kMenuPages] = {};
    int m_iCharacterState = EMoveState_Away;
    int m_iCharacterPhase = ECharacterPhase_Idle;
    float m_fCharacterProgress = 0.0f;
    float m_fCharacterHiddenY = 0.0f;
    float m_fCharacterRestY = 0.0f;
    float m_fCharacterTopY = 0.0f;
    int m_iTitleState = EMoveState_Away;
    float m_fTitleProgress = 0.0f;

    Menu* m_pPageMenus[kMenuPages] = {};
    MenuItemSprite* m_pSoundsItem = nullptr;
    MenuItemSprite* m_pMusicItem = nullptr;
    Sprite* m_pSoundsOnSprite = nullptr;
    Sprite* m_pSoundsOffSprite = nullptr;
    Sprite* m_pMusicOnSprite = nullptr;
    Sprite* m_pMusicOffSprite = nullptr;
    MenuItemSprite* m_pWorldItems[2] = {}; // worlds 2 and 3
    Sprite* m_pWorldSprites[2] = {};       // their normal pictures
    Sprite* m_pWorldLockedSprites[2] = {}; // their locked pictures
    MenuItemSprite* m_pLevelItems[kLevelsPerWorld] = {};
    Sprite* m_pLevelCellSprites[kLevelsPerWorld][kCellPictures] = {};
    Node* m_pLevelLabels[kLevelsPerWorld] = {};
    Label* m_pLevelProgressLabels[kLevelsPerWorld] = {};
    Sprite* m_pLockedHint = nullptr;
    Label* m_pLockedHintLabel = nullptr;
    float m_fLockedHintTime = 0.0f;
    Sprite* m_pTitleSprites[3] = {}; // cloud, first word, second word
    Sprite* m_pBoxesSprite = nullptr;
    Sprite* m_pCharacterSprite = nullptr;
    Sprite* m_pAboutSprite = nullptr;
    Sprite* m_pBackgroundSprite = nullptr;
};
