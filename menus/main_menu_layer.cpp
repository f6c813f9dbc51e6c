/*
 * Runs the main menu: five pages, four of them button menus and one a full-screen credits picture,
 * plus an animated title, a jumping character and a fading hint for locked items. Init builds
 * everything once and Layout places it, again after each resolution change. A button tap reaches
 * MenuCallback by tag and usually asks ShowMenu for another page. The current page then slides
 * down frame by frame in update, and when it is gone ShowMenu runs a second time to bring in the
 * next page, or the chosen level starts. World and level availability is read from LevelSelection
 * whenever those pages are shown.
 */
#include "menus/main_menu_layer.h"

#include "app/level_selection.h"
#include "app/menu_host.h"
#include "app/platform_calls.h"
#include "engine/core/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "ui/my_menu_item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Drawing order, back to front. The title words and buttons share the front layer, above the cloud
// and the boxes; the locked hint goes one higher still.
constexpr int kBackgroundZ = 14;
constexpr int kPictureZ = 15;
constexpr int kFrontZ = 16;

// The distance a page must drop to leave the screen: its top button's centre plus half a button
// step. Main is 385 + 55 = 440 and Worlds 330 + 55 = 385, so moving those buttons in Layout means
// changing these too.
constexpr float kMainPageHiddenOffset = -440.0f;
constexpr float kWorldsPageHiddenOffset = -385.0f;
constexpr float kButtonStep = 110.0f;
// Progress gained per second on a 0 to 1 scale, so the title takes a third of a second to come in.
// The character needs twice its share, since it rises and then falls.
constexpr float kTitleSpeed = 3.0f;
constexpr float kCharacterSpeed = 3.0f;
// The answer to a tap on a locked world or level stands at the foot of the page, under the
// world buttons or the level cells, then fades.
constexpr float kWorldsHintY = 32.0f;
constexpr float kLevelsHintY = 120.0f;
// Full opacity for 1.8 seconds, then a 0.6 second fade, 2.4 in total.
constexpr float kHintShown = 1.8f;
constexpr float kHintFade = 0.6f;
constexpr float kHintMaxScale = 0.7f;
// A cell's best progress sits in the upper part of its tile, above the level number.
constexpr float kCellProgressTop = 34.0f;
constexpr float kCellProgressScale = 0.45f;

// Indexed by level state: RefreshLevelCells uses the state number directly to pick a picture, so
// the order here must follow the ELevelState values.
const char* const kCellFrames[] = {
    "sel_level_stars0.psd", "sel_level_stars1.psd",  "sel_level_stars2.psd",
    "sel_level_stars3.psd", "sel_level_skipped.psd", "sel_level_locked.psd",
};

int GetStore() {
    return MenuHost::Get().GetAndroidPlatform();
}

bool HasSocialGaming() {
    return PlatformCalls::Get().SocialGamingIsAvailable();
}

// Buttons of the options column: sounds, music, (high scores, achievements,) about.
int OptionButtonsAboveAbout() {
    // Includes the about button. Layout starts the column at (count + 1) steps: 660 for five
    // buttons and 440 for three, so the about button ends up at 220 in both cases.
    return HasSocialGaming() ? 5 : 3;
}

// Menus start hidden at the origin; ShowMenu reveals them, and UpdatePageSlide moves a page by
// changing the menu's y alone, leaving its buttons where Layout put them.
Menu* CreatePageMenu(const std::vector<MenuItem*>& items) {
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    menu->setVisible(false);
    menu->setFocusEnabled(true);
    return menu;
}

float HalfOf(float length) {
    // Drops the fraction before halving, so 1281.7 gives 640.5.
    return static_cast<float>(static_cast<int>(length)) / 2.0f;
}

// Tolerates a missing item or picture and leaves the item alone when the picture is already in
// place, so refreshing a page repeatedly costs little.
void SetNormalImageIfChanged(MenuItemSprite* item, Sprite* picture) {
    if (item != nullptr && picture != nullptr && item->getNormalImage() != picture) {
        item->setNormalImage(picture);
    }
}

} // namespace

