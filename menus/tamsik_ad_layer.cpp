/*
 * Shows a full-screen promotion for one of several titles, with a banner, a play-now picture and a
 * close button. At init the titles offered in the current store are filtered from a table, and
 * their shuffled order is loaded from or written to the user settings. Each OnShow takes the next
 * title from that order, so the cycle continues across restarts once the settings are saved.
 * Touches are then tested against the sprites: the close button ends the overlay, the banner opens
 * the store page. If no banner can be shown, OnShow closes the overlay again without registering
 * for touches.
 */
#include "menus/tamsik_ad_layer.h"

#include "app/app_config.h"
#include "app/menu_host.h"
#include "app/platform_calls.h"
#include "common/units.h"
#include "engine/core/touch.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/user_default.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kCountKey = "TamsikAdCount";
constexpr const char* kNextKey = "TamsikAdNext";
constexpr const char* kItemKeyPattern = "TamsikAdListItem%i";

constexpr int kBackgroundZ = 0;
constexpr int kBannerZ = 1;
constexpr int kPlayNowZ = 2;
constexpr int kCloseZ = 3;
// 178 of 255 is about 70 percent, so the scene behind stays dimly visible.
constexpr uint8_t kBackgroundOpacity = 178;

// Turns a store number into a one-bit mask: store 2 gives binary 100. The number must not be
// negative, which GetCandidateTitles checks before calling.
constexpr unsigned StoreBit(int store) {
    return 1u << static_cast<unsigned>(store);
}
constexpr unsigned kGooglePlay = StoreBit(EStorePlatform_GooglePlay);
constexpr unsigned kAmazon = StoreBit(EStorePlatform_Amazon);
constexpr unsigned kSamsung = StoreBit(EStorePlatform_Samsung);
constexpr unsigned kOpera = StoreBit(EStorePlatform_Opera);

// The maker's titles, ascending by number. The store identifiers of each are kept with the
// store links; this table only says where a title is offered and what its banner is.
struct PromotedTitle {
    int m_iNumber;
    unsigned m_uStores;
    const char* m_pBanner; // null: nothing to show for it
};
constexpr PromotedTitle kTitles[] = {
    {2, kGooglePlay | kAmazon | kSamsung, "tamsikad_banner_1.png"},
    {4, kGooglePlay | kAmazon, "tamsikad_banner_2.png"},
    {6, kGooglePlay | kSamsung | kOpera, "tamsikad_banner_3.png"},
    {8, kGooglePlay | kAmazon | kSamsung | kOpera, nullptr}, // this game
    {11, kOpera, nullptr},
};

std::string ItemKey(int i) {
    // The prefix has 16 characters and an int prints at most 11, so with the terminator 28 of the
    // 32 bytes are the most ever used.
    char key[32];
    std::snprintf(key, sizeof(key), kItemKeyPattern, i);
    return key;
}

} // namespace

