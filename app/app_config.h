/*
 * Holds the settings for ads, social services and Java class names as plain fields, each behind a
 * getter and a setter. Instance makes the shared object on its first call, with the defaults given
 * at the fields. Setters overwrite them without checks, notices or locking, so a value set late is
 * seen only by code that reads it afterwards.
 */
#pragma once

#include <string>
#include <utility>

// A declaration is enough, as only a pointer to Node is kept; the header stays free of the scene
// code.
class Node;

// The build's configuration: which ad kinds and networks are used, with which accounts, which
// platform services are on, and where the Java helper classes live. Values only; the start-up
// code fills it before anything reads it.
class AppConfig {
public:
    // The pointer is good until the object is deleted; the next call then makes a fresh one with
    // default values.
    static AppConfig* Instance();
    // Public, but an object made this way does not become the one Instance returns.
    AppConfig();
    // A copy would be a second state that later changes to the shared one do not reach.
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    virtual int getGameID() const { return m_iGameID; }
    virtual void setGameID(int value) { m_iGameID = value; }
    virtual bool getEnableTamsikAds() const { return m_bEnableTamsikAds; }
    virtual void setEnableTamsikAds(bool value) { m_bEnableTamsikAds = value; }
    virtual bool getEnableBannerAds() const { return m_bEnableBannerAds; }
    virtual void setEnableBannerAds(bool value) { m_bEnableBannerAds = value; }
    virtual bool getEnableInterstitialAds() const { return m_bEnableInterstitialAds; }
    virtual void setEnableInterstitialAds(bool value) { m_bEnableInterstitialAds = value; }
    virtual bool getEnableVideoAds() const { return m_bEnableVideoAds; }
    virtual void setEnableVideoAds(bool value) { m_bEnableVideoAds = value; }
    virtual bool getAdBannerOnBottom() const { return m_bAdBannerOnBottom; }
    virtual void setAdBannerOnBottom(bool value) { m_bAdBannerOnBottom = value; }
    // The portrait and landscape switches are independent: setting one does not clear the other,
    // so a caller that changes orientation sets both.
    virtual bool getLoadOnlyPortraitAdBanners() const { return m_bLoadOnlyPortraitAdBanners; }
    virtual void setLoadOnlyPortraitAdBanners(bool value) { m_bLoadOnlyPortraitAdBanners = value; }
    virtual bool getLoadOnlyLandscapeAdBanners() const { return m_bLoadOnlyLandscapeAdBanners; }
    virtual void setLoadOnlyLandscapeAdBanners(bool value) {
        m_bLoadOnlyLandscapeAdBanners = value;
    }
    // A reference into this object: the next setBannerAdProviders changes the text behind it, so
    // copy it to keep the old value. The other string getters work the same way.
    virtual const std::string& getBannerAdProviders() const { return m_sBannerAdProviders; }
    // Taken by value and moved in: a temporary is not copied, a named string is copied once.
    virtual void setBannerAdProviders(std::string value) {
        m_sBannerAdProviders = std::move(value);
    }
    virtual const std::string& getInterstitialAdProviders() const {
        return m_sInterstitialAdProviders;
    }
    virtual void setInterstitialAdProviders(std::string value) {
        m_sInterstitialAdProviders = std::move(value);
    }
    virtual const std::string& getVideoAdProviders() const { return m_sVideoAdProviders; }
    virtual void setVideoAdProviders(std::string value) { m_sVideoAdProviders = std::move(value); }
    virtual const std::string& getAdMobPublisherID() const { return m_sAdMobPublisherID; }
    virtual void setAdMobPublisherID(std::string value) { m_sAdMobPublisherID = std::move(value); }
    virtual const std::string& getRevMobMediaID() const { return m_sRevMobMediaID; }
    virtual void setRevMobMediaID(std::string value) { m_sRevMobMediaID = std::move(value); }
    virtual const std::string& getAmazonAdsID() const { return m_sAmazonAdsID; }
    virtual void setAmazonAdsID(std::string value) { m_sAmazonAdsID = std::move(value); }
    virtual const std::string& getSamsungAdsID() const { return m_sSamsungAdsID; }
    virtual void setSamsungAdsID(std::string value) { m_sSamsungAdsID = std::move(value); }
    virtual const std::string& getAdColonyZoneID() const { return m_sAdColonyZoneID; }
    virtual void setAdColonyZoneID(std::string value) { m_sAdColonyZoneID = std::move(value); }
    // No range is enforced on the delay or the refresh rate; zero and negative numbers come back
    // as they were set.
    virtual int getAdMobFirstAdDelay() const { return m_iAdMobFirstAdDelay; }
    virtual void setAdMobFirstAdDelay(int value) { m_iAdMobFirstAdDelay = value; }
    virtual int getAdMobRefreshRate() const { return m_iAdMobRefreshRate; }
    virtual void setAdMobRefreshRate(int value) { m_iAdMobRefreshRate = value; }
    virtual bool getAdMobTestMode() const { return m_bAdMobTestMode; }
    virtual void setAdMobTestMode(bool value) { m_bAdMobTestMode = value; }
    virtual Node* getAdParentNode() const { return m_pAdParentNode; }
    // Stores the bare pointer without taking ownership. Whoever sets it must set null or another
    // node before this one is destroyed, or getAdParentNode hands out a dangling pointer.
    virtual void setAdParentNode(Node* value) { m_pAdParentNode = value; }
    virtual bool getEnableSocialGaming() const { return m_bEnableSocialGaming; }
    virtual void setEnableSocialGaming(bool value) { m_bEnableSocialGaming = value; }
    virtual bool getEnableRateAppByUser() const { return m_bEnableRateAppByUser; }
    virtual void setEnableRateAppByUser(bool value) { m_bEnableRateAppByUser = value; }
    virtual bool getEnableEveryplay() const { return m_bEnableEveryplay; }
    virtual void setEnableEveryplay(bool value) { m_bEnableEveryplay = value; }
    virtual bool getEnablePushNotificationTypeBadge() const {
        return m_bEnablePushNotificationTypeBadge;
    }
    virtual void setEnablePushNotificationTypeBadge(bool value) {
        m_bEnablePushNotificationTypeBadge = value;
    }
    virtual bool getEnablePushNotificationTypeSound() const {
        return m_bEnablePushNotificationTypeSound;
    }
    virtual void setEnablePushNotificationTypeSound(bool value) {
        m_bEnablePushNotificationTypeSound = value;
    }
    virtual bool getEnablePushNotificationTypeAlert() const {
        return m_bEnablePushNotificationTypeAlert;
    }
    virtual void setEnablePushNotificationTypeAlert(bool value) {
        m_bEnablePushNotificationTypeAlert = value;
    }

