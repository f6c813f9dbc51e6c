#pragma once

#include "game/world/game_object.h"

class Player;

enum EBounceDirection {
    EBounceDirection_Up = 0,   // met from above
    EBounceDirection_Down = 1, // met from below
};

// Throws the player into a high arc when met from its bouncing side; from the other side it
// is an obstacle.
class BouncePad : public GameObject {
    // The search's in-memory snapshot saves and restores the play state field by field.
    friend class PlaySnapshot;

public:
    static BouncePad* create();

    bool init() override;
    using GameObject::Setup;
    virtual void Setup(Node* parent, int priority, int block, int offsetX, int offsetY);
    bool Tick(float dt) override;
    void UpdatePosition();
    void SetBounceDirection(EBounceDirection direction) { m_eBounceDirection = direction; }
    EBounceDirection GetBounceDirection() const { return m_eBounceDirection; }
    // Height of the pad's centre above the ground surface.
    float GetPositionFromGround() const;
    bool CanBounce(const Player* player) const;

    int GetBlock() const { return m_iBlock; }
    int GetOffsetX() const { return m_iOffsetX; }
    int GetOffsetY() const { return m_iOffsetY; }

protected:
    EBounceDirection m_eBounceDirection = EBounceDirection_Up;
    int m_iBlock = 0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
};
