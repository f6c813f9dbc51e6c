#pragma once

#include "common/list.h"
#include "game/world/game_object.h"

#include <vector>

class Sprite;

// What an attempt changes in the ground: how far it has scrolled, where the hole search stands
// and whether the end has arrived (the level's length is written once per level). One plain
// struct, which the search's snapshot copies whole and its state key is made of.
struct GroundState {
    int m_iFirstVisibleHole = -1;
    int m_iLastVisibleHole = -1;
    int m_iHoleSearchStart = -1;
    int m_iLengthInBlocks = 0;
    bool m_bEndReached = false;
    int m_iFirstBlock = 0;
    float m_fFirstBlockX = 0.0f;
};

// The floor of a level: a row of square blocks, one unit block S wide, that scrolls left at
// the game speed. Only the blocks on screen are drawn, with a fixed ring of block sprites.
// Blocks are numbered from 0; the level catalogue writes the length and the holes after
// Setup, then the play layer calls PostSetupUpdate.
class Ground : public GameObject, public GroundState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static Ground* create();
    ~Ground() override;

    bool init() override;
    void Setup(Node* parent, int priority) override;
    void Cleanup() override;
    bool Tick(float dt) override;

    void PostSetupUpdate();
    void UpdateBlocks();
    void SetupVisibleHolesIndex();

    // Screen x of block b's centre (b may lie outside the visible range).
    float GetBlockPosOnScreen(int b) const;
    // The block whose span (centre - S/2, centre + S/2] holds x.
    int GetBlockAtPos(float x) const;
    bool IsBlockVisible(int b) const;
    // Whether block b is a hole inside the visible range.
    bool IsHoleBelow(int b) const;
    bool IsHoleBelow(float x) const { return IsHoleBelow(GetBlockAtPos(x)); }
    // Whether a circle touches the square of air on top of the first solid block at or after
    // x: the far wall of a hole, for a player falling into it.
    bool IsCollidingWithGroundAtRightSide(float x, float y, float radius) const;

    // Element i of the list; kNoHole when i is out of range.
    static int GetIntValueFromArray(const std::vector<int>& list, int i);
    static constexpr int kNoHole = -2147483647 - 1;

    // Level data, written by the level catalogue.
    void SetLengthInBlocks(int length) { m_iLengthInBlocks = length; }
    int GetLengthInBlocks() const { return m_iLengthInBlocks; }
    // Holes are added in ascending block order.
    void AddHole(int block) { m_holes.push_back(block); }
    const std::vector<int>& GetHoles() const { return m_holes; }

    bool IsEndReached() const { return m_bEndReached; }
    // Design units scrolled since the start, and the scroll from the start to the end of the
    // ground (the last block's right edge on the screen's right edge), where it stops.
    float GetScrolled() const;
    float GetScrollLength() const;
    int GetBlockSpriteCount() const { return m_iBlockSpriteCount; }
    int GetFirstBlock() const { return m_iFirstBlock; }
    float GetFirstBlockX() const { return m_fFirstBlockX; }
    int GetFirstVisibleHole() const { return m_iFirstVisibleHole; }
    int GetLastVisibleHole() const { return m_iLastVisibleHole; }
    const List<Sprite*>& GetBlockSprites() const { return m_lstBlockSprites; }

protected:
    Sprite* GetSpriteFromFreeList();
    float GetSurfaceY() const;

    std::vector<int> m_holes;
    int m_iBlockSpriteCount = 0;
    List<Sprite*> m_lstBlockSprites;
    List<Sprite*> m_lstFreeBlockSprites;
};