MainMenuLayer* MainMenuLayer::create() {
    // A layer whose init succeeds is handed to the autorelease pool, so a caller that wants to
    // keep it must hold its own reference. One that failed is not in the pool yet and is deleted
    // directly.
    MainMenuLayer* layer = new MainMenuLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MainMenuLayer::~MainMenuLayer() {
    // Gives back the references taken in CreateRetainedFrameSprite. Every sprite created that way
    // must be listed here or belong to a level cell, otherwise it leaks.
    for (Sprite* s : {m_pSoundsOnSprite, m_pSoundsOffSprite, m_pMusicOnSprite, m_pMusicOffSprite,
                      m_pWorldSprites[0], m_pWorldSprites[1], m_pWorldLockedSprites[0],
                      m_pWorldLockedSprites[1]}) {
        if (s != nullptr) {
            s->release();
        }
    }
    for (auto& cell : m_pLevelCellSprites) {
        for (Sprite* s : cell) {
            if (s != nullptr) {
                s->release();
            }
        }
    }
}

bool MainMenuLayer::init() {
    if (!MenuLayer::init()) {
        return false;
    }
    const int store = GetStore();
    if (store == EStorePlatform_GooglePlay || store == EStorePlatform_Samsung ||
        store == EStorePlatform_Opera) {
        SetSocialGamingAuthenticatePlayer(true);
    }
    // ShowMenu compares against these values. With no current page it has nothing to hide, and
    // with the title and character away its first call brings both in.
    m_iPage = m_iNextPage = m_iPreviousPage = EPage_None;
    m_iTitleState = m_iCharacterState = EMoveState_Away;

    BuildTitle();

    m_pBoxesSprite = Sprite::createWithSpriteFrameName("ui_boxes.psd");
    m_pCharacterSprite = Sprite::createWithSpriteFrameName("menu_character.psd");
    const Size character = m_pCharacterSprite->getContentSize();
    m_pCharacterSprite->setVisible(false);
    // Three heights drive the jump: rest, peak and just below the screen. A character 200 high
    // rests at 130, peaks at 430 and hides at -100.
    m_fCharacterRestY = 130.0f;
    m_fCharacterTopY = character.height * 1.5f + 130.0f;
    m_fCharacterHiddenY = -(character.height / 2.0f);
    m_pCharacterSprite->setPositionY(m_fCharacterHiddenY);

    // The pages must exist before their menus are added as children below and before Layout looks
    // up their buttons.
    BuildMainPage();
    BuildOptionsPage();
    BuildWorldsPage();
    BuildLevelsPage();

    m_pAboutSprite = Sprite::create("credits.pvr");
    m_pAboutSprite->setVisible(false);
    m_pPageMenus[EPage_Levels]->setVisible(false);
    m_pBackgroundSprite = Sprite::create("ui_background.pvr");

    addChild(m_pBackgroundSprite, kBackgroundZ);
    for (Menu* menu : m_pPageMenus) {
        addChild(menu, kFrontZ);
    }
    addChild(m_pAboutSprite, kPictureZ);
    addChild(m_pTitleSprites[0], kPictureZ);
    addChild(m_pTitleSprites[1], kFrontZ);
    addChild(m_pTitleSprites[2], kFrontZ);
    addChild(m_pCharacterSprite, kFrontZ);
    addChild(m_pBoxesSprite, kPictureZ);
    // ShowMenu and UpdateLockedHint use the hint without a null check, so it has to be built
    // before the layer is first shown.
    BuildLockedHint();
    Layout();
    return true;
}

void MainMenuLayer::OnScreenResolutionChanged(float width, float height) {
    MenuLayer::OnScreenResolutionChanged(width, height);
    Layout();
}

// --- layout ---------------------------------------------------------------------------------

void MainMenuLayer::PlaceButton(int page, int tag, float x, float y) {
    // A button that was not built is skipped, so Layout can list the store-dependent buttons
    // without testing for them.
    if (MenuItemSprite* item = GetButton(page, tag)) {
        item->setPosition(x, y);
    }
}

void MainMenuLayer::Layout() {
    MenuHost& host = MenuHost::Get();
    // W and H are the design size; S and E are the left and right limits of the usable interface,
    // to which edge-bound items are tied instead of the screen edges.
    const float W = host.GetDesignScreenWidth();
    const float H = host.GetDesignScreenHeight();
    const float S = host.GetUserInterfaceStart();
    const float E = host.GetUserInterfaceEnd();
    const float x = HalfOf(W);

    Sprite* cloud = m_pTitleSprites[0];
    // The cloud's top edge ends up 64 units above the top of the screen, whatever its height.
    const float cloudY = H - (cloud->getContentSize().height / 2.0f - 64.0f);
    cloud->setPosition(W / 2.0f, cloudY);
    m_pTitleSprites[1]->setPosition(W / 2.0f, cloudY + 55.0f);
    m_pTitleSprites[2]->setPosition(W / 2.0f, cloudY - 55.0f);
    // The lines above put the words at their final x. During a move that would make them jump, so
    // their place is worked out again from the current progress, using the cloud position just
    // set.
    if (m_iTitleState != EMoveState_Away) {
        PlaceTitleWords();
    }

    const Size boxes = m_pBoxesSprite->getContentSize();
    // The picture's right edge meets E and its bottom edge the bottom of the screen.
    m_pBoxesSprite->setPosition(std::trunc(E) - boxes.width / 2.0f, boxes.height / 2.0f);
    m_pCharacterSprite->setPositionX(S + m_pCharacterSprite->getContentSize().width * 0.4f);

    PlaceButton(EPage_Main, ETag_Play, x, 385.0f);
    PlaceButton(EPage_Main, ETag_Options, x, 275.0f);
    PlaceButton(EPage_Main, ETag_MoreGames, x, 165.0f);
    PlaceButton(EPage_Main, ETag_Quit, x, 55.0f);
    // Read after the boxes have been placed, because this button sits relative to them.
    const Vec2 box = m_pBoxesSprite->getPosition();
    PlaceButton(EPage_Main, ETag_GameCircle, std::trunc(box.x) - 2.0f, std::trunc(box.y) - 217.0f);

    const float y0 = static_cast<float>(OptionButtonsAboveAbout() + 1) * kButtonStep;
    PlaceButton(EPage_Options, ETag_Sounds, x, y0);
    PlaceButton(EPage_Options, ETag_Music, x, y0 - kButtonStep);
    PlaceButton(EPage_Options, ETag_Highscores, x, y0 - 2 * kButtonStep);
    PlaceButton(EPage_Options, ETag_Achievements, x, y0 - 3 * kButtonStep);
    PlaceButton(EPage_Options, ETag_AboutUs, x, 220.0f);

    PlaceButton(EPage_Worlds, ETag_World1, x, 330.0f);
    PlaceButton(EPage_Worlds, ETag_World2, x, 220.0f);
    PlaceButton(EPage_Worlds, ETag_World3, x, 110.0f);

    for (int i = 0; i < kLevelsPerWorld; ++i) {
        // Seven columns with centres running evenly from S + 100 to E - 100, and rows 195 apart
        // going down. With S = 0 and E = 1400 the columns stand 200 apart, at 100, 300 and so on
        // up to 1300.
        const float cellX = S + (E - S - 200.0f) / 6.0f * static_cast<float>(i % 7) + 100.0f;
        const float cellY = (H - 110.0f) - 195.0f * static_cast<float>(i / 7);
        PlaceButton(EPage_Levels, ETag_FirstLevel + i, cellX, cellY);
    }
    // The main page has no back button, so it is not in this list.
    for (int page : {EPage_Options, EPage_Worlds, EPage_Levels}) {
        if (MenuItemSprite* back = GetButton(page, ETag_Back)) {
            const Size size = back->getContentSize();
            back->setPosition(std::trunc(S) + size.width, size.height * 0.7f);
        }
    }

    m_fPageHiddenOffset[EPage_Main] = kMainPageHiddenOffset;
    // The top button's height plus half a step: 715 with five buttons above and including about,
    // 495 with three.
    m_fPageHiddenOffset[EPage_Options] =
        -(static_cast<float>(OptionButtonsAboveAbout() + 1) * kButtonStep + kButtonStep / 2.0f);
    m_fPageHiddenOffset[EPage_Worlds] = kWorldsPageHiddenOffset;
    // The first cell is in the top row, so its upper edge is the page's highest point. It depends
    // on the screen height, and this must follow the placing of the cells.
    if (MenuItemSprite* first = m_pLevelItems[0]) {
        m_fPageHiddenOffset[EPage_Levels] =
            -(first->getPositionY() + first->getContentSize().height / 2.0f);
    }
    // Lets a slide-out already under way end at the new offset. About has no menu and keeps the
    // target it has.
    if (m_iPage >= 0 && m_iPage < kMenuPages) {
        m_fPageTargetOffset = m_fPageHiddenOffset[m_iPage];
    }

    // Integer halves keep the full-screen pictures on whole units: a width of 1281 gives 640.
    const float centreX = static_cast<float>(static_cast<int>(W) / 2);
    const float centreY = static_cast<float>(static_cast<int>(H) / 2);
    m_pAboutSprite->setPosition(centreX, centreY);
    m_pBackgroundSprite->setPosition(centreX, centreY);
}

// --- building -------------------------------------------------------------------------------

Sprite* MainMenuLayer::CreateRetainedFrameSprite(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    // The layer's own reference keeps a picture alive while another one is shown on the item; the
    // destructor releases it.
    sprite->retain();
    return sprite;
}

MyMenuItem* MainMenuLayer::CreateButton(Sprite* picture, int tag, float x, float y) {
    // The callback captures this layer, so a button must not outlive it. Buttons are told apart by
    // tag alone in MenuCallback, so a new button needs a tag that is handled there.
    MyMenuItem* item =
        MyMenuItem::create(picture, nullptr, [this](Ref* sender) { MenuCallback(sender); });
    item->setTag(tag);
    item->setPosition(x, y);
    return item;
}

MyMenuItem* MainMenuLayer::CreateButton(const char* frame, int tag, float x, float y) {
    return CreateButton(Sprite::createWithSpriteFrameName(frame), tag, x, y);
}

void MainMenuLayer::BuildTitle() {
    m_pTitleSprites[0] = Sprite::createWithSpriteFrameName("title_cloud.psd");
    m_pTitleSprites[1] = Sprite::createWithSpriteFrameName("title_zorblet.psd");
    m_pTitleSprites[2] = Sprite::createWithSpriteFrameName("title_quimble.psd");
    for (Sprite* s : m_pTitleSprites) {
        // Hidden until BeginTitleMoveState starts the first move.
        s->setVisible(false);
    }
}

// The pages' items are placed by Layout.
void MainMenuLayer::BuildMainPage() {
    std::vector<MenuItem*> items = {
        CreateButton("btn_play.psd", ETag_Play, 0.0f, 0.0f),
        CreateButton("btn_options.psd", ETag_Options, 0.0f, 0.0f),
        CreateButton("btn_moregames.psd", ETag_MoreGames, 0.0f, 0.0f),
        CreateButton("btn_quit.psd", ETag_Quit, 0.0f, 0.0f),
    };
    if (GetStore() == EStorePlatform_Amazon) {
        items.push_back(CreateButton("btn_gamecircle.psd", ETag_GameCircle, 0.0f, 0.0f));
    }
    m_pPageMenus[EPage_Main] = CreatePageMenu(items);
}

void MainMenuLayer::BuildOptionsPage() {
    m_pSoundsOnSprite = CreateRetainedFrameSprite("btn_soundson.psd");
    m_pSoundsOffSprite = CreateRetainedFrameSprite("btn_soundsoff.psd");
    m_pMusicOnSprite = CreateRetainedFrameSprite("btn_musicon.psd");
    m_pMusicOffSprite = CreateRetainedFrameSprite("btn_musicoff.psd");
    // Both items start with the "on" picture whatever the setting; ShowMenu corrects them before
    // the options page comes into view.
    m_pSoundsItem = CreateButton(m_pSoundsOnSprite, ETag_Sounds, 0.0f, 0.0f);
    m_pMusicItem = CreateButton(m_pMusicOnSprite, ETag_Music, 0.0f, 0.0f);
    std::vector<MenuItem*> items = {m_pSoundsItem, m_pMusicItem};
    if (HasSocialGaming()) {
        items.push_back(CreateButton("btn_highscores.psd", ETag_Highscores, 0.0f, 0.0f));
        items.push_back(CreateButton("btn_achievements.psd", ETag_Achievements, 0.0f, 0.0f));
    }
    items.push_back(CreateButton("btn_aboutus.psd", ETag_AboutUs, 0.0f, 0.0f));
    items.push_back(CreateButton("btn_back.psd", ETag_Back, 0.0f, 0.0f));
    m_pPageMenus[EPage_Options] = CreatePageMenu(items);
}

void MainMenuLayer::BuildWorldsPage() {
    // Index 0 is World 2 and index 1 is World 3. World 1 has no locked picture and is not in these
    // arrays, which is why RefreshWorldButtons asks about world i + 1.
    m_pWorldSprites[0] = CreateRetainedFrameSprite("btn_world2.psd");
    m_pWorldLockedSprites[0] = CreateRetainedFrameSprite("btn_world2_locked.psd");
    m_pWorldSprites[1] = CreateRetainedFrameSprite("btn_world3.psd");
    m_pWorldLockedSprites[1] = CreateRetainedFrameSprite("btn_world3_locked.psd");
    m_pWorldItems[0] = CreateButton(m_pWorldSprites[0], ETag_World2, 0.0f, 0.0f);
    m_pWorldItems[1] = CreateButton(m_pWorldSprites[1], ETag_World3, 0.0f, 0.0f);
    m_pPageMenus[EPage_Worlds] = CreatePageMenu({
        CreateButton("btn_world1.psd", ETag_World1, 0.0f, 0.0f),
        m_pWorldItems[0],
        m_pWorldItems[1],
        CreateButton("btn_back.psd", ETag_Back, 0.0f, 0.0f),
    });
}

void MainMenuLayer::BuildLevelsPage() {
    std::vector<MenuItem*> items;
    // One extra place for the back button.
    items.reserve(kLevelsPerWorld + 1);
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        for (int p = 0; p < kCellPictures; ++p) {
            // Each cell has its own full set of pictures, one for each state, so a refresh swaps
            // sprites and creates none.
            m_pLevelCellSprites[i][p] = CreateRetainedFrameSprite(kCellFrames[p]);
        }
        MyMenuItem* item = CreateButton(m_pLevelCellSprites[i][0], ETag_FirstLevel + i, 0.0f, 0.0f);
        char text[8];
        std::snprintf(text, sizeof(text), "%i", i + 1);
        item->SetLabelText(text);
        m_pLevelLabels[i] = item->GetLabel();
        // Made with its longest text, so refreshing the page allocates no more.
        Label* progress = Label::createWithBMFont(GetFontNameForCurrentLanguage(), "100%");
        if (progress != nullptr) {
            const Size cell = item->getContentSize();
            progress->setScale(kCellProgressScale);
            progress->setPosition(cell.width / 2.0f, cell.height - kCellProgressTop);
            progress->setVisible(false);
            item->addChild(progress, 2);
        }
        // May be null when the font label could not be made; RefreshLevelCells skips such cells.
        m_pLevelProgressLabels[i] = progress;
        m_pLevelItems[i] = item;
        items.push_back(item);
    }
    items.push_back(CreateButton("btn_back.psd", ETag_Back, 0.0f, 0.0f));
    m_pPageMenus[EPage_Levels] = CreatePageMenu(items);
}

