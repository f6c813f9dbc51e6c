#pragma once

#include "game/world/game_object.h"

enum ESpeedChangeType {
    ESpeedChangeType_UpStart = 0,
    ESpeedChangeType_UpEnd = 1,
    ESpeedChangeType_DownStart = 2,
    ESpeedChangeType_DownEnd = 3,
};

// What an attempt changes or reads in a speed zone: its kind, its block and whether it has
// triggered. One plain struct, which the search's snapshot copies whole and its state key is made
// of.
struct SpeedChangeState {
    ESpeedChangeType m_eType = ESpeedChangeType_UpStart;
    int m_iBlock = 0;
    bool m_bUsed = false;
};

// A marker that starts or ends a speed-up or slow-down zone. Its shape is 20 blocks high so
// the player cannot jump over it; it triggers once.
class SpeedChange : public GameObject, public SpeedChangeState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static SpeedChange* create();

    bool init() override;
    using GameObject::Setup;
    virtual void Setup(Node* parent, int priority, int block, ESpeedChangeType type);
    bool Tick(float dt) override;
    void UpdatePosition();
    bool CanCollide() const { return !m_bUsed; }
    void ChangeGameSpeed();

    ESpeedChangeType GetType() const { return m_eType; }
    int GetBlock() const { return m_iBlock; }
    bool IsUsed() const { return m_bUsed; }
};
