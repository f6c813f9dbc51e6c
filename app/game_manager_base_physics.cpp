// The Box2D world and its contact listener (the game itself simulates no bodies).
#include "app/game_manager_base.h"

#include "app/b2_contact_listener.h"

#include <box2d/box2d.h>

// Creates, steps and destroys one optional physics world together with its contact listener. A
// second create is ignored until the world is destroyed, and stepping without a world does
// nothing.
void GameManagerBase::CreateBox2DWorld(const b2Vec2& gravity) {
    if (m_pBox2DWorld != nullptr) {
        return;
    }
    m_pContactListener = new B2ContactListener(this);
    m_pBox2DWorld = new b2World(gravity);
    m_pBox2DWorld->SetContactListener(m_pContactListener);
}

void GameManagerBase::UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations) {
    if (m_pBox2DWorld != nullptr) {
        m_pBox2DWorld->Step(dt, velocityIterations, positionIterations);
    }
}

void GameManagerBase::DestroyBox2DWorld() {
    // The world goes first, because it keeps a plain pointer to the listener.
    delete m_pBox2DWorld;
    m_pBox2DWorld = nullptr;
    delete m_pContactListener;
    m_pContactListener = nullptr;
}
