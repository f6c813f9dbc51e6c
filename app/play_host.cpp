/*
 * Gives the play layer its narrow view of the game manager. Most calls are passed straight on; the
 * exceptions are GetRecord, which hands out pointers into the manager's own progress arrays, and
 * GetLevelBestProgress, which turns a level number into an array index.
 */
#include "app/play_host.h"

#include "app/game_manager.h"

namespace {

// Every call goes to the game manager singleton of the moment (tests replace it).
class GameManagerPlayHost final : public PlayHost {
public:
    int PlaySound(const char* name, bool loop) override { return GM()->PlaySound(name, loop); }
    void PlayGameMusic() override { GM()->PlayGameMusic(); }
    void StopMusic() override { GM()->StopMusic(); }
    void ResumeMusic() override { GM()->ResumeMusic(); }

    float GetSizeScaleFactor() override { return GM()->GetSizeScaleFactor(); }
    float GetDeviceUnitScaleFactor() override { return GM()->GetDeviceUnitScaleFactor(); }
    float GetDesignScreenWidth() override { return GM()->GetDesignScreenWidth(); }
    float GetDesignScreenHeight() override { return GM()->GetDesignScreenHeight(); }
    bool IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor,
                         bool visibleOnly) override {
        return GM()->IsPointInSprite(point, sprite, factor, visibleOnly);
    }

    void RunSceneWithId(int id, int menuId) override { GM()->RunSceneWithId(id, menuId); }
    GameScene* GetGameScene() const override { return GM()->GetGameScene(); }
    PlaySession* GetPlaySession() const override { return GM()->GetPlaySession(); }

    int GetAndroidPlatform() override { return GM()->GetAndroidPlatform(); }
    bool IsEveryplaySupported() const override { return GM()->IsEveryplaySupported(); }
    void UpdateAchievement(const char* id, int current, int target,
                           bool onlyWhenComplete) override {
        GM()->UpdateAchievement(id, current, target, onlyWhenComplete);
    }

    // Nothing is copied: writing through the result changes the manager's record at once. The
    // pointers belong to the manager of this moment, so fetch the record again rather than keep it
    // beyond that manager's life.
    ProgressRecordRef GetRecord() override {
        GameManager* gm = GM();
        // Filled by position, so the order must match the fields of ProgressRecordRef. Some
        // neighbours have the same type, such as the level state and best score arrays, and
        // swapping them would still compile.
        return {&gm->m_bAllWorldsCompleted, gm->m_bWorldUnlocked,  gm->m_iWorldTokens,
                gm->m_iLevelState,          gm->m_iLevelBestScore, gm->m_bLevelInFirstTryDone,
                gm->m_bLevelAllStarsDone};
    }
    int GetLevelBestProgress(int world, int level) const override {
        // Levels count from 1 and the array from 0: world 2, level 21 reads [2][20]. Level 0 is
        // out of range and is not checked for.
        return GM()->m_iLevelBestProgress[world][level - 1];
    }
    // Passes the level number on as it is, without the shift to an index made above.
    void RecordLevelProgress(int world, int level, int percent) override {
        GM()->RecordLevelProgress(world, level, percent);
    }
    int getTotalStarsCollected() const override { return GM()->getTotalStarsCollected(); }
    void setTotalStarsCollected(int value) override { GM()->setTotalStarsCollected(value); }
    int getInterstitialAdCounter() const override { return GM()->getInterstitialAdCounter(); }
    void setInterstitialAdCounter(int value) override { GM()->setInterstitialAdCounter(value); }
    int getVideoAdCounter() const override { return GM()->getVideoAdCounter(); }
    void setVideoAdCounter(int value) override { GM()->setVideoAdCounter(value); }
    void SaveUserDefault(bool flush) override { GM()->SaveUserDefault(flush); }

private:
    // GameManager rather than its base class, because the progress fields are reached through it.
    static GameManager* GM() { return GameManager::Instance(); }
};

} // namespace

PlayHost& PlayHost::Get() {
    static GameManagerPlayHost host;
    return host;
}
