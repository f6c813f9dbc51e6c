/*
 * Runs the banner's cycle of request, fallback and retry, and keeps the Java side in step with the
 * node's parent and visibility. A request makes one network current, initialises it and asks Java
 * to load; OnAdLoaded then attaches and shows the node, while OnAdFailedToLoad picks another
 * network or starts the retry countdown. A failure reported during the request is only noted down,
 * and update acts on it in the next frame. The current network is the state most methods share:
 * while it is None, parent and visibility changes stay native.
 */
#include "services/ad_view.h"

#include "app/app_config.h"
#include "app/service_host.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "services/ad_manager.h"
#include "services/java_host.h"

#include <vector>

namespace {

// In seconds, like the interval below; update counts both down by the frame time.
constexpr float kRetryDelay = 30.0f;
constexpr float kAmazonRefreshInterval = 60.0f;

uint32_t Bit(AdType type) {
    // AdMob (1) gives 2 and Samsung (4) gives 16.
    return 1u << static_cast<uint32_t>(type);
}

float FrameWidth() {
    View* view = Director::getInstance()->getView();
    return view != nullptr ? view->getFrameSize().width : 0.0f;
}

bool IsPortrait() {
    return ServiceHost::Get().IsPortrait();
}

void CallAdHelper(const char* method, const char* signature,
                  std::initializer_list<JavaArg> args = {}) {
    CallJavaStaticVoid(AdHelperClassPath(), method, signature, args);
}

} // namespace