// --- access ---------------------------------------------------------------------------------

Menu* MainMenuLayer::GetPageMenu(int page) const {
    // About and None have no menu and give null; callers use that to tell button pages from the
    // credits picture.
    return page >= 0 && page < kMenuPages ? m_pPageMenus[page] : nullptr;
}

MenuItemSprite* MainMenuLayer::GetButton(int page, int tag) const {
    Menu* menu = GetPageMenu(page);
    // Null comes back for a page without a menu, a tag that was not built, or a child of another
    // type, so callers test the result.
    return menu != nullptr ? dynamic_cast<MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

Node* MainMenuLayer::GetLevelCellLabel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < kLevelsPerWorld ? m_pLevelLabels[levelIndex] : nullptr;
}

Label* MainMenuLayer::GetLevelCellProgressLabel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < kLevelsPerWorld ? m_pLevelProgressLabels[levelIndex]
                                                           : nullptr;
}

Node* MainMenuLayer::GetLockedHint() const {
    // A hint that has faded out counts as absent.
    return m_pLockedHint != nullptr && m_pLockedHint->isVisible() ? m_pLockedHint : nullptr;
}

bool MainMenuLayer::IsWorldOpen(int world) const {
    if (!IsValidWorldIndex(world)) {
        return false;
    }
    const LevelSelection& selection = LevelSelection::Get();
    // Both conditions must hold: a world marked unlocked still counts as closed while its first
    // level is locked.
    return selection.IsWorldUnlocked(world) &&
           selection.GetLevelState(world, 0) != ELevelState_Locked;
}

