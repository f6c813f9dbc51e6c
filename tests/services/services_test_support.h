#pragma once

#include "app/app_config.h"
#include "app/game_layer.h"
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_layer.h"
#include "app/menu_scene.h"
#include "assembly/game_assembly.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/scene/node.h"
#include "engine/system/open_url.h"
#include "engine/system/user_default.h"
#include "services/ad_manager.h"
#include "services/native_callback_target.h"
#include "tests/services/fake_java.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What reached the scenes' layers, as "menu:OnAdExpanded", "game:OnVideoAdVideoCompleted(1)".
inline std::vector<std::string>& LayerEvents() {
    static std::vector<std::string> events;
    return events;
}

template <typename Base> class EventRecorder : public Base {
public:
    static EventRecorder* create(const char* name) {
        auto* layer = new EventRecorder();
        layer->m_sName = name;
        layer->init();
        layer->autorelease();
        return layer;
    }
    void Log(const std::string& what) { LayerEvents().push_back(m_sName + ":" + what); }
    void OnAdExpanded() override { Log("OnAdExpanded"); }
    void OnAdCollapsed() override { Log("OnAdCollapsed"); }
    void OnInterstitialAdLoaded() override { Log("OnInterstitialAdLoaded"); }
    void OnInterstitialAdClosed() override {
        Log("OnInterstitialAdClosed");
        Base::OnInterstitialAdClosed();
    }
    void OnVideoAdLoaded() override { Log("OnVideoAdLoaded"); }
    void OnVideoAdLoadFailed() override { Log("OnVideoAdLoadFailed"); }
    void OnVideoAdDidHide() override { Log("OnVideoAdDidHide"); }
    void OnVideoAdVideoCompleted(bool completed) override {
        Log(std::string("OnVideoAdVideoCompleted(") + (completed ? "1" : "0") + ")");
    }
    void OnEveryplayThumbnailReady(const char* path) override {
        Log(std::string("OnEveryplayThumbnailReady(") + path + ")");
    }
    void OnEveryplayFaceCamRecordingPermissionGranted() override { Log("PermissionGranted"); }
    void OnEveryplayFaceCamRecordingPermissionDenied() override { Log("PermissionDenied"); }

private:
    std::string m_sName;
};

// A fresh game manager reached by the callbacks, a 1024 x 768 view, the fake Java side, an ad
// parent node, a settings store of its own and recorded links.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("platform");
        ASSERT_FALSE(m_dir.empty());
        UserDefault::setFilePath(m_dir + "/UserDefault.xml");
        m_pJava = std::make_unique<FakeJava>();
        SetFrameSize(1024, 768);
        GameAssembly::Install();
        m_pManager = GameManager::Instance();
        NativeCallbackTarget::Set(m_pManager);
        m_pAdParent = Node::create();
        m_pAdParent->retain();
        AppConfig::Instance()->setAdParentNode(m_pAdParent);
        setOpenURLHook([this](const std::string& url) {
            m_urls.push_back(url);
            return true;
        });
        LayerEvents().clear();
    }

    void TearDown() override {
        AdManager::Instance()->Reset();
        NativeCallbackTarget::Set(nullptr);
        setOpenURLHook({});
        m_pAdParent->release();
        Director::getInstance()->reset();
        delete GameManager::Instance();
        delete AppConfig::Instance();
        // Whatever the test did, the Java side got back every reference and string.
        EXPECT_EQ(m_pJava->LiveLocalRefs(), 0);
        EXPECT_EQ(m_pJava->PinnedStrings(), 0);
        EXPECT_TRUE(m_pJava->Violations().empty())
            << ::testing::PrintToString(m_pJava->Violations());
        m_pJava.reset();
        UserDefault::setFilePath("");
        std::filesystem::remove_all(m_dir);
    }

    void SetFrameSize(float width, float height) {
        Director::getInstance()->setView(View::create("test", Size(width, height)));
    }

    // Frames of `dt` seconds, `seconds` in all.
    void RunFor(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Director::getInstance()->mainLoop(dt);
        }
    }

    // The configuration of the game's own start sequence, with `banners` as the networks.
    void ConfigureAds(const char* banners) {
        AppConfig* config = AppConfig::Instance();
        config->setEnableBannerAds(true);
        config->setEnableInterstitialAds(true);
        config->setEnableVideoAds(true);
        config->setBannerAdProviders(banners);
        config->setInterstitialAdProviders("AdMob,RevMob");
        config->setVideoAdProviders("Unity,AdColony,Supersonic,Vungle");
        config->setAdMobPublisherID("pub-admob");
        config->setAmazonAdsID("amazon-id");
        config->setSamsungAdsID("samsung-id");
    }

    // A menu scene (running) and a game scene, each with a recording layer.
    void BuildScenes() {
        m_pManager->m_pMenuScene = MenuScene::create();
        m_pManager->m_pMenuScene->retain();
        m_pManager->m_pMenuScene->AddMenuLayer(EventRecorder<MenuLayer>::create("menu"), 0);
        m_pManager->m_pGameScene = GameScene::create();
        m_pManager->m_pGameScene->retain();
        m_pManager->m_pGameScene->AddGameLayer(EventRecorder<GameLayer>::create("game"), 0, 0);
        Director::getInstance()->runWithScene(m_pManager->m_pMenuScene);
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    std::string m_dir;
    std::unique_ptr<FakeJava> m_pJava;
    GameManager* m_pManager = nullptr;
    Node* m_pAdParent = nullptr;
    std::vector<std::string> m_urls;
};
