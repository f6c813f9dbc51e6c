// The play screen: the nodes the play layer creates once (HUD, messages, tutorial hints, fade,
// share icon, world background), showing and hiding the screen, the HUD refresh and the
// parallax background. Input is in play_layer_input.cpp, the menus in play_layer_menus.cpp.

#include "app/app_config.h"
#include "app/game_scene.h"
#include "app/play_host.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "engine/scene/texture2d.h"
#include "game/play/play_layer.h"
#include "game/play/play_services.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kBatchNodeCapacity = 29;
constexpr int kMenuClosed = 3;
// The in-game UI layer of the game scene carries the HUD.
constexpr int kHUDLayerTag = 1;
constexpr float kHUDMargin = 10.0f;
constexpr float kHUDLineStep = 50.0f;
// The progress bar's centre below the top edge, the attempt counter's top below it; both are
// centred, so they stay clear of the score labels on the left and the pause button on the
// right at every aspect ratio from 4:3 on.
constexpr float kProgressBarTop = 26.0f;
constexpr float kAttemptLabelTop = 46.0f;
constexpr float kAttemptLabelScale = 0.6f;
// The fill sits this far inside the track's outline.
constexpr float kProgressInset = 5.0f;
const Color3B kProgressFillColor(255, 201, 59);

// A sprite of a sheet frame, hidden; an empty sprite when the frame is missing, so the screen
// still works (and tests run) without the art.
Sprite* AddFrameSprite(Node* parent, const char* frame, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        sprite = Sprite::create();
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    return sprite;
}

// A plain rectangle of the white texture in `color`.
Sprite* AddPlainSprite(Node* parent, const Rect& rect, const Color3B& color, int z) {
    Sprite* sprite = Sprite::create("empty_texture.png");
    if (!sprite)
        sprite = Sprite::create();
    sprite->setTextureRect(rect);
    sprite->setColor(color);
    sprite->setOpacity(127);
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    return sprite;
}

