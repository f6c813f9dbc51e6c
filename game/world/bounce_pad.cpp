/*
 * Keeps a bounce pad at its spot on the ground and tells which meetings with the player count as a
 * bounce. Setup stores the block and quarter-block offsets, and each live Tick derives the
 * position from them again through UpdatePosition.
 */
#include "game/world/bounce_pad.h"

#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"
#include "game/world/player.h"

BouncePad* BouncePad::create() {
    return createAutoreleased<BouncePad>();
}

bool BouncePad::init() {
    if (!GameObject::init())
        return false;
    m_pBaseSprite = CreateRetainedSprite();
    if (!m_pBaseSprite)
        return false;
    m_pBaseSprite->setSpriteFrame(std::string("bounce_pad.psd"));
    m_pBaseSprite->setScale(GetWorldScale());
    // 2 S wide whatever the picture; half the picture's unscaled height.
    SetupCollisionShapeRect(2.0f * GetUnitBlockSize(),
                            m_pBaseSprite->getContentSize().height / 2.0f, 0);
    return true;
}

void BouncePad::Setup(Node* parent, int priority, int block, int offsetX, int offsetY) {
    GameObject::Setup(parent, priority);
    m_iBlock = block;
    m_iOffsetX = offsetX;
    m_iOffsetY = offsetY;
    // A pad set up again while still attached is not added a second time.
    if (parent && !m_pBaseSprite->getParent())
        parent->addChild(m_pBaseSprite, 4);
    UpdatePosition();
}

void BouncePad::UpdatePosition() {
    float centre = 0.0f;
    float surface = 0.0f;
    // Without a ground spot the pad stays where it was.
    if (!FindGroundSpot(m_iBlock, centre, surface))
        return;
    const float s = GetUnitBlockSize();
    SetPositionX(GetQuarterBlockLeft(centre, m_iOffsetX) + GetHalfSizeX());
    // offsetY counts quarter blocks: with a block of 40 and offsetY 2 the pad's lower edge is 20
    // above the surface.
    SetPositionY(surface + static_cast<float>(m_iOffsetY) * s / 4.0f + GetSizeY() / 2.0f);
}

float BouncePad::GetPositionFromGround() const {
    return GetSizeY() * 0.5f + static_cast<float>(m_iOffsetY) * GetUnitBlockSize() / 4.0f;
}

bool BouncePad::CanBounce(const Player* player) const {
    const float px = player->GetPositionX();
    const float py = player->GetPositionY();
    if (px < GetPositionX() - GetHalfSizeX() || px > GetPositionX() + GetHalfSizeX())
        return false;
    // Both height tests are strict, so a player exactly level with the pad's centre passes for
    // either direction.
    if (m_eBounceDirection == EBounceDirection_Up && py < GetPositionY())
        return false;
    if (m_eBounceDirection == EBounceDirection_Down && py > GetPositionY())
        return false;
    return true;
}

bool BouncePad::Tick(float dt) {
    const bool alive = GameObject::Tick(dt);
    if (alive)
        UpdatePosition();
    return alive;
}
