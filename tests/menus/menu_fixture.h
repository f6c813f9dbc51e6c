#pragma once

#include "engine/base/types.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameApplication;
class GameManager;
class MainMenuLayer;
class Node;

// The game started the way the front end starts it, on the Harness with the generated art and
// a settings folder of the test's own, run until the main menu is on screen.
class MenuFixture {
public:
    struct Setup {
        Size frameSize{1024.0f, 768.0f};
        Harness::Backend backend = Harness::Backend::Null;
        int storePlatform = 0;
        // Settings written before the game starts (integer keys).
        std::vector<std::pair<std::string, int>> settings;
    };

    explicit MenuFixture(const Setup& setup);
    ~MenuFixture();

    Harness& harness() { return *m_pHarness; }
    GameManager* manager() const;
    MainMenuLayer* menu() const;

    void Frames(int n) { m_pHarness->step(n); }
    // Taps the centre of a node (in pixels) and runs the frame that delivers it.
    void TapNode(Node* node);
    void TapPixel(float x, float y);
    // Runs frames until the page on screen rests; answers the frames it took (-1: never).
    int SettlePage(int maxFrames = 300);
    // Effects played since the last ClearSounds, by name without folder or extension.
    std::vector<std::string> Sounds() const;
    void ClearSounds() { m_pHarness->clearCaptures(); }

    static std::string AssetsDir() { return ZORBLET_ASSETS_DIR; }

private:
    std::string m_dir;
    std::unique_ptr<Harness> m_pHarness;
    std::unique_ptr<GameApplication> m_pApp;
};