// --- showing --------------------------------------------------------------------------------

void MainMenuLayer::OnShow() {
    MenuLayer::OnShow();
    registerTouchEventListener();
    // The back key (escape on the desktop) reaches OnBack through the menu layer's handler.
    registerKeyboardEventListener();
    // The slide, title, character and hint all advance in update, so without this the page would
    // stay at its hidden offset below the screen.
    scheduleUpdate();
    ShowMenu(EPage_Main, true);
}

void MainMenuLayer::OnHide() {
    CommonLayer::OnHide();
    unscheduleUpdate();
    // Full-screen pictures (22 and 13 MB) nothing shows while the game runs; read again on
    // the way back.
    for (Sprite* picture : {m_pBackgroundSprite, m_pAboutSprite})
        if (picture != nullptr && picture->getTexture() != nullptr)
            picture->getTexture()->unload();
}

// Changes page in two steps. With now false it merely records the next page and starts the slide
// out; the current page stays current until UpdatePageSlide calls again with now true, and that
// call swaps visibility and starts the slide in. With now true at once, the old page vanishes
// without sliding, as when leaving the credits by touch.
void MainMenuLayer::ShowMenu(int page, bool now) {
    // In a deferred change this runs twice, and both times the current page is still the one being
    // left, so the back target comes out right.
    m_iPreviousPage = m_iPage;
    if (now) {
        m_iPage = page;
        m_iNextPage = EPage_None;
        m_iPagePhase = EPagePhase_SlidingIn;
        if (Menu* menu = GetPageMenu(page)) {
            m_fPageTargetOffset = m_fPageHiddenOffset[page];
            if (page == EPage_Levels) {
                // Done before the menu becomes visible, so cells of a previously chosen world are
                // not seen.
                RefreshLevelCells();
            }
            menu->setVisible(true);
            // Keyboard and gamepad focus starts again on the page's first item.
            menu->setFocusedItem(nullptr);
        } else if (page == EPage_About) {
            m_pAboutSprite->setVisible(true);
        }
        // Showing the page that is already up (the layer shown again, a page chosen twice)
        // must not hide it.
        if (m_iPreviousPage != page) {
            if (Menu* previous = GetPageMenu(m_iPreviousPage)) {
                previous->setVisible(false);
            } else if (m_iPreviousPage == EPage_About) {
                m_pAboutSprite->setVisible(false);
            }
        }
        // Starts the new page at its hidden position, from which the slide brings it up to 0.
        m_fPageOffset = m_fPageTargetOffset;
        // A hint belongs to the page that raised it and must not linger over the next one.
        if (m_iPreviousPage != page) {
            m_pLockedHint->setVisible(false);
        }
        // The boxes picture carries the social icons, which answer on these pages only; on
        // the level and about pages it would lie over the right column and the home-page link.
        m_pBoxesSprite->setVisible(page == EPage_Main || page == EPage_Options ||
                                   page == EPage_Worlds);
    } else {
        m_iNextPage = page;
        // The slide starts from the current offset, so a page still coming in turns round where it
        // is.
        m_iPagePhase = EPagePhase_SlidingOut;
    }

    // The title belongs to the main and worlds pages. The test uses the current page, so in a
    // deferred change it leaves or enters when the new page arrives.
    if ((m_iPage == EPage_Main || m_iPage == EPage_Worlds) && m_iTitleState != EMoveState_Resting) {
        BeginTitleMoveState(EMoveState_ComingIn);
    } else if ((m_iPage == EPage_Options || m_iPage == EPage_Levels || m_iPage == EPage_About) &&
               m_iTitleState != EMoveState_Away) {
        BeginTitleMoveState(EMoveState_GoingOut);
    }

    if (m_iPage == EPage_Main) {
        // The character belongs to the main page alone. The state tests keep a repeated call from
        // restarting a jump already under way.
        if (m_iCharacterState != EMoveState_ComingIn && m_iCharacterState != EMoveState_Resting) {
            BeginMenuCharacterMoveState(EMoveState_ComingIn);
        }
    } else if (m_iCharacterState != EMoveState_GoingOut && m_iCharacterState != EMoveState_Away) {
        BeginMenuCharacterMoveState(EMoveState_GoingOut);
    }

    // Also tests the next page, so the pictures are already right when the options page slides in.
    if (m_iPage == EPage_Options || m_iNextPage == EPage_Options) {
        UpdateMusicAndSoundsButtons();
    }
    if (m_iPage == EPage_Worlds) {
        RefreshWorldButtons();
    }
}

