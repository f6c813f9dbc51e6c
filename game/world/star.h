#pragma once

#include "game/world/game_object.h"

// A spinning star the player collects. Once picked it flies off: it fades, grows and rises,
// and moves itself to trash when it has faded out.
class Star : public GameObject {
    // The search's in-memory snapshot saves and restores the play state field by field.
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

protected:
    int m_iBlock = 0;
    int m_iHeightInBlocks = 0;
    bool m_bUsed = false;
    float m_fRiseY = 0.0f;
};
