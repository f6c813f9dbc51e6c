/*
 * Runs a strip of field sprites, one per block of width, that pulses in opacity and shares one
 * collision rectangle. Sprites move between an active and a free list so that a field set up again
 * can reuse them. Setup appends to the active list, so a used field has to go through Cleanup
 * first.
 */
#include "game/world/force_field.h"

#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

#include <cmath>

ForceField* ForceField::create() {
    return createAutoreleased<ForceField>();
}

ForceField::~ForceField() {
    for (List<Sprite*>* list : {&m_lstSprites, &m_lstFreeSprites}) {
        while (!list->IsEmpty()) {
            // Both lists hold a reference to each of their sprites, which keeps a sprite alive
            // through the removal until release gives it up.
            Sprite* sprite = list->Remove(list->Tail());
            sprite->removeFromParentAndCleanup(true);
            sprite->release();
        }
    }
}

float ForceField::GetSizeX() const {
    return static_cast<float>(m_iWidth) * GetUnitBlockSize();
}

float ForceField::GetSizeY() const {
    return GetUnitBlockSize();
}

float ForceField::GetPositionFromGround() const {
    return static_cast<float>(m_iOffsetY) * GetUnitBlockSize() / 4.0f;
}

// Last block the field reaches: with block 10, offsetX 2 and width 3, 14 quarters make 3.5 blocks,
// rounded up to 4, which gives 13. Without the offset it is 12.
int ForceField::GetEndPosAtBlock() const {
    return static_cast<int>(std::ceil(static_cast<float>(m_iOffsetX + 4 * m_iWidth) * 0.25f)) +
           m_iBlock - 1;
}

Sprite* ForceField::GetSpriteFromFreeList() {
    if (!m_lstFreeSprites.IsEmpty())
        return m_lstFreeSprites.Remove(m_lstFreeSprites.Tail());
    return CreateRetainedSprite();
}

void ForceField::PlaceField() {
    float centre = 0.0f;
    float surface = 0.0f;
    if (!FindGroundSpot(m_iBlock, centre, surface))
        return;
    const float s = GetUnitBlockSize();
    SetPositionX(GetQuarterBlockLeft(centre, m_iOffsetX) + GetCollisionWidth(0) / 2.0f);
    SetPositionY(surface + GetPositionFromGround() + s / 2.0f);
}

// One band sprite per block, snapped to whole points from the field's left edge.
void ForceField::PlaceSprites() {
    const float s = GetUnitBlockSize();
    const float left = GetPositionX() - GetCollisionWidth(0) / 2.0f;
    const float y = std::trunc(GetPositionY());
    int i = 0;
    for (Sprite* sprite : m_lstSprites) {
        sprite->setPosition(std::trunc(left) + s / 2.0f + static_cast<float>(i) * s, y);
        ++i;
    }
}

void ForceField::Setup(Node* parent, int priority, int block, int offsetX, int width, int offsetY,
                       bool exitable) {
    const float s = GetUnitBlockSize();
    m_bExitable = exitable;
    m_iBlock = block;
    m_iOffsetX = offsetX;
    m_iWidth = width;
    m_iOffsetY = offsetY;
    // The shape comes first, because PlaceField and PlaceSprites both read the collision width to
    // find the field's centre and left edge.
    SetupCollisionShapeRect(static_cast<float>(width) * s, s / 2.0f, 0);
    m_fPulseDirection = -1.0f;
    m_fPulseOpacity = 1.0f;

    PlaceField();

    const char* frameName = exitable ? "forcefield_exitable.psd" : "forcefield.psd";
    for (int i = 0; i < width; ++i) {
        Sprite* sprite = GetSpriteFromFreeList();
        if (!sprite)
            continue;
        sprite->setSpriteFrame(frameName);
        sprite->setScale(GetWorldScale());
        // A reused sprite can still have the opacity its last pulse left.
        sprite->setOpacity(255);
        sprite->setRotation(0.0f);
        if (parent)
            parent->addChild(sprite, 5);
        m_lstSprites.AddBack(sprite);
    }
    PlaceSprites();

    GameObject::Setup(parent, priority);
}

void ForceField::Cleanup() {
    for (Sprite* sprite : m_lstSprites) {
        if (!sprite->getParent())
            continue;
        if (m_pParentNode)
            m_pParentNode->removeChild(sprite, true);
        else
            sprite->removeFromParentAndCleanup(true);
    }
    // Taking from the tail reverses the order, and GetSpriteFromFreeList takes from the tail
    // again, so A, B, C comes back as A, B, C.
    while (!m_lstSprites.IsEmpty())
        m_lstFreeSprites.AddBack(m_lstSprites.Remove(m_lstSprites.Tail()));
    GameObject::Cleanup();
}

bool ForceField::Tick(float dt) {
    if (!GameObject::Tick(dt))
        return false;
    PlaceField();

    const PlayWorld* world = GetPlayWorld();
    const Ground* ground = world ? world->GetGround() : nullptr;
    // The band breathes only while one of its ends is on screen.
    if (ground &&
        (ground->IsBlockVisible(m_iBlock) || ground->IsBlockVisible(GetEndPosAtBlock()))) {
        // The opacity moves 3 per unit of dt and turns at 0.5 and 1: from 1 going down, a dt of
        // 0.05 gives 0.85, drawn as 216. The clamp keeps the byte between 127 and 255.
        const float v = dt * m_fPulseDirection * 3.0f + m_fPulseOpacity;
        if (v >= 1.0f) {
            m_fPulseOpacity = 1.0f;
            m_fPulseDirection = -1.0f;
        } else if (v <= 0.5f) {
            m_fPulseOpacity = 0.5f;
            m_fPulseDirection = 1.0f;
        } else {
            m_fPulseOpacity = v;
        }
        const uint8_t opacity = static_cast<uint8_t>(m_fPulseOpacity * 255.0f);
        for (Sprite* sprite : m_lstSprites)
            sprite->setOpacity(opacity);
    }

    PlaceSprites();
    return true;
}
