/*
 * Declares a Box2D contact listener that keeps a plain pointer to the manager it reports to. The
 * listener does not own the manager, which must outlive every callback.
 */
#pragma once

#include <box2d/b2_world_callbacks.h>

class GameManagerBase;

// Hands the physics world's contact callbacks to the game manager.
class B2ContactListener : public b2ContactListener {
public:
    explicit B2ContactListener(GameManagerBase* manager) : m_pManager(manager) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    GameManagerBase* m_pManager;
};
