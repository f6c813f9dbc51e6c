// The play screen: the nodes the play layer creates, the HUD, taps, the pause and use-token
// menus and the parallax background. This first cut keeps to what the play loop needs (the
// messages, the fade, the HUD text, jump taps and the menu state); art placement, the menu
// nodes and the background pieces are filled in with the rest of the screen.

#if __has_include("game/world/player.h") // the play layer needs the game world

#include "app/game_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/event_mouse.h"
#include "engine/core/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/play/play_layer.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kBatchNodeCapacity = 29;
constexpr int kMenuOpening = 0;
constexpr int kMenuClosing = 1;
constexpr int kMenuOpen = 2;
constexpr int kMenuClosed = 3;
constexpr int kPauseMenu = 0;
constexpr int kTokenMenu = 1;

Sprite* AddFrameSprite(Node* parent, const char* frame, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        sprite = Sprite::create();
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    return sprite;
}
} // namespace

PlayLayer* PlayLayer::create() {
    PlayLayer* layer = new PlayLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool PlayLayer::init() {
    if (!GameLayer::init())
        return false;
    GameManager* gm = GameManager::Instance();
    m_fDesignWidth = gm->GetDesignScreenWidth();
    m_fDesignHeight = gm->GetDesignScreenHeight();
    m_fUnitBlockSize = GameManager::GetUnitBlockSize();
    m_fGroundY = 4.0f * m_fUnitBlockSize;
    m_fSpeed = 6.0f * m_fUnitBlockSize;
    m_fGroundOffsetY = 0.0f;

    // The world reads its metrics through this interface while its objects are created.
    g_pPlayWorld = this;
    CreateScreen();

    m_pPlayer = Player::create();
    m_pGround = Ground::create();
    if (!m_pPlayer || !m_pGround)
        return false;
    m_pPlayer->retain();
    m_pGround->retain();
    return true;
}

void PlayLayer::CreateScreen() {
    const float W = m_fDesignWidth;
    const float H = m_fDesignHeight;
    m_pBatchNode = SpriteBatchNode::create("game_sprites.png", kBatchNodeCapacity);
    if (m_pBatchNode)
        addChild(m_pBatchNode, 1);

    m_pHUDNode = Node::create();
    addChild(m_pHUDNode, 10);

    m_pShareIcon = AddFrameSprite(m_pHUDNode, "ui_share_icon.psd", 15);
    m_pShareIcon->setAnchorPoint(Vec2(0.0f, 0.5f));
    m_pPauseButton = AddFrameSprite(m_pHUDNode, "hud_pause.psd", 12);
    m_pPauseButton->setVisible(true);
    const Size pause = m_pPauseButton->getContentSize();
    m_pPauseButton->setPosition(W - pause.width * 0.5f, H - pause.height * 0.5f);

    Label** labels[3] = {&m_pScoreLabel, &m_pLevelLabel, &m_pTokensLabel};
    const char* texts[3] = {"SCORE: 0", "LEVEL: 0", "TOKENS: 0"};
    for (int i = 0; i < 3; ++i) {
        Label* label = Label::createWithBMFont("font.fnt", texts[i]);
        if (!label)
            continue;
        label->setAnchorPoint(Vec2(0.0f, 1.0f));
        label->setPosition(10.0f, H - 10.0f - 50.0f * static_cast<float>(i));
        m_pHUDNode->addChild(label, 12);
        *labels[i] = label;
    }

    m_pTapToStartSprite = AddFrameSprite(m_pHUDNode, "msg_taptostart.psd", 15);
    m_pLevelCompleteSprite = AddFrameSprite(m_pHUDNode, "msg_levelcomplete.psd", 15);
    for (int w = 0; w < 3; ++w) {
        char name[32];
        std::snprintf(name, sizeof name, "msg_world%icompleted.psd", w + 1);
        m_pWorldCompleteSprites[w] = AddFrameSprite(m_pHUDNode, name, 15);
    }
    m_pSmallJumpSprite = AddFrameSprite(m_pHUDNode, "msg_smalljump.psd", 15);
    m_pBigJumpSprite = AddFrameSprite(m_pHUDNode, "msg_bigjump.psd", 15);
    m_pBouncePadSprite = AddFrameSprite(m_pHUDNode, "msg_bouncepad.psd", 15);

    m_pDividerSprite = Sprite::create();
    m_pDividerSprite->setTextureRect(Rect(0.0f, 0.0f, 20.0f, H));
    m_pDividerSprite->setColor(Color3B(230, 204, 0));
    m_pDividerSprite->setAnchorPoint(Vec2(0.5f, 0.0f));
    m_pDividerSprite->setPosition(W * 0.5f, 0.0f);
    m_pDividerSprite->setOpacity(127);
    m_pDividerSprite->setVisible(false);
    m_pHUDNode->addChild(m_pDividerSprite, 15);

    m_pFadeSprite = Sprite::create();
    m_pFadeSprite->setTextureRect(Rect(0.0f, 0.0f, W, H));
    m_pFadeSprite->setColor(Color3B::BLACK);
    m_pFadeSprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_pFadeSprite->setPosition(0.0f, 0.0f);
    m_pFadeSprite->setOpacity(127);
    m_pFadeSprite->setVisible(false);
    m_pHUDNode->addChild(m_pFadeSprite, 14);
}

// --- showing and hiding ---------------------------------------------------------------------

void PlayLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    registerKeyboardEventListener();
    registerMouseEventListener();
    scheduleUpdateWithPriority(0);
    m_bInterstitialAdPending = false;
    m_bVideoAdPending = false;
    m_bSmallJumpRequested = false;
    m_bBigJumpRequested = false;
    m_pHUDNode->setVisible(true);
    m_iMenuPhase = kMenuClosed;
    m_iNextMenu = -1;
    m_iPreviousMenu = -1;
    m_iMenu = -1;
    // A world or level that names no level (a bad saved record, a wrong caller) goes back to
    // the main menu instead of an empty level that completes at once.
    if (!PreparePlaySelectedLevel()) {
        GoBackToMainMenu();
        return;
    }
    UpdateWorldBackground();
    BeginPlayState(EPlayState_Ready);
}

