/*
 * Places a rectangular obstacle by block index and quarter-block offsets and keeps it on its block
 * while the ground scrolls. Setup stores the placement, sizes the collision shape and picks the
 * art; UpdatePosition turns the placement into a screen position, once in Setup and again on each
 * live tick.
 */
#include "game/world/obstacle.h"

#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

#include <cstdio>

Obstacle* Obstacle::create() {
    return createAutoreleased<Obstacle>();
}

bool Obstacle::init() {
    if (!GameObject::init())
        return false;
    m_pBaseSprite = CreateRetainedSprite();
    if (!m_pBaseSprite)
        return false;
    m_pBaseSprite->setScale(GetWorldScale());
    return true;
}

void Obstacle::Setup(Node* parent, int priority, int block, int offsetX, int width, int height,
                     int offsetY) {
    const float s = GetUnitBlockSize();
    m_iBlock = block;
    m_iOffsetX = offsetX;
    m_iWidth = width;
    m_iHeight = height;
    m_iOffsetY = offsetY;
    // Sizes are in quarter blocks: a width of 4 with S = 64 gives 4 * 64 / 4 = 64 points, one
    // block.
    SetupCollisionShapeRect(static_cast<float>(width) * s / 4.0f,
                            static_cast<float>(height) * s / 4.0f, 0);

    char frameName[40];
    // An eight-block column hangs above the ground; everything else is a block stack.
    if (offsetY > 0 && height == 32)
        std::snprintf(frameName, sizeof frameName, "column_%i.psd", width);
    else
        std::snprintf(frameName, sizeof frameName, "obstacle_%ix%i.psd", width, height);
    m_pBaseSprite->setSpriteFrame(frameName);
    if (parent && !m_pBaseSprite->getParent())
        parent->addChild(m_pBaseSprite, 2);
    UpdatePosition();
    GameObject::Setup(parent, priority);
}

void Obstacle::UpdatePosition() {
    float centre = 0.0f;
    float surface = 0.0f;
    // Without a ground spot the obstacle keeps its last position.
    if (!FindGroundSpot(m_iBlock, centre, surface))
        return;
    const float s = GetUnitBlockSize();
    SetPositionX(GetQuarterBlockLeft(centre, m_iOffsetX) + GetSizeX() / 2.0f);
    SetPositionY(surface + static_cast<float>(m_iOffsetY) * s / 4.0f + GetSizeY() / 2.0f);
}

bool Obstacle::Tick(float dt) {
    const bool alive = GameObject::Tick(dt);
    // An object whose base tick returned false is not moved again.
    if (alive)
        UpdatePosition();
    return alive;
}
