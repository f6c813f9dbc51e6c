#pragma once

#include "app/scale_factor.h"
#include "engine/base/types.h"

class Node;

// What the main menu and the cross-promotion overlay may ask of the game manager, and no more:
// the sound and music options and the sounds, the design metrics and hit tests, quitting, the
// install store, and the overlay the manager owns.
class MenuHost {
public:
    // The game manager, seen as the menus' host.
    static MenuHost& Get();

    // --- audio ------------------------------------------------------------------------------
    virtual int PlaySound(const char* name, bool loop = false) = 0;
    virtual bool IsSoundsOn() const = 0;
    virtual bool IsMusicOn() const = 0;
    virtual void SetSoundsOn(bool on) = 0;
    virtual void SetMusicOn(bool on) = 0;

    // --- metrics and hit tests --------------------------------------------------------------
    virtual float GetSizeScaleFactor() = 0;
    virtual float GetDesignScreenWidth() = 0;
    virtual float GetDesignScreenHeight() = 0;
    virtual float GetUserInterfaceStart() = 0;
    virtual float GetUserInterfaceEnd() = 0;
    // The tablet metrics, whatever the game's own choice (the overlay lays itself out in them).
    virtual float GetSizeScaleFactorIPad() = 0;
    virtual float GetDesignScreenWidthIPad() = 0;
    virtual float GetDesignScreenHeightIPad() = 0;
    // `point` in pixels, y up; the sprite's own position in its layer's design units.
    virtual bool IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor,
                                 bool visibleOnly) = 0;

    // --- application and platform -----------------------------------------------------------
    virtual void QuitApplication() = 0;
    virtual int GetAndroidPlatform() = 0;

    // --- cross-promotion overlay ------------------------------------------------------------
    // The overlay the manager holds, or null when the game runs without one.
    virtual const Node* GetTamsikAdLayer() const = 0;
    virtual void HideTamsikAd() = 0;

protected:
    ~MenuHost() = default;
};
