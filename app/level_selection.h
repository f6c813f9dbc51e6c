#pragma once

// What the main menu's world and level selection may see of the game manager: the parts of the
// progress record it shows, and the call that starts a level. World index 0..2, level number
// 1..21, level index 0..20.
class LevelSelection {
public:
    // The game manager, seen by the level selection.
    static LevelSelection& Get();

    virtual bool IsWorldUnlocked(int world) const = 0;
    // An ELevelState.
    virtual int GetLevelState(int world, int levelIndex) const = 0;
    // The best attempt's progress in percent.
    virtual int GetLevelBestProgress(int world, int levelIndex) const = 0;
    // Writes the level into the play session and switches to the game scene.
    virtual void PlayLevel(int world, int level) = 0;

protected:
    ~LevelSelection() = default;
};
