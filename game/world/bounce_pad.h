#pragma once

#include "game/world/game_object.h"

class Player;

enum EBounceDirection {
    EBounceDirection_Up = 0,   // met from above
    EBounceDirection_Down = 1, // met from below
};

// What an attempt changes or reads in a bounce pad: its direction and where it lies. One plain
// struct, which the search's snapshot copies whole and its state key is made of.
struct BouncePadState {
    EBounceDirection m_eBounceDirection = EBounceDirection_Up;
    int m_iBlock = 0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
};

// Throws the player into a high arc when met from its bouncing side; from the other side it
// is an obstacle.
class BouncePad : public GameObject, public BouncePadState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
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
};