void MainMenuLayer::RefreshWorldButtons() {
    for (int i = 0; i < 2; ++i) {
        // Array index 0 asks about world 1, which is the button labelled World 2.
        const bool unlocked = IsWorldOpen(i + 1);
        SetNormalImageIfChanged(m_pWorldItems[i],
                                unlocked ? m_pWorldSprites[i] : m_pWorldLockedSprites[i]);
    }
}

int MainMenuLayer::GetLevelStateShown(int levelIndex) const {
    if (!IsValidWorldIndex(m_iSelectedWorld) || levelIndex < 0 || levelIndex >= kLevelsPerWorld) {
        // With no valid world or level the cell counts as locked, so it can be neither played nor
        // read from the record.
        return ELevelState_Locked;
    }
    const int state = LevelSelection::Get().GetLevelState(m_iSelectedWorld, levelIndex);
    // The record refuses other values; should one slip through, the cell stays shut.
    return state >= ELevelState_Open && state <= ELevelState_Locked ? state : ELevelState_Locked;
}

void MainMenuLayer::RefreshLevelCells() {
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        const int state = GetLevelStateShown(i);
        // The state serves as the picture index; GetLevelStateShown has limited its range.
        SetNormalImageIfChanged(m_pLevelItems[i], m_pLevelCellSprites[i][state]);
        if (m_pLevelLabels[i] != nullptr) {
            m_pLevelLabels[i]->setVisible(state != ELevelState_Locked);
        }
        // How far the best attempt got, for a level not finished yet (open without a rating
        // or skipped) that has been tried.
        Label* progress = m_pLevelProgressLabels[i];
        if (progress == nullptr) {
            continue;
        }
        const int best = IsValidWorldIndex(m_iSelectedWorld)
                             ? LevelSelection::Get().GetLevelBestProgress(m_iSelectedWorld, i)
                             : 0;
        // Shows 1 to 99: 0 means there is nothing to report, and 100 is left out.
        const bool shown =
            (state == ELevelState_Open || state == ELevelState_Skipped) && best > 0 && best < 100;
        progress->setVisible(shown);
        if (shown) {
            char text[16];
            // The localised format must take exactly one int. With the default, a best of 37
            // prints as 37%.
            std::snprintf(text, sizeof(text), GetLocalizedFormat("level_best_progress", "%i%%"),
                          best);
            progress->setString(text);
        }
    }
}

// --- locked worlds and levels ------------------------------------------------------------

void MainMenuLayer::BuildLockedHint() {
    m_pLockedHint = Sprite::createWithSpriteFrameName("ui_hint_box.psd");
    // An empty sprite stands in when the frame is missing, so the pointer can be used unchecked
    // elsewhere.
    if (m_pLockedHint == nullptr) {
        m_pLockedHint = Sprite::create();
    }
    m_pLockedHint->setVisible(false);
    addChild(m_pLockedHint, kFrontZ + 1);
    m_pLockedHintLabel = Label::createWithBMFont(GetFontNameForCurrentLanguage(), "");
    if (m_pLockedHintLabel != nullptr) {
        // As a child the label moves and hides with the box, but its opacity is set separately
        // each time.
        m_pLockedHint->addChild(m_pLockedHintLabel, 1);
    }
}

