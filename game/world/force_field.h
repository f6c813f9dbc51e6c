#pragma once

#include "common/list.h"
#include "game/world/game_object.h"

class Sprite;

// What an attempt changes or reads in a force field: where it lies, its length, its kind and the
// pulse of its band. One plain struct, which the search's snapshot copies whole and its state key
// is made of.
struct ForceFieldState {
    int m_iBlock = 0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iWidth = 0;
    float m_fPulseDirection = -1.0f;
    float m_fPulseOpacity = 1.0f;
    bool m_bExitable = false;
};

// A horizontal band, one or more blocks long, that carries the player at a raised speed
// until it ends; an exitable one lets the player drop out with a tap. It has no base sprite:
// it draws one band sprite per block, kept in its own free list.
class ForceField : public GameObject, public ForceFieldState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static ForceField* create();
    ~ForceField() override;

    using GameObject::Setup;
    virtual void Setup(Node* parent, int priority, int block, int offsetX, int width, int offsetY,
                       bool exitable);
    void Cleanup() override;
    bool Tick(float dt) override;
    // Stand in for the missing sprite.
    float GetSizeX() const override;
    float GetSizeY() const override;

    // Height of the band's bottom above the ground surface.
    float GetPositionFromGround() const;
    // The last block the field reaches.
    int GetEndPosAtBlock() const;

    bool IsExitable() const { return m_bExitable; }
    int GetBlock() const { return m_iBlock; }
    int GetOffsetX() const { return m_iOffsetX; }
    int GetOffsetY() const { return m_iOffsetY; }
    int GetWidth() const { return m_iWidth; }
    float GetPulseOpacity() const { return m_fPulseOpacity; }
    float GetPulseDirection() const { return m_fPulseDirection; }
    const List<Sprite*>& GetSprites() const { return m_lstSprites; }

protected:
    Sprite* GetSpriteFromFreeList();
    void PlaceField();
    void PlaceSprites();

    List<Sprite*> m_lstSprites;
    List<Sprite*> m_lstFreeSprites;
};
