#pragma once

class CommonLayer;
class GameScene;
class MenuScene;

// The concrete layers of the game's scenes and the cross-promotion overlay. The application
// core builds its scenes from the layer bases; which layers go in is decided once by the
// program (assembly/game_assembly.cpp), installed before the application starts.
class SceneAssembly {
public:
    virtual ~SceneAssembly() = default;

    // Fills the new menu scene with its layers and chooses its default one.
    virtual void AddMenuLayers(MenuScene* scene) = 0;
    // Fills the new game scene; its play session is the layer of tag kPlaySessionLayerTag.
    virtual void AddGameLayers(GameScene* scene) = 0;
    // The cross-promotion overlay, with one reference for the caller; null when there is none.
    virtual CommonLayer* CreateCrossPromotionLayer() = 0;

    // The installed assembly; null before one is installed (the scenes then stay empty).
    static SceneAssembly* Get();
    // Installs `assembly` (not owned); null removes it.
    static void Set(SceneAssembly* assembly);
};