void MainMenuLayer::ShowLockedHint(const char* text) {
    MenuHost& host = MenuHost::Get();
    const float W = host.GetDesignScreenWidth();
    const float y = m_iPage == EPage_Levels ? kLevelsHintY : kWorldsHintY;
    m_pLockedHint->setPosition(HalfOf(W), y);
    // The previous hint may be half faded, so opacity and clock both start afresh; a second tap
    // shows the hint for its full time again.
    m_pLockedHint->setOpacity(255);
    m_pLockedHint->setVisible(true);
    m_fLockedHintTime = 0.0f;
    if (m_pLockedHintLabel == nullptr) {
        return;
    }
    // The words fill the box right of its padlock, smaller when a language needs more room.
    const Size box = m_pLockedHint->getContentSize();
    // The padlock takes a square as wide as the box is high. A box of 600 by 80 leaves 496 for the
    // text, centred at x = 80 + 248 = 328.
    const float room = box.width - box.height - 24.0f;
    m_pLockedHintLabel->setString(text);
    // Clears the scale left by an earlier hint before measuring. With 496 of room, a text 900 wide
    // is scaled to 0.55, while one 500 wide stays at the 0.7 limit.
    m_pLockedHintLabel->setScale(1.0f);
    const float width = m_pLockedHintLabel->getContentSize().width;
    m_pLockedHintLabel->setScale(width > 0.0f ? std::min(kHintMaxScale, room / width)
                                              : kHintMaxScale);
    m_pLockedHintLabel->setPosition(box.height + room / 2.0f, box.height / 2.0f);
    m_pLockedHintLabel->setOpacity(255);
}

void MainMenuLayer::ShowWorldLockedHint(int world) {
    char text[96];
    // The index counts from 0 but the text from 1, so index 1 reads "Finish World 1 to open World
    // 2". A translated format must take two ints in this order.
    std::snprintf(text, sizeof(text),
                  GetLocalizedFormat("locked_world", "Finish World %i to open World %i"), world,
                  world + 1);
    ShowLockedHint(text);
}

void MainMenuLayer::UpdateLockedHint(float dt) {
    if (!m_pLockedHint->isVisible()) {
        return;
    }
    m_fLockedHintTime += dt;
    if (m_fLockedHintTime >= kHintShown + kHintFade) {
        m_pLockedHint->setVisible(false);
        return;
    }
    // Before 1.8 seconds the value is above 1 and the clamp holds it at full opacity. At 2.1
    // seconds it is 0.5, an opacity of about 127.
    const float fade = std::clamp(1.0f - (m_fLockedHintTime - kHintShown) / kHintFade, 0.0f, 1.0f);
    const auto opacity = static_cast<uint8_t>(fade * 255.0f);
    m_pLockedHint->setOpacity(opacity);
    if (m_pLockedHintLabel != nullptr) {
        m_pLockedHintLabel->setOpacity(opacity);
    }
}

void MainMenuLayer::UpdateMusicAndSoundsButtons() {
    MenuHost& host = MenuHost::Get();
    SetNormalImageIfChanged(m_pSoundsItem,
                            host.IsSoundsOn() ? m_pSoundsOnSprite : m_pSoundsOffSprite);
    SetNormalImageIfChanged(m_pMusicItem, host.IsMusicOn() ? m_pMusicOnSprite : m_pMusicOffSprite);
}

void MainMenuLayer::BeginTitleMoveState(int state) {
    m_iTitleState = state;
    if (state == EMoveState_ComingIn) {
        const float W = MenuHost::Get().GetDesignScreenWidth();
        // The cloud starts at scale zero and the words just off opposite edges, so nothing flashes
        // in its final place before the first update.
        m_fTitleProgress = 0.0f;
        m_pTitleSprites[0]->setScale(0.0f);
        Sprite* first = m_pTitleSprites[1];
        Sprite* second = m_pTitleSprites[2];
        first->setPositionX(W + first->getContentSize().width / 2.0f);
        second->setPositionX(-(second->getContentSize().width / 2.0f));
    } else if (state == EMoveState_GoingOut) {
        // Leaving runs the same progress backwards, from 1 to 0.
        m_fTitleProgress = 1.0f;
    }
    for (Sprite* s : m_pTitleSprites) {
        s->setVisible(state != EMoveState_Away);
    }
}

void MainMenuLayer::BeginMenuCharacterMoveState(int state) {
    m_iCharacterState = state;
    if (state == EMoveState_ComingIn) {
        // Coming in and going out both begin by rising; they differ in where the rise starts and
        // where the fall ends, which UpdateCharacter decides.
        m_fCharacterProgress = 0.0f;
        m_iCharacterPhase = ECharacterPhase_Rising;
        m_pCharacterSprite->setPositionY(-(m_pCharacterSprite->getContentSize().height / 2.0f));
    } else if (state == EMoveState_GoingOut) {
        m_fCharacterProgress = 0.0f;
        m_iCharacterPhase = ECharacterPhase_Rising;
    }
    m_pCharacterSprite->setVisible(state != EMoveState_Away);
}

// --- frame update ---------------------------------------------------------------------------

void MainMenuLayer::update(float dt) {
    // The slide goes first because it may call ShowMenu, which starts title and character moves
    // that then advance in the same frame. The cover check comes last, when the current page is
    // settled.
    UpdatePageSlide(dt);
    UpdateTitle(dt);
    UpdateCharacter(dt);
    UpdateLockedHint(dt);
    MenuLayer::update(dt);
    EnablePageUnlessCovered();
}

