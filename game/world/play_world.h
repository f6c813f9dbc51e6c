#pragma once

class GameObject;
class Ground;
class Star;

// What the level objects see of the play session that runs them. The play layer implements
// it and registers itself in g_pPlayWorld before it creates its player and ground; the
// objects read the game speed, the ground surface, the jump requests and the pause flag
// through it, and report their events back with the callbacks below. Tests drive the world
// with a fake of this interface instead of the whole play screen.
class PlayWorld {
public:
    virtual ~PlayWorld() = default;

    // Design screen metrics: the design width and height, and the unit block size S
    // (design width / 1024 * 64). Valid from the moment the interface is registered, since
    // objects size themselves when they are created.
    virtual float GetDesignWidth() const = 0;
    virtual float GetDesignHeight() const = 0;
    virtual float GetUnitBlockSize() const = 0;

    // True while a menu is shown or play is not running; every object skips its tick then.
    virtual bool IsGamePaused() const = 0;

    // The scroll speed of the world (m_fSpeed), points per second. Speed zones, force fields
    // and bounce pads change it additively and undo their own change.
    virtual float GetGameSpeed() const = 0;
    virtual void SetGameSpeed(float speed) = 0;

    // The ground surface is GetGroundY() - GetGroundOffsetY(); the player lowers the world by
    // the offset while it is high in the air.
    virtual float GetGroundY() const = 0;
    virtual float GetGroundOffsetY() const = 0;
    virtual void SetGroundOffsetY(float offset) = 0;

    // Current world index 0..2 (chooses the block art).
    virtual int GetWorld() const = 0;
    virtual Ground* GetGround() const = 0;

    // Pending jump requests (set by a tap, expired by the play layer); the player clears the
    // one it serves.
    virtual bool IsSmallJumpRequested() const = 0;
    virtual bool IsBigJumpRequested() const = 0;
    virtual void ClearSmallJumpRequest() = 0;
    virtual void ClearBigJumpRequest() = 0;

    // Events reported by the objects.
    virtual void OnGroundBlockDone() = 0;
    virtual void EndOfGround() = 0;
    virtual void OnPickupStar(Star* star) = 0;
    virtual void OnJumpSmall() = 0;
    virtual void OnJumpBig() = 0;
    virtual void OnLanded() = 0;
    virtual void LevelFailed() = 0;
    virtual void EnterHiSpeed() = 0;
    virtual void ExitHiSpeed() = 0;
    virtual void EnterLowSpeed() = 0;
    virtual void ExitLowSpeed() = 0;

    // Takes an object that has left play back into its free list (it calls the object's
    // Cleanup). Objects call it through GameObject::MoveToTrash, once.
    virtual void MoveToTrash(GameObject* object) = 0;
};

// The play session the level objects belong to; null when none is running.
extern PlayWorld* g_pPlayWorld;
