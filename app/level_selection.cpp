/*
 * Answers the level selection from the game manager's progress arrays and passes level starts on
 * to it.
 */
#include "app/level_selection.h"

#include "app/game_manager.h"

namespace {

// Every call goes to the game manager singleton of the moment (tests replace it).
class GameManagerLevelSelection final : public LevelSelection {
public:
    bool IsWorldUnlocked(int world) const override { return GM()->m_bWorldUnlocked[world]; }
    // The index goes into the array unchecked, so callers must keep to the ranges the interface
    // gives.
    int GetLevelState(int world, int levelIndex) const override {
        return GM()->m_iLevelState[world][levelIndex];
    }
    int GetLevelBestProgress(int world, int levelIndex) const override {
        return GM()->m_iLevelBestProgress[world][levelIndex];
    }
    void PlayLevel(int world, int level) override { GM()->PlayLevel(world, level); }

private:
    static GameManager* GM() { return GameManager::Instance(); }
};

} // namespace

LevelSelection& LevelSelection::Get() {
    // Built on the first call and shared afterwards; it holds no state, so it stays valid when the
    // manager is replaced.
    static GameManagerLevelSelection selection;
    return selection;
}