void PlayLayer::OnHide() {
    GameLayer::OnHide();
    m_pHUDNode->setVisible(false);
    m_iPreviousMenu = -1;
    m_iMenu = -1;
}

void PlayLayer::OnApplicationEnterBackground() {
    if (isVisible() && m_iPlayState == EPlayState_Playing && m_iMenu == -1) {
        PauseGame(true);
        ShowMenu(kPauseMenu);
    }
}

// --- input ----------------------------------------------------------------------------------

bool PlayLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !IsValidWorldIndex(m_iWorld))
        return false;
    GameManager* gm = GameManager::Instance();
    switch (m_iPlayState) {
    case EPlayState_Ready:
    case EPlayState_ReadyAfterFade:
    case EPlayState_Tutorial:
        if (m_iMessagePhase == EMessagePhase_Shown)
            m_iMessagePhase = EMessagePhase_Out;
        break;
    case EPlayState_Playing: {
        if (IsGamePaused())
            break;
        const Vec2 p = touch->getLocation();
        if (gm->IsPointInSprite(p, m_pPauseButton, ScaleFactorDefault, true)) {
            ShowMenu(kPauseMenu);
            PauseGame(true);
            PlaySound("btn_tap");
            break;
        }
        const float s = gm->GetSizeScaleFactor();
        const float top = (m_fDesignHeight - GetHUDDeltaY()) * s;
        if (p.y >= top)
            break; // the band under the banner
        if (p.x < m_fDesignWidth * 0.5f * s)
            RequestSmallJump();
        else
            RequestBigJump();
        break;
    }
    case EPlayState_LevelComplete:
        if (m_iMessagePhase == EMessagePhase_Shown && m_pShareIcon->isVisible() &&
            gm->IsPointInSprite(touch->getLocation(), m_pShareIcon, ScaleFactorDefault, true)) {
            StopEveryplayRecording();
            PlaySound("btn_tap");
            SocialShare();
        } else if (m_iMessagePhase == EMessagePhase_Shown && m_fMessageTime > 0.5f &&
                   !m_bSkipLevel) {
            m_iMessagePhase = EMessagePhase_Out;
            m_fMessageTime = 0.0f;
            SetFadeOpacity(0.0f);
            ShowFade(true);
            m_pShareIcon->setVisible(false);
            ResetEveryplayThumbnails();
        }
        break;
    case EPlayState_WorldComplete:
        if (m_iMessagePhase == EMessagePhase_Shown) {
            m_iMessagePhase = EMessagePhase_Out;
            gm->StopMusic();
        }
        break;
    default:
        break;
    }
    return true;
}

