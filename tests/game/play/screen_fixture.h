#pragma once

#include "app/app_config.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "assembly/game_assembly.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "engine/testing/harness.h"
#include "game/play/play_layer.h"
#include "game/play/play_services.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A banner of a fixed height, for the HUD shift and the dead band under it.
class FakeBannerServices : public PlayServices {
public:
    float GetBannerAdHeight() override { return m_fHeight; }
    float m_fHeight = 0.0f;
};

// The game started the way the front end starts it, on the engine's Harness, with the
// generated art (packed at twice its point size) and a level of the play screen on show.
// Small jumps that clear both obstacles of world 1 level 1 and pick all five of its stars.
inline const std::vector<int> kFirstLevelJumps = {49, 167};

class PlayScreenFixture : public ::testing::Test {
protected:
    void TearDown() override {
        PlayServices::Set(nullptr);
        AppConfig::Instance()->setEnableBannerAds(false);
        m_app.reset();
        m_harness.reset();
        delete GameManager::Instance();
        delete AppConfig::Instance();
        Texture2D::setDefaultContentScale(1.0f);
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

    void Start(float width, float height, Harness::Backend backend = Harness::Backend::Null) {
        m_dir = MakeTempDir("screen");
        ASSERT_FALSE(m_dir.empty());
        Texture2D::setDefaultContentScale(2.0f);
        Harness::Options options;
        options.frameSize = Size(width, height);
        options.backend = backend;
        options.writablePath = m_dir + "/";
        options.searchPaths = {std::string(ZORBLET_ASSETS_DIR) + "/"};
        m_harness = std::make_unique<Harness>(options);
        GameAssembly::Install();
        m_app = std::make_unique<GameApplication>();
        m_app->applicationDidFinishLaunching();
        m_harness->step(3);
        m_gm = GameManager::Instance();
        for (bool& unlocked : m_gm->m_bWorldUnlocked)
            unlocked = true;
        m_s = m_gm->GetSizeScaleFactor();
        m_W = m_gm->GetDesignScreenWidth();
        m_H = m_gm->GetDesignScreenHeight();
    }

    // Opens a level and runs until its tap-to-start message rests.
    void Open(int world, int level) {
        m_gm->PlayLevel(world, level);
        m_harness->step(2);
        m_play = PlayLayer::Current();
        ASSERT_NE(m_play, nullptr);
        ASSERT_EQ(m_play->GetPlayState(), EPlayState_Ready);
        StepUntil([&] { return m_play->GetMessagePhase() == EMessagePhase_Shown; });
    }

    // Taps through the message (and no tutorial) into Playing.
    void OpenPlaying(int world, int level) {
        Open(world, level);
        TapDesign(m_W * 0.5f, m_H * 0.5f);
        StepUntil([&] { return m_play->GetPlayState() == EPlayState_Playing; });
    }

    template <typename Done> int StepUntil(Done done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            m_harness->step(1);
            ++frames;
        }
        EXPECT_LT(frames, limit) << "the screen never reached the awaited state";
        return frames;
    }

    // Plays world 1 level 1 with the small jumps at these frames of play (counted from the start
    // of play, past the message and the tutorial) until the attempt ends; answers the state.
    int PlayFirstLevel(const std::vector<int>& jumps, int limit = 1200) {
        m_play->StartPlayingNow();
        for (int k = 0; k < limit && m_play->GetPlayState() == EPlayState_Playing; ++k) {
            if (std::find(jumps.begin(), jumps.end(), k) != jumps.end())
                m_play->RequestSmallJump();
            m_harness->step(1);
        }
        return m_play->GetPlayState();
    }
    // Waits out a failed attempt's fade.
    void FadeBack() {
        StepUntil([&] { return m_play->GetPlayState() == EPlayState_ReadyAfterFade; });
    }

    void Frames(int n) { m_harness->step(n); }
    void TapDesign(float x, float y) {
        m_harness->tap(x * m_s, y * m_s);
        m_harness->step(1);
    }
    // A tap on the centre of a node, wherever its parents put it.
    void TapNode(Node* node) {
        const Rect box = node->getWorldBoundingBox();
        m_harness->tap(box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f);
        m_harness->step(1);
    }
    int CountEffect(const std::string& name) const {
        int n = 0;
        for (const std::string& path : m_harness->getPlayedEffects())
            n += path.find(name) != std::string::npos;
        return n;
    }

    std::unique_ptr<Harness> m_harness;
    std::unique_ptr<GameApplication> m_app;
    std::string m_dir;
    GameManager* m_gm = nullptr;
    PlayLayer* m_play = nullptr;
    float m_s = 1.0f, m_W = 1024.0f, m_H = 768.0f;
};