Label* AddLabel(Node* parent, const char* text, const Vec2& position, float scale, int z,
                const char* font = "font.fnt") {
    Label* label = Label::createWithBMFont(font, text);
    if (!label)
        return nullptr;
    label->setScale(scale);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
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

PlayLayer* PlayLayer::Current() {
    return dynamic_cast<PlayLayer*>(PlayHost::Get().GetPlaySession());
}

bool PlayLayer::init() {
    if (!GameLayer::init())
        return false;
    // The play rules run in one frame whatever the window: a schedule, a proof of a level and
    // a replay then mean the same run on every screen. Drawing maps the frame onto the screen.
    m_fDesignWidth = kReferenceDesignWidth;
    m_fDesignHeight = kDesignHeight;
    m_fUnitBlockSize = kReferenceBlockSize;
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
    CreatePauseMenu();
    CreateUseTokenMenu();
    LayoutScreen();
    return true;
}

void PlayLayer::OnScreenResolutionChanged(float width, float height) {
    GameLayer::OnScreenResolutionChanged(width, height);
    LayoutScreen();
}

void PlayLayer::CreateScreen() {
    m_pBatchNode = SpriteBatchNode::create("game_sprites.png", kBatchNodeCapacity);
    if (m_pBatchNode)
        addChild(m_pBatchNode, 1);

    // The HUD lives on the in-game UI layer above this one; a play layer made on its own (the
    // simulator, tests) keeps its HUD in a node of its own.
    GameScene* scene = PlayHost::Get().GetGameScene();
    m_pHUDNode = scene ? scene->getChildByTag(kHUDLayerTag) : nullptr;
    if (!m_pHUDNode || m_pHUDNode == this) {
        m_pHUDNode = Node::create();
        addChild(m_pHUDNode, 10);
    }
    AppConfig::Instance()->setAdParentNode(this);

    m_pShareIcon = AddFrameSprite(m_pHUDNode, "ui_share_icon.psd", 15);
    m_pShareIcon->setAnchorPoint(Vec2(0.0f, 0.5f));
    // The gameplay-video preview is set up only where recording is supported; this platform
    // does not record.
    CreateHUD();
    CreateMessages();
    m_pWorldBackground = nullptr;
    m_pWorldBackgroundRepeats = nullptr;
    m_iBackgroundWorld = -1;
    CreateWorldBackground();
}

void PlayLayer::CreateHUD() {
    m_pPauseButton = AddFrameSprite(m_pHUDNode, "hud_pause.psd", 12);
    m_pPauseButton->setVisible(true);
    Label** labels[3] = {&m_pScoreLabel, &m_pLevelLabel, &m_pTokensLabel};
    const char* texts[3] = {"SCORE: 0", "LEVEL: 0", "TOKENS: 0"};
    for (int i = 0; i < 3; ++i) {
        Label* label = AddLabel(m_pHUDNode, texts[i], Vec2::ZERO, 1.0f, 12);
        if (label)
            label->setAnchorPoint(Vec2(0.0f, 1.0f));
        *labels[i] = label;
    }
    CreateProgressHUD();
}

void PlayLayer::CreateProgressHUD() {
    m_pProgressTrack = AddFrameSprite(m_pHUDNode, "hud_progress_track.psd", 12);
    m_pProgressTrack->setVisible(true);
    const Size track = m_pProgressTrack->getContentSize();
    const float innerWidth = std::max(track.width - 2.0f * kProgressInset, 1.0f);
    const float innerHeight = std::max(track.height - 2.0f * kProgressInset, 1.0f);
    m_pProgressFill = AddPlainSprite(m_pHUDNode, Rect(0.0f, 0.0f, innerWidth, innerHeight),
                                     kProgressFillColor, 12);
    m_pProgressFill->setOpacity(255);
    m_pProgressFill->setAnchorPoint(Vec2(0.0f, 0.5f));
    m_pProgressFill->setScaleX(0.0f);
    m_pProgressFill->setVisible(true);
    m_pProgressBestMark =
        AddPlainSprite(m_pHUDNode, Rect(0.0f, 0.0f, 4.0f, track.height + 6.0f), Color3B::WHITE, 12);
    m_pProgressBestMark->setOpacity(230);
    m_pAttemptLabel = AddLabel(m_pHUDNode, "ATTEMPT 1", Vec2(0.0f, 0.0f), kAttemptLabelScale, 12,
                               GetFontNameForCurrentLanguage());
    if (m_pAttemptLabel)
        m_pAttemptLabel->setAnchorPoint(Vec2(0.5f, 1.0f));
    LayoutProgressHUD(0.0f);
}

void PlayLayer::LayoutProgressHUD(float d) {
    const float W = m_fScreenWidth;
    const float H = m_fScreenHeight;
    const float y = H - (d + kProgressBarTop);
    const float width = m_pProgressTrack->getContentSize().width;
    m_pProgressTrack->setPosition(W * 0.5f, y);
    m_pProgressFill->setPosition(W * 0.5f - width * 0.5f + kProgressInset, y);
    m_pProgressBestMark->setPositionY(y);
    if (m_pAttemptLabel)
        m_pAttemptLabel->setPosition(W * 0.5f, H - (d + kAttemptLabelTop));
}

void PlayLayer::RefreshProgressHUD() {
    const int attempts = m_pPlayer ? std::max(m_pPlayer->GetAttempts(), 1) : 1;
    char text[sizeof m_szAttemptText];
    std::snprintf(text, sizeof text, GetLocalizedFormat("hud_attempt", "ATTEMPT %i"), attempts);
    if (m_pAttemptLabel && std::strcmp(text, m_szAttemptText) != 0) {
        std::memcpy(m_szAttemptText, text, sizeof text);
        m_pAttemptLabel->setString(m_szAttemptText);
    }
    const float progress = GetLevelProgress();
    m_pProgressFill->setScaleX(progress);
    m_pProgressFill->setVisible(progress > 0.0f);
    // Where the best attempt so far got to; nothing to mark before one or after a finish.
    const int best = IsValidWorldIndex(m_iWorld) && IsValidLevelNumber(m_iLevel)
                         ? PlayHost::Get().GetLevelBestProgress(m_iWorld, m_iLevel)
                         : 0;
    const bool mark = best > 0 && best < 100;
    m_pProgressBestMark->setVisible(mark);
    if (mark) {
        const float inner = m_pProgressTrack->getContentSize().width - 2.0f * kProgressInset;
        m_pProgressBestMark->setPositionX(m_pProgressFill->getPositionX() +
                                          inner * static_cast<float>(best) / 100.0f);
    }
}

float PlayLayer::GetLevelProgress() const {
    if (!m_pGround || !m_pPlayer)
        return 0.0f;
    // The player runs at a fixed x until the ground stops, then runs off to the right; the
    // level is complete once its circle has left the screen.
    const float start = Player::kRunX * m_fUnitBlockSize;
    const float runOut = std::max(m_fDesignWidth + m_pPlayer->GetCollisionRadius(0) - start, 0.0f);
    const float ran = m_pPlayer->IsMovingOut()
                          ? std::clamp(m_pPlayer->GetPositionX() - start, 0.0f, runOut)
                          : 0.0f;
    const float total = m_pGround->GetScrollLength() + runOut;
    if (total <= 0.0f)
        return 1.0f;
    return std::clamp((m_pGround->GetScrolled() + ran) / total, 0.0f, 1.0f);
}

int PlayLayer::CurrentProgressPercent() const {
    return static_cast<int>(GetLevelProgress() * 100.0f);
}

void PlayLayer::RecordProgress(int percent) {
    PlayHost::Get().RecordLevelProgress(m_iWorld, m_iLevel, percent);
}

void PlayLayer::CreateMessages() {
    m_pTapToStartSprite = AddFrameSprite(m_pHUDNode, "msg_taptostart.psd", 15);
    m_pLevelCompleteSprite = AddFrameSprite(m_pHUDNode, "msg_levelcomplete.psd", 15);
    for (int w = 0; w < 3; ++w) {
        char name[32];
        std::snprintf(name, sizeof name, "msg_world%icompleted.psd", w + 1);
        m_pWorldCompleteSprites[w] = AddFrameSprite(m_pHUDNode, name, 15);
    }
    CreateResultMessage();

    m_pSmallJumpSprite = AddFrameSprite(m_pHUDNode, "msg_smalljump.psd", 15);
    m_pBigJumpSprite = AddFrameSprite(m_pHUDNode, "msg_bigjump.psd", 15);
    m_pBouncePadSprite = AddFrameSprite(m_pHUDNode, "msg_bouncepad.psd", 15);
    const char* texts[6] = {"tap the left",  "half of the screen", "for a small jump",
                            "tap the right", "half of the screen", "for a big jump"};
    for (int i = 0; i < 6; ++i) {
        m_pHintLabels[i] = AddLabel(m_pHUDNode, texts[i], Vec2::ZERO, 0.9f, 16);
        if (m_pHintLabels[i])
            m_pHintLabels[i]->setVisible(false);
    }
    m_pDividerSprite =
        AddPlainSprite(m_pHUDNode, Rect(0.0f, 0.0f, 20.0f, 1.0f), Color3B(230, 204, 0), 15);
    m_pDividerSprite->setAnchorPoint(Vec2(0.5f, 0.0f));
    m_pFadeSprite = AddPlainSprite(m_pHUDNode, Rect(0.0f, 0.0f, 1.0f, 1.0f), Color3B::BLACK, 14);
    m_pFadeSprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_pFadeSprite->setPosition(0.0f, 0.0f);
}

// --- layout ---------------------------------------------------------------------------------

void PlayLayer::LayoutScreen() {
    PlayHost* host = &PlayHost::Get();
    m_fScreenWidth = host->GetDesignScreenWidth();
    m_fScreenHeight = host->GetDesignScreenHeight();
    m_fWorldToScreen = m_fScreenWidth / m_fDesignWidth;
    // The world's frame is as wide as the screen: 16 blocks across on every screen.
    if (m_pBatchNode)
        m_pBatchNode->setScale(m_fWorldToScreen);
    LayoutHUD();
    LayoutMessages();
    LayoutMenus();
    PlaceStateMessage();
    PlaceShownMenu();
    if (m_iPlayState == EPlayState_Tutorial)
        LayoutTutorial(m_fMessageTime);
    SyncBackgroundScroll();
    UpdateWorldBackground();
}

void PlayLayer::LayoutHUD() {
    const float W = m_fScreenWidth;
    const float H = m_fScreenHeight;
    const Size pause = m_pPauseButton->getContentSize();
    m_pPauseButton->setPosition(W - pause.width * 0.5f, H - pause.height * 0.5f);
    Label* labels[3] = {m_pScoreLabel, m_pLevelLabel, m_pTokensLabel};
    for (int i = 0; i < 3; ++i)
        if (labels[i])
            labels[i]->setPosition(kHUDMargin,
                                   H - kHUDMargin - kHUDLineStep * static_cast<float>(i));
    // Under a banner the HUD moves down at once, not only with the next frame.
    if (AppConfig::Instance()->getEnableBannerAds())
        RefreshHUD();
}

void PlayLayer::LayoutMessages() {
    const float W = m_fScreenWidth;
    const float H = m_fScreenHeight;
    for (Sprite* message : {m_pTapToStartSprite, m_pLevelCompleteSprite, m_pWorldCompleteSprites[0],
                            m_pWorldCompleteSprites[1], m_pWorldCompleteSprites[2]})
        if (message && !message->isVisible())
            message->setPosition(W + message->getContentSize().width * 0.5f, H * 0.5f);
        else if (message)
            message->setPositionY(H * 0.5f);

    // The hints stand on the ground, which the world's frame places.
    const float groundY = m_fGroundY * m_fWorldToScreen;
    m_pSmallJumpSprite->setPosition(W * 0.5f,
                                    groundY + 2.0f * m_pSmallJumpSprite->getContentSize().height);
    m_pBigJumpSprite->setPosition(W * 0.5f,
                                  groundY + 2.0f * m_pBigJumpSprite->getContentSize().height);
    m_pBouncePadSprite->setPosition(W * 0.5f, groundY);
    const float h = m_pSmallJumpSprite->getContentSize().height;
    const float rows[3] = {1.25f, 0.85f, 0.45f};
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? W / 4.0f : 3.0f * W / 4.0f;
        if (m_pHintLabels[i])
            m_pHintLabels[i]->setPosition(x, groundY + h * rows[i % 3]);
    }

    m_pDividerSprite->setTextureRect(Rect(0.0f, 0.0f, 20.0f, H));
    m_pDividerSprite->setPosition(W * 0.5f, 0.0f);
    m_pFadeSprite->setTextureRect(Rect(0.0f, 0.0f, W, H));
}