void MainMenuLayer::UpdatePageSlide(float dt) {
    switch (m_iPagePhase) {
    case EPagePhase_SlidingIn:
        m_fPageOffset += kPageSlideSpeed * dt;
        // Stops exactly at 0, since a long frame would otherwise carry the page past its place.
        if (m_fPageOffset >= 0.0f) {
            m_fPageOffset = 0.0f;
            m_iPagePhase = EPagePhase_Resting;
        }
        break;
    case EPagePhase_SlidingOut:
        m_fPageOffset -= kPageSlideSpeed * dt;
        if (m_fPageOffset <= m_fPageTargetOffset) {
            m_fPageOffset = m_fPageTargetOffset;
            m_iPagePhase = EPagePhase_Gone;
        }
        break;
    case EPagePhase_Gone:
        // No next page means a level was picked, so the menu has slid away to make room for the
        // game.
        if (m_iNextPage == EPage_None) {
            LevelSelection::Get().PlayLevel(m_iSelectedWorld, m_iSelectedLevel);
        } else {
            ShowMenu(m_iNextPage, true);
        }
        break;
    default:
        break;
    }
    // Looked up after the switch, because ShowMenu may have changed the current page; the new menu
    // then gets its starting offset in this same frame.
    if (Menu* menu = GetPageMenu(m_iPage)) {
        menu->setPositionY(m_fPageOffset);
    }
}

void MainMenuLayer::UpdateTitle(float dt) {
    if (m_iTitleState == EMoveState_ComingIn) {
        m_fTitleProgress += kTitleSpeed * dt;
        if (m_fTitleProgress >= 1.0f) {
            m_fTitleProgress = 1.0f;
            m_iTitleState = EMoveState_Resting;
        }
    } else if (m_iTitleState == EMoveState_GoingOut) {
        m_fTitleProgress -= kTitleSpeed * dt;
        if (m_fTitleProgress <= 0.0f) {
            m_fTitleProgress = 0.0f;
            m_iTitleState = EMoveState_Away;
            for (Sprite* s : m_pTitleSprites) {
                s->setVisible(false);
            }
        }
    }
    // Once away the words are hidden, and BeginTitleMoveState will place them again.
    if (m_iTitleState == EMoveState_Away) {
        return;
    }
    PlaceTitleWords();
}

void MainMenuLayer::PlaceTitleWords() {
    const float W = MenuHost::Get().GetDesignScreenWidth();
    Sprite* cloud = m_pTitleSprites[0];
    Sprite* first = m_pTitleSprites[1];
    const float t = m_fTitleProgress;
    cloud->setScale(t);
    const float cloudX = cloud->getPositionX();
    // The distance from the cloud's centre to a spot just off the right edge; the second word uses
    // the same distance to the left. With W = 1000, the cloud at 500 and a word 400 wide it is
    // 700, so at progress 0.5 the words stand at 850 and 150.
    const float travel = (W + first->getContentSize().width / 2.0f) - cloudX;
    first->setPositionX(cloudX + travel * (1.0f - t));
    m_pTitleSprites[2]->setPositionX(cloudX - travel * (1.0f - t));
}

void MainMenuLayer::UpdateCharacter(float dt) {
    if (m_iCharacterState != EMoveState_ComingIn && m_iCharacterState != EMoveState_GoingOut) {
        return;
    }
    // Kept in a local because the state changes below when the fall ends, while the final position
    // still depends on the direction.
    const bool comingIn = m_iCharacterState == EMoveState_ComingIn;
    float from = 0.0f;
    if (m_iCharacterPhase == ECharacterPhase_Rising) {
        m_fCharacterProgress += kCharacterSpeed * dt;
        if (m_fCharacterProgress >= 1.0f) {
            // At progress 1 the position is the peak whatever the starting height, so changing
            // from rise to fall causes no jump.
            m_fCharacterProgress = 1.0f;
            m_iCharacterPhase = ECharacterPhase_Falling;
        }
        // Coming in it jumps up from below the screen; going out it jumps up from its rest.
        from = comingIn ? m_fCharacterHiddenY : m_fCharacterRestY;
    } else if (m_iCharacterPhase == ECharacterPhase_Falling) {
        m_fCharacterProgress -= kCharacterSpeed * dt;
        if (m_fCharacterProgress <= 0.0f) {
            m_fCharacterProgress = 0.0f;
            m_iCharacterPhase = ECharacterPhase_Idle;
            m_iCharacterState = comingIn ? EMoveState_Resting : EMoveState_Away;
            if (!comingIn) {
                m_pCharacterSprite->setVisible(false);
            }
        }
        // It lands at rest, or falls out below the screen.
        from = comingIn ? m_fCharacterRestY : m_fCharacterHiddenY;
    } else {
        return;
    }
    // With rest 130, peak 430 and hidden -100, half progress coming in gives 165 on the way up and
    // 280 on the way down.
    m_pCharacterSprite->setPositionY(from + (m_fCharacterTopY - from) * m_fCharacterProgress);
}

void MainMenuLayer::OnCloseTamsikAd() {
    MenuLayer::OnCloseTamsikAd();
    // The page takes keys and touches again at once, not only from the next frame.
    EnablePageUnlessCovered();
}

void MainMenuLayer::EnablePageUnlessCovered() {
    Menu* menu = GetPageMenu(m_iPage);
    // While the cross-promotion overlay covers the menu, keys and gamepad must not work the
    // page beneath it, just as its touches do not.
    const Node* overlay = MenuHost::Get().GetTamsikAdLayer();
    // An overlay counts when it is visible and shares this layer's parent; one attached elsewhere
    // does not block the page.
    const bool covered =
        overlay != nullptr && overlay->getParent() == getParent() && overlay->isVisible();
    // Enabled and covered being equal means the menu is in the wrong state, so it is touched just
    // when it has to flip.
    if (menu != nullptr && menu->isEnabled() == covered) {
        menu->setEnabled(!covered);
    }
}

// --- input ----------------------------------------------------------------------------------

