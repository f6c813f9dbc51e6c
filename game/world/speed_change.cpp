/*
 * Keeps a zone marker standing on the ground of its block and, once triggered, shifts the world's
 * game speed by two block sizes. Setup arms the marker, Tick lets it follow the ground, and
 * ChangeGameSpeed spends it. The change is relative to the current speed, so a start marker needs
 * its matching end marker to bring the former speed back.
 */
#include "game/world/speed_change.h"

#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

SpeedChange* SpeedChange::create() {
    return createAutoreleased<SpeedChange>();
}

bool SpeedChange::init() {
    if (!GameObject::init())
        return false;
    m_pBaseSprite = CreateRetainedSprite();
    if (!m_pBaseSprite)
        return false;
    m_pBaseSprite->setScale(GetWorldScale());
    const float s = GetUnitBlockSize();
    // Far taller than any jump, so the marker cannot be jumped over.
    SetupCollisionShapeRect(s, 20.0f * s, 0);
    return true;
}

void SpeedChange::Setup(Node* parent, int priority, int block, ESpeedChangeType type) {
    m_iBlock = block;
    m_eType = type;
    // Rearms the marker: CanCollide reports true again after this.
    m_bUsed = false;
    const char* frame = "speed_normal.psd";
    // Both end types keep the normal frame.
    if (type == ESpeedChangeType_UpStart)
        frame = "speed_up.psd";
    else if (type == ESpeedChangeType_DownStart)
        frame = "speed_down.psd";
    m_pBaseSprite->setSpriteFrame(frame);
    // A repeated Setup leaves the sprite under the parent it already has.
    if (parent && !m_pBaseSprite->getParent())
        parent->addChild(m_pBaseSprite, 3);
    UpdatePosition();
    GameObject::Setup(parent, priority);
}

void SpeedChange::UpdatePosition() {
    float centre = 0.0f;
    float surface = 0.0f;
    // Without a ground spot for the block the marker stays where it was.
    if (!FindGroundSpot(m_iBlock, centre, surface))
        return;
    SetPositionX(centre);
    SetPositionY(surface + GetSizeY() / 2.0f);
}

void SpeedChange::ChangeGameSpeed() {
    // Set before the world check, so the marker counts as used even when there is no world to
    // change.
    m_bUsed = true;
    PlayWorld* world = GetPlayWorld();
    if (!world)
        return;
    const float twoBlocks = 2.0f * GetUnitBlockSize();
    switch (m_eType) {
    case ESpeedChangeType_UpStart:
        // With a block size of 30, a start adds 60 and its end takes 60 away; the slow-down pair
        // mirrors this.
        world->EnterHiSpeed();
        world->SetGameSpeed(world->GetGameSpeed() + twoBlocks);
        break;
    case ESpeedChangeType_UpEnd:
        world->ExitHiSpeed();
        world->SetGameSpeed(world->GetGameSpeed() - twoBlocks);
        break;
    case ESpeedChangeType_DownStart:
        world->EnterLowSpeed();
        world->SetGameSpeed(world->GetGameSpeed() - twoBlocks);
        break;
    case ESpeedChangeType_DownEnd:
        world->ExitLowSpeed();
        world->SetGameSpeed(world->GetGameSpeed() + twoBlocks);
        break;
    }
}

bool SpeedChange::Tick(float dt) {
    const bool alive = GameObject::Tick(dt);
    if (alive)
        UpdatePosition();
    return alive;
}