void PlayLayer::PlaceStateMessage() {
    const float centre = m_fScreenWidth * 0.5f;
    const float t = m_fMessageTime;
    const bool in = m_iMessagePhase == EMessagePhase_In;
    const bool out = m_iMessagePhase == EMessagePhase_Out;
    const bool shown = m_iMessagePhase == EMessagePhase_Shown;
    Sprite* message = nullptr;
    float x = centre;
    switch (m_iPlayState) {
    case EPlayState_Ready:
    case EPlayState_ReadyAfterFade:
        // In from the right, out to the left.
        message = m_pTapToStartSprite;
        if (in)
            x = centre + MessageOffscreenDistance(message) * (1.0f - t);
        else if (out)
            x = centre - MessageOffscreenDistance(message) * (1.0f - t);
        break;
    case EPlayState_LevelComplete:
        // While it rests its time counts the rest; it stays in the centre.
        message = m_pLevelCompleteSprite;
        if (in)
            x = centre + MessageOffscreenDistance(message) * (1.0f - std::min(t, 1.0f));
        else if (out)
            x = centre - MessageOffscreenDistance(message) * std::min(t, 1.0f);
        break;
    case EPlayState_WorldComplete:
        message = IsValidWorldIndex(m_iWorld) ? m_pWorldCompleteSprites[m_iWorld] : nullptr;
        if (in)
            x = centre + MessageOffscreenDistance(message) * (1.0f - t);
        else if (out)
            x = centre - MessageOffscreenDistance(message) * (1.0f - t);
        break;
    default:
        return;
    }
    if (!in && !out && !shown)
        return;
    LayoutMessage(message, x);
    if (message == m_pLevelCompleteSprite && m_pShareIcon && m_pShareIcon->isVisible())
        m_pShareIcon->setPosition(x + message->getContentSize().width * 0.5f,
                                  message->getPositionY());
}

