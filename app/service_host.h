#pragma once

class GameManagerBase;

// What the platform services may ask of the game manager, and no more: the device questions
// the banner view asks, the install store it caches, and the manager that the Java side's
// callbacks are to reach.
class ServiceHost {
public:
    // The game manager, seen as the services' host.
    static ServiceHost& Get();

    // --- device -----------------------------------------------------------------------------
    virtual bool IsTablet() const = 0;
    virtual bool IsPortrait() const = 0;

    // --- store platform ---------------------------------------------------------------------
    virtual int GetStorePlatform() const = 0;
    virtual void SetStorePlatform(int platform) = 0;

    // --- native callbacks -------------------------------------------------------------------
    // The manager to register for the Java side's callbacks; the services only pass it on.
    virtual GameManagerBase* GetCallbackTarget() = 0;
    // The did-show of a video ad network that sends none of its own, delivered to `target`
    // (a registered callback target, never null).
    virtual void OnVideoAdDidShow(GameManagerBase* target) = 0;

protected:
    ~ServiceHost() = default;
};
