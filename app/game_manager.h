#pragma once

#include "app/game_manager_base.h"
#include "common/units.h"

#include <string>

class PlaySession;

// The game's application singleton: the progress record and its storage, the one-time
// initialisation, starting levels, music, and the forwards to the play session (the game
// scene's layer of tag 0).
class GameManager : public GameManagerBase {
public:
    static GameManager* Instance();
    ~GameManager() override;

    void PreInit() override;
    bool Init() override;
    void SaveUserDefault(bool flush) override;
    void PlayMenuMusic() override;
    void PlayGameMusic() override;
    void OnApplicationEnterForeground() override;
    void OnSceneFirstRun(CommonScene* scene) override;
    void OnCloseTamsikAd() override;
    bool IsGamePaused() override;
    void MoveToTrash(GameObject* object) override;
    void AddCollisionBox(CollisionBox* box) override;
    float GetUnitScaleFactor() override { return 1.0f; }
    void OnAchievementReported(const char*, float) override {}

    virtual int getTotalStarsCollected() const { return m_iTotalStarsCollected; }
    virtual void setTotalStarsCollected(int value) { m_iTotalStarsCollected = value; }
    virtual int getInterstitialAdCounter() const { return m_iInterstitialAdCounter; }
    virtual void setInterstitialAdCounter(int value) { m_iInterstitialAdCounter = value; }
    virtual int getVideoAdCounter() const { return m_iVideoAdCounter; }
    virtual void setVideoAdCounter(int value) { m_iVideoAdCounter = value; }

    // Sets the record to the state of a first start; the ad counters are kept.
    void ResetImportantData();
    // SHA-1 of the record over the first `worlds` worlds (clamped to 0..3) and the salt.
    std::string GetImportantDataHash(int worlds) const;
    // The text GetImportantDataHash digests.
    std::string GetImportantDataText(int worlds) const;
    // `world` index 0..2, `level` number 1..21.
    void PlayLevel(int world, int level);
    void PreloadSoundEffects();
    // The edge of one ground block in design units: a sixteenth of the design width.
    static float GetUnitBlockSize();

    // Unlocks world index `world`, and opens its level number `level` when that is locked (a
    // played level keeps its stars): how the desktop tour and the simulator reach a level the
    // record has not reached yet. In memory only, like the record's other changes.
    void UnlockWorld(int world);
    void OpenLevel(int world, int level);

    // Keeps `percent` (0..100) as the best progress of world index `world`, level number
    // `level` when it beats the kept one. In memory only, so a failed attempt costs no store
    // write during play; the next save of the record (a finished level, quitting) keeps it.
    void RecordLevelProgress(int world, int level, int percent);

    // The game scene's play session (its layer of tag kPlaySessionLayerTag), or null before
    // the game scene is built.
    PlaySession* GetPlaySession() const;

    // Reads the record and checks it (a wrong digest or an impossible value resets it), unlocks
    // every world and saves the result.
    void LoadImportantData();

    // Whether the record has been read from the store (or reset); before that nothing is saved,
    // so a quit during loading cannot overwrite a saved game with an empty record.
    bool IsRecordLoaded() const { return m_bRecordLoaded; }

    // The progress record: read and written directly by the play session and the menus.
    bool m_bAllWorldsCompleted = false;
    bool m_bWorldUnlocked[kWorldCount] = {};
    int m_iWorldTokens[kWorldCount] = {};
    int m_iLevelState[kWorldCount][kLevelsPerWorld] = {};
    int m_iLevelBestScore[kWorldCount][kLevelsPerWorld] = {};
    bool m_bLevelInFirstTryDone[kWorldCount][kLevelsPerWorld] = {};
    bool m_bLevelAllStarsDone[kWorldCount][kLevelsPerWorld] = {};
    int m_iTotalStarsCollected = 0;
    int m_iInterstitialAdCounter = 0;
    int m_iVideoAdCounter = 0;
    // How far each level's best attempt got, in percent of its length. Kept under keys of its
    // own outside the digest, so records saved before it existed load unchanged.
    int m_iLevelBestProgress[kWorldCount][kLevelsPerWorld] = {};

protected:
    GameManager();
    bool IsFullscreen() const override;

private:
    bool IsRecordInRange() const;
    // Sprite sheets, menu scene, game scene.
    void BuildScenes();

    bool m_bRecordLoaded = false;
};