void PlayLayer::CreateWorldBackground() {
    for (int world = 0; world < 3; ++world) {
        for (int piece = 0; piece < 3; ++piece) {
            char name[32];
            std::snprintf(name, sizeof name, "bg0%i_%i.pvr", world + 1, piece + 1);
            for (Sprite** slot :
                 {&m_pBackgroundPieces[world][piece], &m_pBackgroundRepeats[world][piece]}) {
                Sprite* sprite = Sprite::create(name);
                if (!sprite)
                    sprite = Sprite::create();
                sprite->setVisible(false);
                sprite->setAnchorPoint(Vec2(0.5f, 0.0f));
                addChild(sprite, 0);
                *slot = sprite;
            }
        }
    }
}

void PlayLayer::UnloadWorldBackground() {
    if (!m_pWorldBackground)
        return;
    // A piece and its repeat share one texture.
    for (int i = 0; i < 3; ++i)
        if (Texture2D* texture = m_pWorldBackground[i]->getTexture())
            texture->unload();
}

Sprite* PlayLayer::GetBackgroundPiece(int world, int piece, bool copy) const {
    if (world < 0 || world > 2 || piece < 1 || piece > 3)
        return nullptr;
    return copy ? m_pBackgroundRepeats[world][piece - 1] : m_pBackgroundPieces[world][piece - 1];
}

