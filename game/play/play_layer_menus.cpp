// The pause menu and the use-token menu: they slide up from below the screen in 0.5 s while
// the screen dims to half, and slide back down when a button is pressed.

#include "app/play_host.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "ui/my_menu_item.h"

#include <algorithm>
#include <cmath>

namespace {
// Phases run in the order opening, open, closing, closed. AnimateMenu advances the two moving
// phases and does nothing in the two resting ones, so a menu waits in open until HideMenu starts
// it closing.
constexpr int kMenuOpening = 0;
constexpr int kMenuClosing = 1;
constexpr int kMenuOpen = 2;
constexpr int kMenuClosed = 3;
// Menu ids are stored in m_iMenu, m_iPreviousMenu and m_iNextMenu, where -1 stands for no menu.
constexpr int kPauseMenu = 0;
constexpr int kTokenMenu = 1;
constexpr int kMenuZ = 15;
// Button tags.
constexpr int kResume = 0;
// Tags double as indexes into m_pMenuButtons, so they must stay unique across both menus and
// within the 0 to 4 that GetMenuButton accepts. LayoutMenus also relies on the first three being
// consecutive.
constexpr int kQuitToMenu = 1;
constexpr int kUseToken = 2;
constexpr int kYes = 3;
constexpr int kNo = 4;
constexpr float kButtonStep = 110.0f;
} // namespace

MyMenuItem* PlayLayer::CreateMenuButton(Menu* menu, const char* frame, int tag, float x, float y) {
    Sprite* normal = Sprite::createWithSpriteFrameName(frame);
    // Without art for the frame the button gets an empty sprite, so it still exists and keeps its
    // tag and callback.
    if (!normal)
        normal = Sprite::create();
    MyMenuItem* item =
        MyMenuItem::create(normal, nullptr, [this](Ref* sender) { MenuCallback(sender); });
    if (!item)
        return nullptr;
    item->setTag(tag);
    item->setPosition(x, y);
    menu->addChild(item);
    // LayoutMenus, GetMenuButton and ShowMenu find the button through this entry. After a failed
    // create it is never written, which is why they test for null.
    m_pMenuButtons[tag] = item;
    return item;
}

void PlayLayer::CreatePauseMenu() {
    m_pPauseMenu = Menu::create();
    m_pPauseMenu->setPosition(0.0f, 0.0f);
    m_pPauseMenu->setVisible(false);
    m_pHUDNode->addChild(m_pPauseMenu, kMenuZ);
    // The zero positions are placeholders; LayoutMenus sets the real ones, since they depend on
    // the screen and button sizes.
    CreateMenuButton(m_pPauseMenu, "btn_resume.psd", kResume, 0.0f, 0.0f);
    CreateMenuButton(m_pPauseMenu, "btn_quittomenu.psd", kQuitToMenu, 0.0f, 0.0f);
    CreateMenuButton(m_pPauseMenu, "btn_usetoken.psd", kUseToken, 0.0f, 0.0f);
}

void PlayLayer::CreateUseTokenMenu() {
    m_pTokenMenu = Menu::create();
    m_pTokenMenu->setPosition(0.0f, 0.0f);
    m_pTokenMenu->setVisible(false);
    m_pHUDNode->addChild(m_pTokenMenu, kMenuZ);
    CreateMenuButton(m_pTokenMenu, "btn_yes.psd", kYes, 0.0f, 0.0f);
    CreateMenuButton(m_pTokenMenu, "btn_no.psd", kNo, 0.0f, 0.0f);

    // The question rides with the menu, so it slides in and out with the buttons.
    const char* texts[3] = {"are you sure", "you want to use a token",
                            "to skip the current level?"};
    for (int i = 0; i < 3; ++i) {
        Label* label = Label::createWithBMFont("font.fnt", texts[i]);
        if (!label)
            continue;
        label->setScale(0.9f);
        label->setVisible(false);
        m_pTokenMenu->addChild(label, 1);
        m_pTokenLabels[i] = label;
    }
}

