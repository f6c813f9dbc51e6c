/*
 * Checks the values a new configuration starts with and the life of the shared instance. The first
 * test reads a local object, while the second goes through Instance() and deletes what it made, so
 * no changed setting is left behind for later tests.
 */
#include "app/app_config.h"

#include <gtest/gtest.h>

TEST(AppConfig, FreshConfigurationHoldsTheConstructorValues) {
    AppConfig config;
    EXPECT_EQ(config.getGameID(), -1);
    EXPECT_FALSE(config.getEnableTamsikAds());
    EXPECT_FALSE(config.getEnableBannerAds());
    EXPECT_FALSE(config.getEnableInterstitialAds());
    EXPECT_FALSE(config.getEnableVideoAds());
    EXPECT_FALSE(config.getAdBannerOnBottom());
    EXPECT_FALSE(config.getLoadOnlyPortraitAdBanners());
    EXPECT_TRUE(config.getLoadOnlyLandscapeAdBanners());
    EXPECT_TRUE(config.getEnableSocialGaming());
    EXPECT_FALSE(config.getEnableRateAppByUser());
    EXPECT_FALSE(config.getEnableEveryplay());
    EXPECT_FALSE(config.getEnablePushNotificationTypeBadge());
    EXPECT_FALSE(config.getEnablePushNotificationTypeSound());
    EXPECT_FALSE(config.getEnablePushNotificationTypeAlert());
    EXPECT_FALSE(config.getAdMobTestMode());
    EXPECT_EQ(config.getAdMobFirstAdDelay(), 0);
    EXPECT_EQ(config.getAdMobRefreshRate(), 60);
    EXPECT_EQ(config.getAdParentNode(), nullptr);
    EXPECT_EQ(config.getBannerAdProviders(), "");
    EXPECT_EQ(config.getAdMobPublisherID(), "");
    EXPECT_EQ(config.getAppClassName(), "");
    // The helper class names use slashes between packages, the form in which JNI looks classes up.
    EXPECT_EQ(config.getAdHelperClassName(), "com/tamsik/extensions/AdHelper");
    EXPECT_EQ(config.getVideoAdHelperClassName(), "com/tamsik/extensions/VideoAdHelper");
    EXPECT_EQ(config.getEveryplayHelperClassName(), "com/tamsik/extensions/EveryplayHelper");
    EXPECT_EQ(config.getNativeExtensionsClassName(), "com/tamsik/extensions/NativeExtensions");
}

TEST(AppConfig, InstanceIsCreatedOnceAndClearedByItsDestructor) {
    AppConfig* first = AppConfig::Instance();
    // 8 differs from the starting value of -1, so reading 8 back shows the same object and reading
    // -1 after the delete shows a new one.
    first->setGameID(8);
    EXPECT_EQ(AppConfig::Instance(), first);
    EXPECT_EQ(AppConfig::Instance()->getGameID(), 8);
    // The destructor has to reset the stored pointer as well, or the next Instance() would hand
    // out freed memory. The test compares the game ID and not the address, since a new object may
    // land where the old one was.
    delete first;
    EXPECT_EQ(AppConfig::Instance()->getGameID(), -1);
    delete AppConfig::Instance();
}