// --- showing and hiding ---------------------------------------------------------------------

void PlayLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    registerKeyboardEventListener();
    registerMouseEventListener();
    scheduleUpdateWithPriority(kPlayLayerUpdatePriority);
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
    if (AppConfig::Instance()->getEnableBannerAds())
        PlayServices::Get()->ShowBannerAds();
}

void PlayLayer::OnHide() {
    GameLayer::OnHide();
    m_pHUDNode->setVisible(false);
    // The menus do not show the world's pictures (8 MB each); the next level reads them again.
    UnloadWorldBackground();
    m_iPreviousMenu = -1;
    m_iMenu = -1;
    if (AppConfig::Instance()->getEnableBannerAds())
        PlayServices::Get()->HideBannerAds();
}

void PlayLayer::OnApplicationEnterBackground() {
    if (isVisible() && m_iPlayState == EPlayState_Playing && m_iMenu == -1) {
        PauseGame(true);
        ShowMenu(0);
    }
}

float PlayLayer::GetHUDDeltaY() const {
    if (!AppConfig::Instance()->getEnableBannerAds())
        return 0.0f;
    const float pixels = PlayServices::Get()->GetBannerAdHeight();
    PlayHost* host = &PlayHost::Get();
    const float k = host->GetSizeScaleFactor();
    if (pixels <= 0.0f || k <= 0.0f)
        return 0.0f;
    return pixels / k * host->GetDeviceUnitScaleFactor();
}

// --- gameplay video -------------------------------------------------------------------------

bool PlayLayer::CanTakeEveryplayThumbnail() {
    return m_iPlayState == EPlayState_Playing && m_iMenu == -1;
}

bool PlayLayer::CanSaveEveryplayThumbnail() {
    return m_iPlayState == EPlayState_Playing && m_iMenu == -1;
}

bool PlayLayer::ShouldPlayEveryplayPreview() {
    return m_iPlayState == EPlayState_LevelComplete && !m_bSkipLevel &&
           m_iMessagePhase == EMessagePhase_Shown && m_iEveryplayThumbnailCount > 0;
}

// --- HUD and messages -----------------------------------------------------------------------

void PlayLayer::RefreshHUD() {
    if (!IsValidWorldIndex(m_iWorld))
        return;
    // Formatted into fixed buffers: the HUD costs no allocation per frame once the labels
    // have seen their longest text.
    std::snprintf(m_szHUDText[0], sizeof m_szHUDText[0], "SCORE: %i",
                  m_iPreviousLevelsScore + m_iScore);
    std::snprintf(m_szHUDText[1], sizeof m_szHUDText[1], "LEVEL: %i", m_iLevel);
    std::snprintf(m_szHUDText[2], sizeof m_szHUDText[2], "TOKENS: %i",
                  PlayHost::Get().GetRecord().worldTokens[m_iWorld]);
    Label* labels[3] = {m_pScoreLabel, m_pLevelLabel, m_pTokensLabel};
    for (int i = 0; i < 3; ++i)
        if (labels[i] && labels[i]->getString() != m_szHUDText[i])
            labels[i]->setString(m_szHUDText[i]);
    RefreshProgressHUD();

    const bool banner = AppConfig::Instance()->getEnableBannerAds();
    const float d = banner ? GetHUDDeltaY() : 0.0f;
    // Placed every frame from the current design size, so a new screen size needs nothing more.
    LayoutProgressHUD(d);
    if (!banner)
        return;
    const float H = m_fScreenHeight;
    m_pPauseButton->setPositionY(H - (m_pPauseButton->getContentSize().height * 0.5f + d));
    for (int i = 0; i < 3; ++i)
        if (labels[i])
            labels[i]->setPositionY(H - (d + kHUDMargin + kHUDLineStep * static_cast<float>(i)));
}