// Works out the resting place of each button and how far each menu must drop to leave the screen.
// It doesn't move a menu that is already showing; PlaceShownMenu does that from the new distances.
void PlayLayer::LayoutMenus() {
    const float W = m_fScreenWidth;
    const float H = m_fScreenHeight;
    MyMenuItem* resume = m_pMenuButtons[kResume];
    const float half = resume ? resume->getContentSize().height * 0.5f : 0.0f;
    // The top row sits above the middle, and truncation keeps it on a whole unit. With H = 960 and
    // a button 100 high: (960 + 330) / 2 - 50 = 595, so the rows are 595, 485 and 375.
    const float y0 = std::trunc((H + 330.0f) * 0.5f - half);
    const float pauseRows[3] = {y0, y0 - kButtonStep, y0 - 2.0f * kButtonStep};
    for (int tag : {kResume, kQuitToMenu, kUseToken})
        if (m_pMenuButtons[tag])
            m_pMenuButtons[tag]->setPosition(W * 0.5f, pauseRows[tag - kResume]);
    // Shifting the whole menu by this puts the top button's position at -55, with the others lower
    // still. A top row at 595 gives -650.
    m_fPauseMenuSlide = -(y0 + 55.0f);

    MyMenuItem* yes = m_pMenuButtons[kYes];
    const float h = yes ? yes->getContentSize().height : 0.0f;
    // This menu is stacked from the bottom by button height. With h = 100, yes is at 200, no at
    // 90, the text lines at 400, 360 and 320, and the slide is -255.
    const float y1 = std::trunc(2.0f * h);
    if (yes)
        yes->setPosition(W * 0.5f, y1);
    if (m_pMenuButtons[kNo])
        m_pMenuButtons[kNo]->setPosition(W * 0.5f, y1 - kButtonStep);
    // The slide is measured from the yes button, not from the text above it. In the example the
    // top line only drops from 400 to 145, so it is the opacity fade that makes the text
    // disappear.
    m_fTokenMenuSlide = -(y1 + 55.0f);
    const float rows[3] = {2.0f, 1.6f, 1.2f};
    for (int i = 0; i < 3; ++i)
        if (m_pTokenLabels[i])
            m_pTokenLabels[i]->setPosition(W * 0.5f, y1 + h * rows[i]);
}

void PlayLayer::PlaceShownMenu() {
    if (m_iMenu != kPauseMenu && m_iMenu != kTokenMenu)
        return;
    // m_fMenuSlide is a copy taken when the menu was shown, so it must be refreshed after a new
    // layout or the rest of the slide would use the old distance.
    m_fMenuSlide = m_iMenu == kPauseMenu ? m_fPauseMenuSlide : m_fTokenMenuSlide;
    Menu* menu = m_iMenu == kPauseMenu ? m_pPauseMenu : m_pTokenMenu;
    // These are the same formulas as in AnimateMenu and must stay in step with them. An open menu
    // has time 1, which gives offset 0.
    if (m_iMenuPhase == kMenuOpening || m_iMenuPhase == kMenuOpen)
        PlaceMenu(menu, (1.0f - m_fMenuTime) * m_fMenuSlide);
    else if (m_iMenuPhase == kMenuClosing)
        PlaceMenu(menu, m_fMenuTime * m_fMenuSlide);
}

MenuItem* PlayLayer::GetMenuButton(int tag) const {
    return tag >= 0 && tag < 5 ? m_pMenuButtons[tag] : nullptr;
}

void PlayLayer::PlaceMenu(Menu* menu, float y) {
    if (menu)
        menu->setPositionY(y);
}

void PlayLayer::SetTokenLabelsOpacity(float fraction) {
    // The clamp comes before the cast because a float outside the range of uint8_t has no defined
    // conversion. Half gives 127.5, stored as 127.
    const uint8_t opacity = static_cast<uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255.0f);
    for (Label* label : m_pTokenLabels)
        if (label)
            label->setOpacity(opacity);
}

// Starts the slide in; AnimateMenu does the rest. The menus must have been created and laid out
// first, because the slide distance is read here and the menu is used without a null test.
void PlayLayer::ShowMenu(int menu) {
    // Remembering the menu being replaced tells AnimateMenu whether to dim the screen. On a change
    // from one menu to the other the screen is already dimmed, and starting from 0 again would
    // make it flash.
    m_iPreviousMenu = m_iMenu;
    m_iNextMenu = -1;
    m_iMenu = menu;
    m_iMenuPhase = kMenuOpening;
    m_fMenuTime = 0.0f;
    if (m_iPreviousMenu == -1)
        SetFadeOpacity(0.0f);
    ShowFade(true);
    m_fMenuSlide = menu == kPauseMenu ? m_fPauseMenuSlide : m_fTokenMenuSlide;
    Menu* shown = menu == kPauseMenu ? m_pPauseMenu : m_pTokenMenu;
    // The menu is moved below the screen before it becomes visible, so it can't appear for a
    // moment at its old place.
    PlaceMenu(shown, m_fMenuSlide);
    shown->setVisible(true);
    if (menu == kPauseMenu) {
        // The index test must come first, as it guards the array access. The token count is read
        // afresh on each showing, so the button follows the current record.
        const bool hasToken =
            IsValidWorldIndex(m_iWorld) && PlayHost::Get().GetRecord().worldTokens[m_iWorld] > 0;
        if (m_pMenuButtons[kUseToken])
            m_pMenuButtons[kUseToken]->setVisible(hasToken);
    } else {
        SetTokenLabelsOpacity(0.0f);
        for (Label* label : m_pTokenLabels)
            if (label)
                label->setVisible(true);
    }
}

