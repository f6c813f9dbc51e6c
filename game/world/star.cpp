/*
 * Holds a collectable star above the ground of its block and plays its fly-off after PickUp.
 * PickUp marks the star and tells the world; from then on Tick fades, grows and lifts it until it
 * returns false to end its life.
 */
#include "game/world/star.h"

#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

Star* Star::create() {
    return createAutoreleased<Star>();
}

bool Star::init() {
    if (!GameObject::init())
        return false;
    m_pBaseSprite = CreateRetainedSprite();
    if (!m_pBaseSprite)
        return false;
    m_pBaseSprite->setSpriteFrame(std::string("star.psd"));
    m_pBaseSprite->setScale(GetWorldScale());
    // The radius is 0.45 of a block, slightly inside the block's edges.
    SetupCollisionShapeCircle(GetUnitBlockSize() * 0.5f * 0.9f, 0);
    return true;
}

void Star::Setup(Node* parent, int priority, int block, int heightInBlocks) {
    GameObject::Setup(parent, priority);
    m_iBlock = block;
    m_iHeightInBlocks = heightInBlocks;
    m_bUsed = false;
    SetRotationSpeed(-200.0f);
    // The fly-off changes rise, opacity and scale, so a star set up again needs them reset.
    m_fRiseY = 0.0f;
    m_pBaseSprite->setOpacity(255);
    m_pBaseSprite->setScale(GetWorldScale());
    if (parent && !m_pBaseSprite->getParent())
        parent->addChild(m_pBaseSprite, 6);
    UpdatePosition();
}

void Star::UpdatePosition() {
    float centre = 0.0f;
    float surface = 0.0f;
    if (!FindGroundSpot(m_iBlock, centre, surface))
        return;
    const float s = GetUnitBlockSize();
    SetPositionX(centre);
    // Height 0 centres the star half a block above the surface; height 2 puts it 2.5 blocks above.
    SetPositionY(surface + s / 2.0f + s * static_cast<float>(m_iHeightInBlocks) + m_fRiseY);
}

void Star::PickUp() {
    m_bUsed = true;
    if (PlayWorld* world = GetPlayWorld())
        world->OnPickupStar(this);
}

bool Star::Tick(float dt) {
    GameObject::Tick(dt);
    UpdatePosition();
    if (m_bUsed) {
        // Fly off: fade out in at most a third of a second while growing and rising.
        const float k = 3.0f * dt;
        // At dt = 1/60, k is 0.05, so opacity goes from 255 to 242 in the first step.
        const float a = static_cast<float>(m_pBaseSprite->getOpacity()) / 255.0f - k;
        if (a <= 0.0f)
            return false;
        m_pBaseSprite->setOpacity(static_cast<uint8_t>(a * 255.0f));
        m_pBaseSprite->setScale(m_pBaseSprite->getScale() + k);
        // Takes effect at the next UpdatePosition; the whole flight rises about two blocks.
        m_fRiseY += 2.0f * k * GetUnitBlockSize();
    }
    return true;
}