void PlayLayer::onMouseDown(EventMouse* event) {
    if (!isVisible() || event->getMouseButton() != EventMouse::MouseButton::Right)
        return;
    if (m_iPlayState == EPlayState_Ready || m_iPlayState == EPlayState_ReadyAfterFade ||
        m_iPlayState == EPlayState_Tutorial) {
        if (m_iMessagePhase == EMessagePhase_Shown)
            m_iMessagePhase = EMessagePhase_Out;
    } else if (m_iPlayState == EPlayState_Playing && !IsGamePaused()) {
        RequestBigJump();
    }
}

// --- menus ----------------------------------------------------------------------------------

void PlayLayer::ShowMenu(int menu) {
    m_iPreviousMenu = m_iMenu;
    m_iNextMenu = -1;
    m_iMenu = menu;
    m_iMenuPhase = kMenuOpening;
    m_fMenuTime = 0.0f;
    if (m_iPreviousMenu == -1)
        SetFadeOpacity(0.0f);
    ShowFade(true);
    m_fMenuSlide = menu == kPauseMenu ? m_fPauseMenuSlide : m_fTokenMenuSlide;
}

void PlayLayer::HideMenu(int nextMenu) {
    if (m_iMenuPhase != kMenuClosed) {
        m_iMenuPhase = kMenuClosing;
        m_fMenuTime = 0.0f;
        m_iNextMenu = nextMenu;
        return;
    }
    ShowFade(false);
    GameManager* gm = GameManager::Instance();
    const int menu = m_iMenu;
    m_iMenu = -1;
    m_iPreviousMenu = -1;
    m_iNextMenu = -1;
    if (menu == kPauseMenu) {
        if (m_iMenuChoice == 0) {
            PauseGame(false);
            gm->ResumeMusic();
        } else if (m_iMenuChoice == 1) {
            // The effects were paused with the game; none may stay paused in the menus.
            AudioEngine::getInstance()->resumeAllEffects();
            ReportStarAchievements();
            SubmitHighscores();
            gm->RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
        }
    } else if (menu == kTokenMenu && m_iMenuChoice == 3) {
        PauseGame(false);
        // Skipping needs a token; the menu offers it only then, and a skip without one is
        // refused here too.
        if (IsValidWorldIndex(m_iWorld) && gm->m_iWorldTokens[m_iWorld] > 0) {
            BeginPlayState(EPlayState_LevelComplete);
            m_bSkipLevel = true;
        }
        gm->ResumeMusic();
    }
}

void PlayLayer::AnimateMenu(float dt) {
    if (m_iMenuPhase == kMenuOpening) {
        m_fMenuTime += 2.0f * dt;
        if (m_fMenuTime >= 1.0f) {
            m_fMenuTime = 1.0f;
            m_iMenuPhase = kMenuOpen;
        }
        if (m_iPreviousMenu == -1)
            SetFadeOpacity(m_fMenuTime * 0.5f);
    } else if (m_iMenuPhase == kMenuClosing) {
        m_fMenuTime += 2.0f * dt;
        if (m_fMenuTime >= 1.0f) {
            m_fMenuTime = 1.0f;
            m_iMenuPhase = kMenuClosed;
        }
        if (m_iNextMenu == -1)
            SetFadeOpacity(0.5f - m_fMenuTime * 0.5f);
        if (m_iMenuPhase == kMenuClosed) {
            if (m_iNextMenu != -1)
                ShowMenu(m_iNextMenu);
            else
                HideMenu(-1);
        }
    }
}

void PlayLayer::MenuCallback(Ref* sender) {
    Node* item = dynamic_cast<Node*>(sender);
    // Buttons act only while their menu is fully open.
    if (!item || m_iMenuPhase != kMenuOpen)
        return;
    const int tag = item->getTag();
    switch (tag) {
    case 0:
    case 1:
    case 3:
        m_iMenuChoice = tag;
        HideMenu(-1);
        break;
    case 2:
        HideMenu(kTokenMenu);
        break;
    case 4:
        HideMenu(kPauseMenu);
        break;
    default:
        return;
    }
    PlaySound("btn_tap");
}

// --- HUD and messages -----------------------------------------------------------------------

void PlayLayer::RefreshHUD() {
    if (!IsValidWorldIndex(m_iWorld))
        return;
    std::snprintf(m_szHUDText[0], sizeof m_szHUDText[0], "SCORE: %i",
                  m_iPreviousLevelsScore + m_iScore);
    std::snprintf(m_szHUDText[1], sizeof m_szHUDText[1], "LEVEL: %i", m_iLevel);
    std::snprintf(m_szHUDText[2], sizeof m_szHUDText[2], "TOKENS: %i",
                  GameManager::Instance()->m_iWorldTokens[m_iWorld]);
    Label* labels[3] = {m_pScoreLabel, m_pLevelLabel, m_pTokensLabel};
    for (int i = 0; i < 3; ++i)
        if (labels[i])
            labels[i]->setString(m_szHUDText[i]);
}

