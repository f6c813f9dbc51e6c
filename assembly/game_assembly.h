#pragma once

#include "app/scene_assembly.h"

// The one place that knows every concrete layer and the platform services: the menu scene's
// main menu, the game scene's in-game UI and play layer, the cross-promotion overlay, and the
// services behind the application core's platform calls. Every program that starts the game
// (the desktop, web and Android front ends, tests, benchmarks) installs it first.
class GameAssembly : public SceneAssembly {
public:
    // Installs the assembly and the platform services; calling it again changes nothing.
    static void Install();

    void AddMenuLayers(MenuScene* scene) override;
    void AddGameLayers(GameScene* scene) override;
    CommonLayer* CreateCrossPromotionLayer() override;
};