void MainMenuLayer::MenuCallback(Ref* sender) {
    Node* node = dynamic_cast<Node*>(sender);
    if (node == nullptr) {
        return;
    }
    MenuHost& host = MenuHost::Get();
    const int tag = node->getTag();
    // Cases that break play the tap sound at the end. Those that return either play their own,
    // leave it to the function they call, or stay silent, as quitting does.
    switch (tag) {
    case ETag_Play:
        ShowMenu(EPage_Worlds, false);
        break;
    case ETag_Options:
        ShowMenu(EPage_Options, false);
        break;
    case ETag_MoreGames:
        host.PlaySound("btn_tap");
        PlatformCalls::Get().OpenDeveloperAppStoreURL();
        return;
    case ETag_AboutUs:
        ShowMenu(EPage_About, false);
        break;
    case ETag_GameCircle:
        host.PlaySound("btn_tap");
        PlatformCalls::Get().SocialGamingShowLeaderboard(nullptr);
        return;
    case ETag_Quit:
        host.QuitApplication();
        return;
    case ETag_Highscores:
        PlatformCalls::Get().SocialGamingShowLeaderboard(nullptr);
        break;
    case ETag_Achievements:
        PlatformCalls::Get().SocialGamingShowAchievements();
        break;
    case ETag_Sounds:
        host.SetSoundsOn(!host.IsSoundsOn());
        UpdateMusicAndSoundsButtons();
        break;
    case ETag_Music:
        host.SetMusicOn(!host.IsMusicOn());
        UpdateMusicAndSoundsButtons();
        break;
    case ETag_World1:
        m_iSelectedWorld = 0;
        ShowMenu(EPage_Levels, false);
        break;
    case ETag_World2:
    case ETag_World3: {
        // Relies on the three world tags being consecutive: World 2 gives index 1 and World 3
        // index 2.
        const int world = tag - ETag_World1;
        if (!IsWorldOpen(world)) {
            host.PlaySound("disabled");
            // World n opens when the last level of world n - 1 is finished.
            ShowWorldLockedHint(world);
            return;
        }
        m_iSelectedWorld = world;
        ShowMenu(EPage_Levels, false);
        break;
    }
    case ETag_Back:
        OnBack();
        return;
    default:
        // Level cells share one range of tags, and a tag outside it is ignored without a sound.
        if (tag >= ETag_FirstLevel && tag <= ETag_LastLevel) {
            OnSelectLevelMenuCallback(tag);
        }
        return;
    }
    host.PlaySound("btn_tap");
}

void MainMenuLayer::OnSelectLevelMenuCallback(int tag) {
    MenuHost& host = MenuHost::Get();
    const int index = tag - ETag_FirstLevel;
    if (GetLevelStateShown(index) == ELevelState_Locked) {
        host.PlaySound("disabled");
        // A level opens when the one before it is finished; the one to finish is the last
        // level before it that is open. With none, the world itself is not reached yet.
        int open = index - 1;
        // Walks back to the nearest level that is not locked. If index 5 is tapped and 0 to 2 are
        // open, it stops at 2 and the hint names level 3.
        while (open >= 0 && GetLevelStateShown(open) == ELevelState_Locked) {
            --open;
        }
        if (open < 0 && m_iSelectedWorld > 0) {
            ShowWorldLockedHint(m_iSelectedWorld);
        } else {
            char text[96];
            // In the first world with nothing open, open is -1 and max turns it into level 1.
            std::snprintf(text, sizeof(text),
                          GetLocalizedFormat("locked_level", "Finish level %i first"),
                          std::max(open, 0) + 1);
            ShowLockedHint(text);
        }
        return;
    }
    // Counts from 1, unlike index and the selected world, which count from 0; PlayLevel receives
    // it in this form.
    m_iSelectedLevel = tag - (ETag_FirstLevel - 1);
    // No next page: UpdatePageSlide starts the level once this page has slid out.
    ShowMenu(EPage_None, false);
    host.PlaySound("btn_tap");
}

void MainMenuLayer::OnBack() {
    switch (m_iPage) {
    case EPage_Options:
    case EPage_Worlds:
        ShowMenu(EPage_Main, false);
        break;
    case EPage_Levels:
    case EPage_About:
        // ShowMenu overwrites the previous page, but its parameter is a copy, so the target
        // survives.
        ShowMenu(m_iPreviousPage, false);
        break;
    default:
        // On the main page there is nowhere to go back to, so the key does nothing and no sound
        // plays.
        return;
    }
    MenuHost::Get().PlaySound("btn_tap");
}

bool MainMenuLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || touch == nullptr) {
        return false;
    }
    return OnPictureAreaTouch(touch->getLocation());
}

bool MainMenuLayer::OnPictureAreaTouch(const Vec2& location) {
    MenuHost& host = MenuHost::Get();
    // Touches arrive in scaled coordinates, so the design-space limits below are multiplied by
    // this factor.
    const float k = host.GetSizeScaleFactor();
    if (m_iPage == EPage_Main || m_iPage == EPage_Options || m_iPage == EPage_Worlds) {
        if (!host.IsPointInSprite(location, m_pBoxesSprite, ScaleFactorDefault, true)) {
            return false;
        }
        const Vec2 box = m_pBoxesSprite->getPosition();
        // Only a band 60 to 150 units below the picture's centre carries the icons. With the
        // centre at y = 200 and a factor of 2, touches between 100 and 280 count. The centre line
        // then separates the two links.
        if (location.y <= (box.y - 150.0f) * k || location.y >= (box.y - 60.0f) * k) {
            return false;
        }
        if (location.x < box.x * k) {
            PlatformCalls::Get().OpenTwitterURL();
        } else {
            PlatformCalls::Get().OpenFacebookURL();
        }
        host.PlaySound("btn_tap");
        return true;
    }
    if (m_iPage == EPage_About) {
        const float S = host.GetUserInterfaceStart();
        // The lower region from 780 to 1000 right of S is the home-page link; a touch elsewhere
        // closes the credits and shows the options page at once, since the picture does not slide.
        if (location.x > (S + 780.0f) * k && location.x < (S + 1000.0f) * k &&
            location.y < 230.0f * k) {
            PlatformCalls::Get().OpenHomePageURL();
        } else {
            ShowMenu(EPage_Options, true);
        }
        host.PlaySound("btn_tap");
        return true;
    }
    return false;
}