void PlayLayer::ParkAndHideMessages() {
    const float W = m_fDesignWidth;
    const float H = m_fDesignHeight;
    Sprite* parked[5] = {m_pTapToStartSprite, m_pLevelCompleteSprite, m_pWorldCompleteSprites[0],
                         m_pWorldCompleteSprites[1], m_pWorldCompleteSprites[2]};
    for (Sprite* s : parked) {
        if (!s)
            continue;
        s->setPosition(W + s->getContentSize().width * 0.5f, H * 0.5f);
        s->setVisible(false);
    }
    HideHints();
    ShowFade(false);
}

void PlayLayer::HideHints() {
    for (Sprite* s : {m_pSmallJumpSprite, m_pBigJumpSprite, m_pBouncePadSprite, m_pDividerSprite})
        if (s)
            s->setVisible(false);
    for (Label* l : m_pHintLabels)
        if (l)
            l->setVisible(false);
}

void PlayLayer::ShowTutorialHints(int kind) {
    if (m_pDividerSprite)
        m_pDividerSprite->setOpacity(0);
    if (kind == 0) {
        m_pSmallJumpSprite->setVisible(true);
        m_pBigJumpSprite->setVisible(true);
        for (Label* l : m_pHintLabels) {
            if (!l)
                continue;
            l->setOpacity(0);
            l->setVisible(true);
        }
        m_pDividerSprite->setVisible(true);
    } else {
        m_pBouncePadSprite->setVisible(true);
        m_pDividerSprite->setVisible(false);
    }
    LayoutTutorial(0.0f);
}

void PlayLayer::LayoutTutorial(float t) {
    const float W = m_fDesignWidth;
    if (m_iTutorialKind == 0) {
        const float x1 = W / 4.0f + m_pSmallJumpSprite->getContentSize().width * 0.5f;
        m_pSmallJumpSprite->setPositionX(W / 4.0f - x1 * (1.0f - t));
        m_pBigJumpSprite->setPositionX(3.0f * W / 4.0f + x1 * (1.0f - t));
    } else {
        const float x0 = MessageOffscreenDistance(m_pBouncePadSprite);
        const bool leaving = m_iMessagePhase == EMessagePhase_Out;
        m_pBouncePadSprite->setPositionX(W * 0.5f + (leaving ? x0 : -x0) * (1.0f - t));
    }
    SetFadeOpacity(t * 0.5f);
    const uint8_t opacity = static_cast<uint8_t>(t * 255.0f);
    m_pDividerSprite->setOpacity(opacity);
    for (Label* l : m_pHintLabels)
        if (l)
            l->setOpacity(opacity);
}

void PlayLayer::LayoutMessage(Sprite* message, float x) {
    if (message)
        message->setPositionX(x);
}

float PlayLayer::MessageOffscreenDistance(Sprite* message) const {
    float half = message ? message->getContentSize().width * 0.5f : 0.0f;
    return m_fDesignWidth * 0.5f + half;
}

void PlayLayer::SetFadeOpacity(float fraction) {
    if (m_pFadeSprite)
        m_pFadeSprite->setOpacity(static_cast<uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

void PlayLayer::ShowFade(bool visible) {
    if (m_pFadeSprite)
        m_pFadeSprite->setVisible(visible);
}

void PlayLayer::AnimateShareIcon(float dt) {
    if (!m_pShareIcon || !m_pShareIcon->isVisible())
        return;
    float scale = m_pShareIcon->getScale() + dt * m_fShareIconPulse;
    if (scale >= 1.25f) {
        scale = 1.25f;
        m_fShareIconPulse = -1.0f;
    } else if (scale <= 1.0f) {
        scale = 1.0f;
        m_fShareIconPulse = 1.0f;
    }
    m_pShareIcon->setScale(scale);
}

// --- background -----------------------------------------------------------------------------

void PlayLayer::PrepareWorldBackground() {
    m_iBackgroundWorld = m_iWorld;
    m_iBackgroundFirstPiece = 1;
    m_fBackgroundScrollX = 0.0f;
}

void PlayLayer::UpdateWorldBackground() {}

#endif
