/*
 * Starts the game on a Harness in a temporary folder, drives it by taps and frames, and removes it
 * all again. Input goes through TapPixel, which also steps one frame, so a tap has been processed
 * when the call returns. The menu is looked up afresh through the GameManager singleton on each
 * call.
 */
#include "tests/menus/menu_fixture.h"

#include "app/app_config.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/menu_scene.h"
#include "assembly/game_assembly.h"
#include "engine/scene/node.h"
#include "engine/system/user_default.h"
#include "menus/main_menu_layer.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

MenuFixture::MenuFixture(const Setup& setup) {
    m_dir = MakeTempDir("menus");
    EXPECT_FALSE(m_dir.empty());
    Harness::Options options;
    options.frameSize = setup.frameSize;
    options.backend = setup.backend;
    options.writablePath = m_dir + "/";
    options.searchPaths = {AssetsDir() + "/"};
    m_pHarness = std::make_unique<Harness>(options);
    // Settings and store platform are in place before the launch below, so startup code can
    // already read them.
    for (const auto& [key, value] : setup.settings) {
        UserDefault::getInstance()->setIntegerForKey(key, value);
    }
    UserDefault::getInstance()->flush();
    GameManager::Instance()->SetStorePlatform(setup.storePlatform);
    GameAssembly::Install();
    m_pApp = std::make_unique<GameApplication>();
    m_pApp->applicationDidFinishLaunching();
    Frames(3);
}

MenuFixture::~MenuFixture() {
    // The application goes before the harness it was started on, and the folder goes last.
    m_pApp.reset();
    m_pHarness.reset();
    delete GameManager::Instance();
    delete AppConfig::Instance();
    std::filesystem::remove_all(m_dir);
}

GameManager* MenuFixture::manager() const {
    return GameManager::Instance();
}

MainMenuLayer* MenuFixture::menu() const {
    MenuScene* scene = manager()->GetMenuScene();
    return scene != nullptr ? dynamic_cast<MainMenuLayer*>(scene->GetMenuLayer(0)) : nullptr;
}

void MenuFixture::TapNode(Node* node) {
    ASSERT_NE(node, nullptr);
    const Rect box = node->getWorldBoundingBox();
    TapPixel(box.getMidX(), box.getMidY());
}

void MenuFixture::TapPixel(float x, float y) {
    m_pHarness->tap(x, y);
    Frames(1);
}

int MenuFixture::SettlePage(int maxFrames) {
    // The phase is checked before stepping, so a resting page answers 0, and one that rests after
    // two frames answers 2.
    for (int i = 0; i <= maxFrames; ++i) {
        if (menu()->GetPagePhase() == MainMenuLayer::EPagePhase_Resting) {
            return i;
        }
        Frames(1);
    }
    return -1;
}

std::vector<std::string> MenuFixture::Sounds() const {
    std::vector<std::string> names;
    for (const std::string& path : m_pHarness->getPlayedEffects()) {
        // For example, "sfx/click.ogg" becomes "click".
        std::string name = std::filesystem::path(path).stem().string();
        names.push_back(name);
    }
    return names;
}
