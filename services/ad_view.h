#pragma once

#include "engine/scene/node.h"

#include <cstdint>

// Banner networks.
enum AdType : int32_t {
    AdType_None = 0,
    AdType_AdMob = 1,
    AdType_RevMob = 2,
    AdType_Amazon = 3,
    AdType_Samsung = 4,
};

enum AdHorizontalAlignment : int32_t {
    AdHorizontalAlignment_Center = 0,
};

enum AdVerticalAlignment : int32_t {
    AdVerticalAlignment_Top = 1,
    AdVerticalAlignment_Bottom = -1,
};

// The banner. The Java side draws it; natively it is an empty node whose parent, visibility
// and alignment are mirrored to the Java side, and which picks the network, falls back to
// another one when a request fails and retries later when none is left.
class AdView : public Node {
public:
    static AdView* create();
    ~AdView() override;

    // Mirrored to the Java side while a network is current.
    void setVisible(bool visible) override;
    void update(float dt) override;
    bool init() override;

    void setupAdProviders();
    void initAdProvider();
    // What ShowAds asks for: a fresh request through the preferred enabled network.
    void loadBanner();
    void loadBanner(AdType type);
    void unloadBanner();
    float getBannerHeight() const;
    void OnAdLoaded();
    void OnAdFailedToLoad();
    void setAlignment(AdHorizontalAlignment horizontal, AdVerticalAlignment vertical);

    // (Re)joins the director's scheduler; the engine drops every update when it is reset.
    void ScheduleFrameUpdate();

    AdType GetCurrentNetwork() const { return m_eCurrentNetwork; }
    AdHorizontalAlignment GetHorizontalAlignment() const { return m_eHorizontalAlignment; }
    AdVerticalAlignment GetVerticalAlignment() const { return m_eVerticalAlignment; }
    bool IsNetworkEnabled(AdType type) const;
    float GetRetryCountdown() const { return m_fRetryCountdown; }
    float GetRefreshCountdown() const { return m_fRefreshCountdown; }
    bool IsSmallBannerFallback() const { return m_bSmallBannerFallback; }

    // The handle the Java side is given for a parent node: 0 for none, otherwise a small
    // number of its own, the same for the same node.
    static int GetParentToken(Node* parent);

private:
    AdView() = default;
    // Tells the Java side about the new parent, then attaches to it or detaches (null).
    void MoveToParent(Node* parent);
    void RequestBanner();
    static void Tick(void* target, float dt);

    AdType m_eCurrentNetwork = AdType_None;
    AdHorizontalAlignment m_eHorizontalAlignment = AdHorizontalAlignment_Center;
    AdVerticalAlignment m_eVerticalAlignment = AdVerticalAlignment_Top;
    bool m_bAdMobEnabled = false;
    bool m_bRevMobEnabled = false;
    bool m_bAmazonEnabled = false;
    bool m_bSamsungEnabled = false;
    float m_fRetryCountdown = 0.0f;
    float m_fRefreshCountdown = 0.0f;
    bool m_bSmallBannerFallback = false;

    // The parent the Java side was last told about.
    Node* m_pMirroredParent = nullptr;
    // Above 0 while a request is being made: a failure reported during it is synchronous.
    int m_iLoadDepth = 0;
    // A network to ask on the next frame, after a synchronous failure.
    AdType m_ePendingNetwork = AdType_None;
    // Networks that failed synchronously since the last success or retry, one bit per type;
    // when the fallback comes back to one of them, the retry countdown takes over.
    uint32_t m_uSyncFailed = 0;
    // The scheduler target of the frame update. Not the node itself: removal from the parent
    // with clean-up drops the node's updates, and the retry and refresh countdowns must keep
    // running while the banner is detached.
    AdView* m_pTickTarget = this;
};