TamsikAdLayer* TamsikAdLayer::create() {
    TamsikAdLayer* layer = new TamsikAdLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

TamsikAdLayer::~TamsikAdLayer() = default;

// Keeps table order and leaves out the running game and titles without a banner. On Samsung, for
// instance, 2 and 6 remain, since 8 has no banner. An unknown store gives an empty list.
std::vector<int> TamsikAdLayer::GetCandidateTitles(int store, int ownTitle) {
    std::vector<int> titles;
    if (store <= EStorePlatform_Unknown || store > EStorePlatform_Opera) {
        return titles;
    }
    for (const PromotedTitle& t : kTitles) {
        if ((t.m_uStores & StoreBit(store)) != 0 && t.m_iNumber != ownTitle &&
            t.m_pBanner != nullptr) {
            titles.push_back(t.m_iNumber);
        }
    }
    return titles;
}

// Null means either an unlisted title or a listed one without a banner; OnShow treats both as
// nothing to show.
const char* TamsikAdLayer::GetBannerFile(int title) {
    for (const PromotedTitle& t : kTitles) {
        if (t.m_iNumber == title) {
            return t.m_pBanner;
        }
    }
    return nullptr;
}

bool TamsikAdLayer::init() {
    if (!GameLayer::init()) {
        return false;
    }
    // Shown only through OnShow.
    setVisible(false);

    m_pBackgroundSprite = Sprite::create("empty_texture.png");
    m_pBackgroundSprite->setColor(Color3B(0, 0, 0));
    m_pBackgroundSprite->setOpacity(kBackgroundOpacity);
    m_pBackgroundSprite->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_pBackgroundSprite->setPosition(0.0f, 0.0f);
    addChild(m_pBackgroundSprite, kBackgroundZ);

    // Has no texture until OnShow assigns one, so the button positions computed during init are
    // provisional.
    m_pBannerSprite = Sprite::create();
    m_pBannerSprite->setScale(kBannerScale);
    addChild(m_pBannerSprite, kBannerZ);

    m_pPlayNowSprite = Sprite::create("tamsikad_playnow.png");
    addChild(m_pPlayNowSprite, kPlayNowZ);
    m_pCloseSprite = Sprite::create("ad_close.png");
    addChild(m_pCloseSprite, kCloseZ);
    // Must follow the creation of all four sprites, because Layout uses them without null checks.
    Layout();

    m_vCandidates = GetCandidateTitles(MenuHost::Get().GetAndroidPlatform(),
                                       AppConfig::Instance()->getGameID());
    SetUpRotation();
    return true;
}

void TamsikAdLayer::OnScreenResolutionChanged(float width, float height) {
    GameLayer::OnScreenResolutionChanged(width, height);
    Layout();
}

// The overlay measures itself with the tablet metrics, whatever the game's own choice.
void TamsikAdLayer::Layout() {
    MenuHost& host = MenuHost::Get();
    const float W = host.GetDesignScreenWidthIPad();
    const float H = host.GetDesignScreenHeightIPad();
    setContentSize(Size(W, H));
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setScale(host.GetSizeScaleFactorIPad());
    m_pBackgroundSprite->setTextureRect(Rect(0.0f, 0.0f, W, H));
    // Only the centre uses whole-number sizes: a width of 1365.3 puts the banner at x = 682.5.
    m_pBannerSprite->setPosition(std::trunc(W) * 0.5f, std::trunc(H) * 0.5f - 60.0f);
    PlaceButtons();
}

void TamsikAdLayer::SetUpRotation() {
    UserDefault* settings = UserDefault::getInstance();
    const int count = settings->getIntegerForKey(kCountKey, 0);
    m_vRotation.clear();
    // Only the number of titles is compared, so a saved order of equal length may still name
    // titles no longer offered; TakeNextTitle filters those out.
    if (count != 0 && count == static_cast<int>(m_vCandidates.size())) {
        m_iNextIndex = settings->getIntegerForKey(kNextKey, 0);
        for (int i = 0; i < count; ++i) {
            m_vRotation.push_back(settings->getIntegerForKey(ItemKey(i), i));
        }
        // A damaged index starts the cycle again rather than reading past the rotation.
        if (m_iNextIndex < 0 || m_iNextIndex >= count) {
            m_iNextIndex = 0;
        }
        return;
    }
    std::vector<int> work = m_vCandidates;
    while (!work.empty()) {
        // Draws without replacement, so each candidate lands in the order once: from {2, 4, 6}, k
        // = 1 takes 4 and leaves {2, 6}.
        const size_t k = static_cast<size_t>(lrand48()) % work.size();
        m_vRotation.push_back(work[k]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
    }
    m_iNextIndex = 0;
    SaveRotation();
}

void TamsikAdLayer::SaveRotation() {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kNextKey, 0);
    settings->setIntegerForKey(kCountKey, static_cast<int>(m_vRotation.size()));
    for (size_t i = 0; i < m_vRotation.size(); ++i) {
        settings->setIntegerForKey(ItemKey(static_cast<int>(i)), m_vRotation[i]);
    }
    // Written with the game's next save (right after start-up): a first start would otherwise
    // wait for the disk before it shows anything, and a lost rotation is only shuffled again.
}

bool TamsikAdLayer::IsCandidate(int title) const {
    for (int c : m_vCandidates) {
        if (c == title) {
            return true;
        }
    }
    return false;
}

int TamsikAdLayer::TakeNextTitle() {
    const int size = static_cast<int>(m_vRotation.size());
    // With a single title there is no position to advance, so the settings stay untouched.
    if (size == 1) {
        return IsCandidate(m_vRotation[0]) ? m_vRotation[0] : -1;
    }
    // Saved titles that are no longer offered are passed over; one full turn at most.
    for (int tries = 0; tries < size; ++tries) {
        if (m_iNextIndex < 0 || m_iNextIndex >= size) {
            m_iNextIndex = 0;
        }
        const int title = m_vRotation[static_cast<size_t>(m_iNextIndex)];
        // Advances and stores the position before the title is checked, so a skipped title is not
        // tried first next time. With three entries, index 2 wraps to 0.
        m_iNextIndex = (m_iNextIndex + 1) % size;
        UserDefault::getInstance()->setIntegerForKey(kNextKey, m_iNextIndex);
        if (IsCandidate(title)) {
            return title;
        }
    }
    return -1;
}

void TamsikAdLayer::OnShow() {
    GameLayer::OnShow();
    const int title = TakeNextTitle();
    const char* banner = title >= 0 ? GetBannerFile(title) : nullptr;
    Texture2D* texture =
        banner != nullptr ? TextureCache::getInstance()->addImage(banner) : nullptr;
    if (texture == nullptr) {
        // Nothing to promote (no titles in this store, or the picture is missing): the
        // overlay closes at once, so whoever asked for it carries on.
        Close();
        return;
    }
    m_iCurrentTitle = title;
    registerTouchEventListener();
    scheduleUpdate();
    // Counted down in update, which is why scheduleUpdate is needed: without it the overlay would
    // never react to a tap.
    m_fInputLock = kInputLockSeconds;
    m_pBannerSprite->setTexture(texture);
    // Setting a texture does not resize the sprite, so the rectangle is set too. PlaceButtons must
    // come afterwards because it reads the new size.
    m_pBannerSprite->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    PlaceButtons();
}

// Centres the close button on the banner's top right corner and tucks play-now into the bottom
// right. For an unscaled 400x200 banner at (500, 300), close sits at (700, 400); with a 40x40
// close and a 100x50 play-now picture, the latter sits at (646, 229).
void TamsikAdLayer::PlaceButtons() {
    const Vec2 b = m_pBannerSprite->getPosition();
    const Size bs = m_pBannerSprite->getContentSize();
    const float s = m_pBannerSprite->getScale();
    const Size cs = m_pCloseSprite->getContentSize();
    const Size ps = m_pPlayNowSprite->getContentSize();
    m_pCloseSprite->setPosition(b.x + bs.width * s / 2.0f, b.y + bs.height * s / 2.0f);
    m_pPlayNowSprite->setPosition(
        m_pCloseSprite->getPositionX() - (0.1f * cs.width + 0.5f * ps.width),
        (b.y - bs.height * s / 2.0f) + (0.1f * cs.height + 0.5f * ps.height));
}

void TamsikAdLayer::OnHide() {
    GameLayer::OnHide();
}

void TamsikAdLayer::Close() {
    MenuHost& host = MenuHost::Get();
    // When the host holds this layer as its ad layer, closing goes through the host; otherwise the
    // layer detaches itself and calls its own OnHide.
    if (host.GetTamsikAdLayer() == this) {
        host.HideTamsikAd();
        return;
    }
    removeFromParentAndCleanup(false);
    OnHide();
}

void TamsikAdLayer::update(float dt) {
    GameLayer::update(dt);
    m_fInputLock -= dt;
}

bool TamsikAdLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || touch == nullptr) {
        return false;
    }
    if (m_fInputLock > 0.0f) {
        // Claims the touch but ignores it while the lock runs, so a tap made just as the overlay
        // appears triggers nothing.
        return true;
    }
    MenuHost& host = MenuHost::Get();
    const Vec2 location = touch->getLocation();
    // Tested before the banner because the close button overlaps its corner; in the other order, a
    // tap on the shared area would open the store.
    if (host.IsPointInSprite(location, m_pCloseSprite, ScaleFactorIPad, true)) {
        Close();
    } else if (host.IsPointInSprite(location, m_pBannerSprite, ScaleFactorIPad, true)) {
        PlatformCalls::Get().OpenAppStore(m_iCurrentTitle, false);
    }
    return true;
}
