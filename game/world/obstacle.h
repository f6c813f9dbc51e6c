#pragma once

#include "game/world/game_object.h"

// What an attempt changes or reads in an obstacle: where it stands (block and quarter offsets) and
// its size. One plain struct, which the search's snapshot copies whole and its state key is made
// of.
struct ObstacleState {
    int m_iBlock = 0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// A block stack standing on the ground, or a column hanging above it, that ends the run when
// touched. Placed by block index and quarter blocks; it follows its block as the ground scrolls.
class Obstacle : public GameObject, public ObstacleState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static Obstacle* create();

    bool init() override;
    using GameObject::Setup;
    // Note the order: offsetX, width, height, then offsetY (all but block in quarter blocks).
    virtual void Setup(Node* parent, int priority, int block, int offsetX, int width, int height,
                       int offsetY);
    bool Tick(float dt) override;
    void UpdatePosition();

    int GetBlock() const { return m_iBlock; }
    int GetOffsetX() const { return m_iOffsetX; }
    int GetOffsetY() const { return m_iOffsetY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
};
