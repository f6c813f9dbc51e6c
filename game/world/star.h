#pragma once

#include "game/world/game_object.h"

// What an attempt changes or reads in a star: its block and height, whether it was picked and how
// far it has risen since. One plain struct, which the search's snapshot copies whole and its state
// key is made of.
struct StarState {
    int m_iBlock = 0;
    int m_iHeightInBlocks = 0;
    bool m_bUsed = false;
    float m_fRiseY = 0.0f;
};

// A spinning star the player collects. Once picked it flies off: it fades, grows and rises,
// and moves itself to trash when it has faded out.
class Star : public GameObject, public StarState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static Star* create();

    bool init() override;
    using GameObject::Setup;
    virtual void Setup(Node* parent, int priority, int block, int heightInBlocks);
    bool Tick(float dt) override;
    void UpdatePosition();
    bool CanCollide() const { return !m_bUsed; }
    void PickUp();

    int GetBlock() const { return m_iBlock; }
    int GetHeightInBlocks() const { return m_iHeightInBlocks; }
    bool IsUsed() const { return m_bUsed; }
    float GetRiseY() const { return m_fRiseY; }
};