// Runs twice for a menu that closes for good: the button press starts the slide, then AnimateMenu
// calls again once the phase is closed, and only that second call carries out the choice. On a
// change of menu the second call doesn't happen.
void PlayLayer::HideMenu(int nextMenu) {
    if (m_iMenuPhase != kMenuClosed) {
        m_iMenuPhase = kMenuClosing;
        m_fMenuTime = 0.0f;
        m_iNextMenu = nextMenu;
        return;
    }
    ShowFade(false);
    PlayHost* host = &PlayHost::Get();
    // Both values are copied because the members are cleared before the choice acts.
    const int menu = m_iMenu;
    const int choice = m_iMenuChoice;
    m_iMenuChoice = -1;
    // The menu is gone before a choice acts: quitting switches scenes and a skip enters a new
    // state, and neither may find a menu still counted as open.
    m_iMenu = -1;
    m_iPreviousMenu = -1;
    m_iNextMenu = -1;
    if (menu == kPauseMenu) {
        m_pPauseMenu->setVisible(false);
        if (choice == kResume) {
            PauseGame(false);
            host->ResumeMusic();
        } else if (choice == kQuitToMenu) {
            // The effects were paused with the game; none may stay paused in the menus.
            AudioEngine::getInstance()->resumeAllEffects();
            ReportStarAchievements();
            SubmitHighscores();
            host->RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
        }
    } else if (menu == kTokenMenu) {
        m_pTokenMenu->setVisible(false);
        for (Label* label : m_pTokenLabels)
            if (label)
                label->setVisible(false);
        if (choice == kYes) {
            PauseGame(false);
            // Skipping needs a token; the menu offers it only then, and a skip without one is
            // refused here too.
            if (IsValidWorldIndex(m_iWorld) && host->GetRecord().worldTokens[m_iWorld] > 0) {
                // The flag is set first so that it already holds when the new state begins.
                // ResetLevel clears it for the next attempt.
                m_bSkipLevel = true;
                BeginPlayState(EPlayState_LevelComplete);
            }
            host->ResumeMusic();
        }
    }
}

void PlayLayer::AnimateMenu(float dt) {
    Menu* menu = m_iMenu == kPauseMenu ? m_pPauseMenu : m_pTokenMenu;
    if (m_iMenuPhase == kMenuOpening) {
        // Time runs from 0 to 1 at twice real time, hence 0.5 s. With dt = 0.125 it goes 0.25,
        // 0.5, 0.75, 1, and a slide of -650 gives offsets -487.5, -325, -162.5, 0.
        m_fMenuTime += 2.0f * dt;
        if (m_fMenuTime >= 1.0f) {
            // Capping at 1 keeps a long frame from carrying the menu past its resting place.
            m_fMenuTime = 1.0f;
            m_iMenuPhase = kMenuOpen;
        }
        PlaceMenu(menu, (1.0f - m_fMenuTime) * m_fMenuSlide);
        if (m_iPreviousMenu == -1)
            SetFadeOpacity(m_fMenuTime * 0.5f);
        SetTokenLabelsOpacity(m_fMenuTime);
    } else if (m_iMenuPhase == kMenuClosing) {
        m_fMenuTime += 2.0f * dt;
        if (m_fMenuTime >= 1.0f) {
            m_fMenuTime = 1.0f;
            m_iMenuPhase = kMenuClosed;
        }
        PlaceMenu(menu, m_fMenuTime * m_fMenuSlide);
        // The screen brightens only when no other menu follows; otherwise it stays at half for the
        // next one.
        if (m_iNextMenu == -1)
            SetFadeOpacity(0.5f - m_fMenuTime * 0.5f);
        SetTokenLabelsOpacity(1.0f - m_fMenuTime);
        if (m_iMenuPhase == kMenuClosed) {
            if (m_iNextMenu != -1) {
                menu->setVisible(false);
                // ShowMenu takes the id by value, so it can clear m_iNextMenu without losing it.
                // It also sets the phase back to opening.
                ShowMenu(m_iNextMenu);
            } else {
                HideMenu(-1);
            }
        }
    }
}

void PlayLayer::MenuCallback(Ref* sender) {
    MenuItem* item = dynamic_cast<MenuItem*>(sender);
    // A button pressed again while its menu slides out would restart the slide.
    if (!item || m_iMenu == -1 || m_iMenuPhase == kMenuClosing || m_iMenuPhase == kMenuClosed)
        return;
    const int tag = item->getTag();
    switch (tag) {
    case kResume:
    case kQuitToMenu:
    case kYes:
        // Only choices that end the menu are stored, to be acted on after the slide. The other two
        // buttons just name the menu that comes next.
        m_iMenuChoice = tag;
        HideMenu(-1);
        break;
    case kUseToken:
        HideMenu(kTokenMenu);
        break;
    case kNo:
        HideMenu(kPauseMenu);
        break;
    default:
        // An unknown tag returns here, so it makes no tap sound.
        return;
    }
    PlaySound("btn_tap");
}