AdView* AdView::create() {
    auto* view = new AdView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

AdView::~AdView() {
    CallAdHelper("nativeDelete", "()V");
    // The scheduler holds the address of this member, so the entry has to go before the object
    // does.
    Director::getInstance()->getScheduler()->unscheduleUpdate(&m_pTickTarget);
}

bool AdView::init() {
    if (!Node::init()) {
        return false;
    }
    m_eCurrentNetwork = AdType_None;
    m_eHorizontalAlignment = AdHorizontalAlignment_Center;
    m_eVerticalAlignment = AdVerticalAlignment_Top;
    m_bAdMobEnabled = m_bRevMobEnabled = m_bAmazonEnabled = m_bSamsungEnabled = false;
    m_fRetryCountdown = 0.0f;
    m_fRefreshCountdown = 0.0f;
    m_bSmallBannerFallback = false;
    gIsTablet = ServiceHost::Get().IsTablet();
    ScheduleFrameUpdate();
    // No network is current yet, so this hides the node without a call to Java.
    setVisible(false);
    return true;
}

void AdView::ScheduleFrameUpdate() {
    // The address of m_pTickTarget is the scheduler key, the same one the destructor removes. Tick
    // therefore receives a pointer to a pointer and dereferences twice.
    Director::getInstance()->getScheduler()->scheduleUpdateFunction(&m_pTickTarget, &AdView::Tick,
                                                                    0, false);
}

void AdView::Tick(void* target, float dt) {
    (*static_cast<AdView**>(target))->update(dt);
}

int AdView::GetParentToken(Node* parent) {
    if (parent == nullptr) {
        return 0;
    }
    // The token is the position in this list plus one: the first parent gets 1, a second one 2,
    // and the first gets 1 again when it returns. The stored pointers are only compared.
    static std::vector<Node*> s_parents;
    for (size_t i = 0; i < s_parents.size(); ++i) {
        if (s_parents[i] == parent) {
            return static_cast<int>(i) + 1;
        }
    }
    s_parents.push_back(parent);
    return static_cast<int>(s_parents.size());
}

bool AdView::IsNetworkEnabled(AdType type) const {
    switch (type) {
    case AdType_AdMob:
        return m_bAdMobEnabled;
    case AdType_RevMob:
        return m_bRevMobEnabled;
    case AdType_Amazon:
        return m_bAmazonEnabled;
    case AdType_Samsung:
        return m_bSamsungEnabled;
    default:
        return false;
    }
}

void AdView::setVisible(bool visible) {
    if (m_eCurrentNetwork != AdType_None) {
        CallAdHelper("nativeSetVisible", "(Z)V", {visible});
    }
    Node::setVisible(visible);
}

void AdView::MoveToParent(Node* parent) {
    if (m_eCurrentNetwork != AdType_None) {
        CallAdHelper("nativeSetParent", "(I)V", {GetParentToken(parent)});
    }
    // Recorded together with the message above, so that update sees no difference in the next
    // frame and does not send the parent again.
    m_pMirroredParent = parent;
    if (parent != nullptr) {
        parent->addChild(this);
    } else {
        removeFromParentAndCleanup(true);
    }
}

void AdView::setupAdProviders() {
    // Once a flag is set the provider list is not read again, so later changes to the
    // configuration have no effect on this view.
    if (m_bAdMobEnabled || m_bRevMobEnabled || m_bAmazonEnabled || m_bSamsungEnabled) {
        return;
    }
    const std::string providers = AppConfig::Instance()->getBannerAdProviders();
    m_bAdMobEnabled = providers.find("AdMob") != std::string::npos;
    m_bRevMobEnabled = providers.find("RevMob") != std::string::npos;
    m_bAmazonEnabled = providers.find("Amazon") != std::string::npos;
    m_bSamsungEnabled = providers.find("Samsung") != std::string::npos;
}

void AdView::initAdProvider() {
    // When loadBanner(type) has already set a network, the choice is skipped and only that
    // network's initialisation is sent.
    if (m_eCurrentNetwork == AdType_None) {
        setupAdProviders();
        for (AdType type : {AdType_Amazon, AdType_Samsung, AdType_AdMob, AdType_RevMob}) {
            if (IsNetworkEnabled(type)) {
                m_eCurrentNetwork = type;
                break;
            }
        }
        if (m_eCurrentNetwork == AdType_None) {
            return;
        }
    }
    AppConfig* config = AppConfig::Instance();
    const float w = FrameWidth();
    const bool interstitials = config->getEnableInterstitialAds();
    switch (m_eCurrentNetwork) {
    case AdType_AdMob: {
        // A phone gets 1. A tablet gets 4 in landscape at any width, and in portrait from 728 up;
        // a portrait tablet 600 wide gets 3.
        const int size = !gIsTablet ? 1 : (!IsPortrait() || w >= 728.0f) ? 4 : 3;
        CallAdHelper("nativeInitAdMob", "(ILjava/lang/String;Z)V",
                     {size, config->getAdMobPublisherID(), interstitials});
        break;
    }
    case AdType_RevMob:
        CallAdHelper("nativeInitRevMob", "(Z)V", {interstitials});
        break;
    case AdType_Amazon: {
        // A phone 320 wide gets 1 and a narrower one 0; a tablet 800 wide gets 4.
        const int size = !gIsTablet     ? (w >= 320.0f ? 1 : 0)
                         : w >= 1024.0f ? 5
                         : w >= 728.0f  ? 4
                                        : 3;
        CallAdHelper("nativeInitAmazon", "(ILjava/lang/String;)V",
                     {size, config->getAmazonAdsID()});
        break;
    }
    case AdType_Samsung: {
        // The fallback flag forces 0, which makes the second Samsung request on a wide tablet
        // differ from the first.
        const int size = gIsTablet && w >= 728.0f && !m_bSmallBannerFallback ? 1 : 0;
        CallAdHelper("nativeInitSamsung", "(ILjava/lang/String;)V",
                     {size, config->getSamsungAdsID()});
        break;
    }
    default:
        break;
    }
}

void AdView::loadBanner() {
    // A banner already on screen is left alone; hiding it first makes the next call send a new
    // request.
    if (isVisible()) {
        return;
    }
    setupAdProviders();
    // A fresh request forgets earlier failures, including a network still waiting for the next
    // frame.
    m_bSmallBannerFallback = false;
    m_uSyncFailed = 0;
    m_ePendingNetwork = AdType_None;
    for (AdType type : {AdType_Amazon, AdType_Samsung, AdType_RevMob, AdType_AdMob}) {
        if (IsNetworkEnabled(type)) {
            loadBanner(type);
            return;
        }
    }
}

void AdView::loadBanner(AdType type) {
    if (type < AdType_None || type > AdType_Samsung) {
        return;
    }
    // A failure the Java side reports while this runs must not start another request inside
    // this one.
    ++m_iLoadDepth;
    if (type != m_eCurrentNetwork) {
        // Must run before the new type is stored: it hides and detaches under the old network and
        // then resets the current one to None.
        unloadBanner();
    }
    m_eCurrentNetwork = type;
    initAdProvider();
    // A RevMob request is made with the banner detached; OnAdLoaded attaches it again.
    if (type == AdType_RevMob && getParent() != nullptr) {
        MoveToParent(nullptr);
    }
    CallAdHelper("nativeLoadAd", "()V");
    --m_iLoadDepth;
}

void AdView::unloadBanner() {
    // Hiding and detaching reach Java only while a network is current, so the reset to None comes
    // last.
    setVisible(false);
    if (getParent() != nullptr) {
        MoveToParent(nullptr);
    }
    CallAdHelper("nativeDelete", "()V");
    m_eCurrentNetwork = AdType_None;
}

void AdView::OnAdLoaded() {
    AppConfig* config = AppConfig::Instance();
    Node* adParent = config->getAdParentNode();
    if (getParent() == nullptr && adParent != nullptr) {
        MoveToParent(adParent);
    }
    setVisible(true);
    setAlignment(AdHorizontalAlignment_Center, config->getAdBannerOnBottom()
                                                   ? AdVerticalAlignment_Bottom
                                                   : AdVerticalAlignment_Top);
    // Each Amazon success starts the refresh countdown anew; the other networks get no refresh
    // from here.
    if (m_eCurrentNetwork == AdType_Amazon) {
        m_fRefreshCountdown = kAmazonRefreshInterval;
    }
    m_uSyncFailed = 0;
}

void AdView::OnAdFailedToLoad() {
    const AdType failed = m_eCurrentNetwork;
    AdType next = AdType_None;
    // AdMob falls back to the first enabled of Amazon, Samsung and RevMob, and each of those falls
    // back to AdMob. If the partner is not enabled, next stays None and the retry countdown
    // starts.
    switch (failed) {
    case AdType_AdMob:
        for (AdType type : {AdType_Amazon, AdType_Samsung, AdType_RevMob}) {
            if (IsNetworkEnabled(type)) {
                next = type;
                break;
            }
        }
        break;
    case AdType_Samsung:
        // On a tablet Samsung gets a second attempt with the fallback flag set before AdMob has
        // its turn.
        if (gIsTablet && !m_bSmallBannerFallback) {
            m_bSmallBannerFallback = true;
            next = AdType_Samsung;
            break;
        }
        [[fallthrough]];
    case AdType_RevMob:
    case AdType_Amazon:
        if (m_bAdMobEnabled) {
            next = AdType_AdMob;
        }
        break;
    default:
        return;
    }

    if (m_iLoadDepth > 0) {
        // Failed inside its own request: the next network waits for the next frame, and once
        // the fallback returns to a network that already failed this way, the retry
        // countdown takes over instead of spinning through them every frame.
        if (next != AdType_None && (m_uSyncFailed & Bit(next)) != 0) {
            next = AdType_None;
        }
        // Marked after the check above, so Samsung's own second attempt still passes. With Amazon
        // and AdMob both failing at once, Amazon is marked and AdMob waits a frame; AdMob then
        // fails, finds Amazon marked, and the 30-second countdown starts.
        m_uSyncFailed |= Bit(failed);
        if (next != AdType_None) {
            m_ePendingNetwork = next;
            return;
        }
    } else if (next != AdType_None) {
        loadBanner(next);
        return;
    }
    m_fRetryCountdown = kRetryDelay;
}

void AdView::update(float dt) {
    // A parent that let go of the banner by itself (its children cleared) is mirrored too.
    if (getParent() != m_pMirroredParent) {
        m_pMirroredParent = getParent();
        if (m_eCurrentNetwork != AdType_None) {
            CallAdHelper("nativeSetParent", "(I)V", {GetParentToken(m_pMirroredParent)});
        }
    }
    if (m_ePendingNetwork != AdType_None) {
        const AdType next = m_ePendingNetwork;
        // Cleared before the request, because a failure inside loadBanner may store a new pending
        // network that must survive.
        m_ePendingNetwork = AdType_None;
        loadBanner(next);
    }
    if (m_eCurrentNetwork == AdType_Amazon && m_fRefreshCountdown > 0.0f) {
        m_fRefreshCountdown -= dt;
        if (m_fRefreshCountdown <= 0.0f) {
            // At zero the refresh stops until the next OnAdLoaded sets it again.
            m_fRefreshCountdown = 0.0f;
            CallAdHelper("nativeLoadAd", "()V");
        }
    }
    if (m_fRetryCountdown > 0.0f) {
        const float left = m_fRetryCountdown - dt;
        if (left <= 0.0f) {
            m_fRetryCountdown = 0.0f;
            // With the marks gone, the fallback may go through all enabled networks again.
            m_uSyncFailed = 0;
            if (m_eCurrentNetwork != AdType_None) {
                // The retry asks the network tried last, not the preferred one.
                loadBanner(m_eCurrentNetwork);
            }
        } else {
            m_fRetryCountdown = left;
        }
    }
}

void AdView::setAlignment(AdHorizontalAlignment horizontal, AdVerticalAlignment vertical) {
    CallAdHelper("nativeSetAlignment", "(II)V",
                 {static_cast<int>(horizontal), static_cast<int>(vertical)});
    m_eHorizontalAlignment = horizontal;
    m_eVerticalAlignment = vertical;
}

float AdView::getBannerHeight() const {
    const float w = FrameWidth();
    // Below 728 in portrait, a tablet's AdMob or RevMob banner counts as 60 high instead of 90.
    // The value follows the current network whether or not the banner is visible, and is 0 without
    // one.
    const bool portraitNarrow = IsPortrait() && w < 728.0f;
    switch (m_eCurrentNetwork) {
    case AdType_AdMob:
        return !gIsTablet ? 50.0f : portraitNarrow ? 60.0f : 90.0f;
    case AdType_RevMob:
        return !gIsTablet ? 40.0f : portraitNarrow ? 60.0f : 90.0f;
    case AdType_Amazon:
        return !gIsTablet ? 50.0f : w >= 1024.0f ? 50.0f : 90.0f;
    case AdType_Samsung:
        // Follows the size choice in initAdProvider: the fallback request counts as 50 high even
        // on a wide tablet.
        return !gIsTablet ? 50.0f : (m_bSmallBannerFallback || w < 728.0f) ? 50.0f : 90.0f;
    default:
        return 0.0f;
    }
}