    // Slash-separated class paths of the Java side.
    virtual const std::string& getNativeExtensionsClassName() const {
        return m_sNativeExtensionsClassName;
    }
    virtual const std::string& getEveryplayHelperClassName() const {
        return m_sEveryplayHelperClassName;
    }
    virtual const std::string& getVideoAdHelperClassName() const {
        return m_sVideoAdHelperClassName;
    }
    virtual const std::string& getAdHelperClassName() const { return m_sAdHelperClassName; }
    virtual const std::string& getAppClassName() const { return m_sAppClassName; }
    virtual void setNativeExtensionsClassName(std::string value) {
        m_sNativeExtensionsClassName = std::move(value);
    }
    virtual void setEveryplayHelperClassName(std::string value) {
        m_sEveryplayHelperClassName = std::move(value);
    }
    virtual void setVideoAdHelperClassName(std::string value) {
        m_sVideoAdHelperClassName = std::move(value);
    }
    virtual void setAdHelperClassName(std::string value) {
        m_sAdHelperClassName = std::move(value);
    }
    virtual void setAppClassName(std::string value) { m_sAppClassName = std::move(value); }

    // Virtual, as the accessors can be overridden: deleting a derived configuration through
    // AppConfig* runs its own destructor too.
    virtual ~AppConfig();

private:
    // Stands at -1 until setGameID runs, so 0 is a value someone has set.
    int m_iGameID = -1;
    bool m_bEnableTamsikAds = false;
    bool m_bEnableBannerAds = false;
    bool m_bEnableInterstitialAds = false;
    bool m_bEnableVideoAds = false;
    bool m_bAdBannerOnBottom = false;
    bool m_bLoadOnlyPortraitAdBanners = false;
    // The one orientation switch that starts on; clearing it as well leaves neither restriction
    // set.
    bool m_bLoadOnlyLandscapeAdBanners = true;
    std::string m_sBannerAdProviders;
    std::string m_sInterstitialAdProviders;
    std::string m_sVideoAdProviders;
    std::string m_sAdMobPublisherID;
    std::string m_sRevMobMediaID;
    std::string m_sAmazonAdsID;
    std::string m_sSamsungAdsID;
    std::string m_sAdColonyZoneID;
    int m_iAdMobFirstAdDelay = 0;
    int m_iAdMobRefreshRate = 60;
    bool m_bAdMobTestMode = false;
    Node* m_pAdParentNode = nullptr;
    // On by default, unlike the switches beside it, so a build without social gaming has to turn
    // it off.
    bool m_bEnableSocialGaming = true;
    bool m_bEnableRateAppByUser = false;
    bool m_bEnableEveryplay = false;
    bool m_bEnablePushNotificationTypeBadge = false;
    bool m_bEnablePushNotificationTypeSound = false;
    bool m_bEnablePushNotificationTypeAlert = false;
    // The one class path without a default; it stays empty until setAppClassName.
    std::string m_sAppClassName;
    // These paths match the names ZORBLET_JNI_CALLBACK builds: com/tamsik/extensions/AdHelper goes
    // with Java_com_tamsik_extensions_AdHelper_nativeOnAdLoaded. Setting another path at run time
    // leaves the exported symbols as they are, so moving a Java class to another package means
    // changing the macro as well.
    std::string m_sAdHelperClassName = "com/tamsik/extensions/AdHelper";
    std::string m_sVideoAdHelperClassName = "com/tamsik/extensions/VideoAdHelper";
    std::string m_sEveryplayHelperClassName = "com/tamsik/extensions/EveryplayHelper";
    std::string m_sNativeExtensionsClassName = "com/tamsik/extensions/NativeExtensions";
};