void PlayLayer::ParkAndHideMessages() {
    const float W = m_fScreenWidth;
    const float H = m_fScreenHeight;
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
    // The divider and the six labels explain the two halves; the bounce-pad hint stands alone.
    const bool jumps = kind == 0;
    m_pSmallJumpSprite->setVisible(jumps);
    m_pBigJumpSprite->setVisible(jumps);
    m_pDividerSprite->setVisible(jumps);
    for (Label* l : m_pHintLabels)
        if (l)
            l->setVisible(jumps);
    m_pBouncePadSprite->setVisible(!jumps);
    LayoutTutorial(0.0f);
}

void PlayLayer::LayoutTutorial(float t) {
    const float W = m_fScreenWidth;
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
    const uint8_t opacity = static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f);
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
    const float half = message ? message->getContentSize().width * 0.5f : 0.0f;
    return m_fScreenWidth * 0.5f + half;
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
    if (m_iBackgroundWorld != m_iWorld) {
        if (m_pWorldBackground)
            for (int i = 0; i < 3; ++i) {
                m_pWorldBackground[i]->setVisible(false);
                m_pWorldBackgroundRepeats[i]->setVisible(false);
            }
        UnloadWorldBackground();
        const bool valid = IsValidWorldIndex(m_iWorld);
        m_pWorldBackground = valid ? m_pBackgroundPieces[m_iWorld] : nullptr;
        m_pWorldBackgroundRepeats = valid ? m_pBackgroundRepeats[m_iWorld] : nullptr;
        if (m_pWorldBackground)
            for (int i = 0; i < 3; ++i)
                m_pWorldBackground[i]->setVisible(true);
    }
    m_iBackgroundWorld = m_iWorld;
    m_iBackgroundFirstPiece = 1;
    m_fBackgroundScrollX = 0.0f;
    m_fBackgroundTravel = 0.0f;
}

void PlayLayer::SyncBackgroundScroll() {
    if (!m_pWorldBackground)
        return;
    const float P = m_pWorldBackground[0]->getContentSize().width;
    if (P <= 0.0f)
        return;
    // The sequence of three pieces repeats, so the position is the travel on screen modulo
    // their width: the same at every frame whatever sizes the window had before.
    const float x = std::fmod(-m_fBackgroundTravel * m_fWorldToScreen, 3.0f * P);
    m_fBackgroundScrollX = x;
    m_iBackgroundFirstPiece = std::clamp(static_cast<int>(std::ceil(-x / P)), 1, 3);
}

void PlayLayer::UpdateWorldBackground() {
    if (!m_pWorldBackground)
        return;
    for (int i = 0; i < 3; ++i) {
        m_pWorldBackground[i]->setVisible(false);
        m_pWorldBackgroundRepeats[i]->setVisible(false);
    }
    const float P = m_pWorldBackground[0]->getContentSize().width;
    if (P <= 0.0f)
        return;
    const float W = m_fScreenWidth;
    float& X = m_fBackgroundScrollX;
    if (X + static_cast<float>(m_iBackgroundFirstPiece) * P < 0.0f) {
        ++m_iBackgroundFirstPiece;
        if (m_iBackgroundFirstPiece > 3) {
            X += 3.0f * P;
            m_iBackgroundFirstPiece = 1;
        }
    }
    // The pieces sink by a third of the world's drop while the player is high, but never so
    // far that the sky above them shows the black behind.
    const float sink = -m_fGroundOffsetY * m_fWorldToScreen / 3.0f;
    const float lowest =
        std::min(0.0f, m_fScreenHeight - m_pWorldBackground[0]->getContentSize().height);
    const float y = std::max(sink, lowest);
    bool allPlaced = false;
    for (int i = m_iBackgroundFirstPiece; i <= 3; ++i) {
        Sprite* piece = m_pWorldBackground[i - 1];
        piece->setPosition(X + static_cast<float>(i - 1) * P + P * 0.5f, y);
        piece->setVisible(true);
        if (X + static_cast<float>(i) * P > W)
            break;
        allPlaced = i == 3;
    }
    if (!allPlaced || X + 3.0f * P >= W)
        return;
    // The sequence starts over; a piece still on screen at its first place is drawn again by
    // its copy.
    for (int k = 1; k <= 3; ++k) {
        Sprite* piece = m_pWorldBackgroundRepeats[k - 1];
        piece->setPosition(X + static_cast<float>(k + 2) * P + P * 0.5f, y);
        piece->setVisible(true);
        if (X + static_cast<float>(k + 3) * P > W)
            break;
    }
}
