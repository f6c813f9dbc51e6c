#pragma once

#include "app/progress_record_ref.h"
#include "app/scale_factor.h"
#include "engine/base/types.h"

class GameScene;
class Node;
class PlaySession;

// What the play layer may ask of the game manager, and no more: sounds and music, the design
// metrics and hit tests, the scene switch back to the menu, achievements and ad counters, and
// the progress record it scores into.
class PlayHost {
public:
    // The game manager, seen as the play layer's host.
    static PlayHost& Get();

    // --- audio ------------------------------------------------------------------------------
    virtual int PlaySound(const char* name, bool loop) = 0;
    virtual void PlayGameMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void ResumeMusic() = 0;

    // --- metrics and hit tests --------------------------------------------------------------
    virtual float GetSizeScaleFactor() = 0;
    virtual float GetDeviceUnitScaleFactor() = 0;
    virtual float GetDesignScreenWidth() = 0;
    virtual float GetDesignScreenHeight() = 0;
    // `point` in pixels, y up; the sprite's own position in its layer's design units.
    virtual bool IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor,
                                 bool visibleOnly) = 0;

    // --- scenes -----------------------------------------------------------------------------
    virtual void RunSceneWithId(int id, int menuId) = 0;
    virtual GameScene* GetGameScene() const = 0;
    virtual PlaySession* GetPlaySession() const = 0;

    // --- platform ---------------------------------------------------------------------------
    virtual int GetAndroidPlatform() = 0;
    virtual bool IsEveryplaySupported() const = 0;
    virtual void UpdateAchievement(const char* id, int current, int target,
                                   bool onlyWhenComplete) = 0;

    // --- progress record --------------------------------------------------------------------
    virtual ProgressRecordRef GetRecord() = 0;
    // world index 0..2, level number 1..21.
    virtual int GetLevelBestProgress(int world, int level) const = 0;
    virtual void RecordLevelProgress(int world, int level, int percent) = 0;
    virtual int getTotalStarsCollected() const = 0;
    virtual void setTotalStarsCollected(int value) = 0;
    virtual int getInterstitialAdCounter() const = 0;
    virtual void setInterstitialAdCounter(int value) = 0;
    virtual int getVideoAdCounter() const = 0;
    virtual void setVideoAdCounter(int value) = 0;
    virtual void SaveUserDefault(bool flush) = 0;

protected:
    ~PlayHost() = default;
};
