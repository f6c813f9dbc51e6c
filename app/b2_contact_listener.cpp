/*
 * Forwards each Box2D contact callback, with its arguments unchanged, to the matching manager
 * method before returning to the physics world. The manager pointer is used without a null check.
 */
#include "app/b2_contact_listener.h"

#include "app/game_manager_base.h"

void B2ContactListener::BeginContact(b2Contact* contact) {
    m_pManager->OnBox2DBeginContact(contact);
}

void B2ContactListener::EndContact(b2Contact* contact) {
    m_pManager->OnBox2DEndContact(contact);
}

void B2ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    m_pManager->OnBox2DPreSolve(contact, oldManifold);
}

void B2ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    m_pManager->OnBox2DPostSolve(contact, impulse);
}
