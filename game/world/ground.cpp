/*
 * Scrolls a strip of ground blocks to the left with a fixed set of recycled sprites, and tells
 * where blocks and holes lie. The first block's number and its centre on screen are the whole
 * scroll state, and every block position is derived from them. Each Tick moves that state, retires
 * a block that has left, refreshes the window of visible holes and then places the sprites. The
 * hole list must be in ascending order, and PostSetupUpdate must run once it is filled.
 */
#include "game/world/ground.h"

#include "engine/scene/sprite.h"
#include "game/world/play_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

Ground* Ground::create() {
    return createAutoreleased<Ground>();
}

// Sprites in both lists carry one reference each, so both lists are emptied the same way.
Ground::~Ground() {
    for (List<Sprite*>* list : {&m_lstBlockSprites, &m_lstFreeBlockSprites}) {
        while (!list->IsEmpty()) {
            Sprite* sprite = list->Remove(list->Tail());
            sprite->removeFromParentAndCleanup(true);
            sprite->release();
        }
    }
}

bool Ground::init() {
    if (!GameObject::init())
        return false;
    // One sprite more than fills the screen, because a shifted strip shows part of a block at both
    // ends: 1024 / 64 = 16, plus 1 is 17.
    m_iBlockSpriteCount = static_cast<int>(std::ceil(GetDesignWidth() / GetUnitBlockSize())) + 1;
    m_holes.reserve(64);
    m_lstBlockSprites.Reserve(m_iBlockSpriteCount);
    m_lstFreeBlockSprites.Reserve(m_iBlockSpriteCount);
    return true;
}

float Ground::GetSurfaceY() const {
    const PlayWorld* world = GetPlayWorld();
    return world ? world->GetGroundY() - world->GetGroundOffsetY() : 0.0f;
}

// May return null if no sprite can be created; Setup then carries on with fewer.
Sprite* Ground::GetSpriteFromFreeList() {
    if (!m_lstFreeBlockSprites.IsEmpty())
        return m_lstFreeBlockSprites.Remove(m_lstFreeBlockSprites.Tail());
    return CreateRetainedSprite();
}

// The length is reset to 0 and must be set before the first Tick, which would otherwise find the
// last block's right edge at or left of 0 and report the end of the ground.
void Ground::Setup(Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    m_iFirstVisibleHole = -1;
    m_iLastVisibleHole = -1;
    m_iHoleSearchStart = -1;
    m_iLengthInBlocks = 0;
    m_bEndReached = false;
    m_iFirstBlock = 0;
    // Puts the left edge of block 0 at the left side of the screen.
    m_fFirstBlockX = GetUnitBlockSize() / 2.0f;

    const PlayWorld* world = GetPlayWorld();
    char frameName[32];
    // The number in the name is the world index plus one: index 2 gives block03.psd, and no
    // session gives block01.psd.
    std::snprintf(frameName, sizeof frameName, "block0%i.psd", (world ? world->GetWorld() : 0) + 1);
    for (int i = 0; i < m_iBlockSpriteCount; ++i) {
        Sprite* sprite = GetSpriteFromFreeList();
        if (!sprite)
            continue;
        sprite->setSpriteFrame(std::string(frameName));
        sprite->setScale(GetWorldScale());
        // Hidden until UpdateBlocks gives it a place.
        sprite->setVisible(false);
        if (parent)
            parent->addChild(sprite, 7);
        m_lstBlockSprites.AddBack(sprite);
    }
}

void Ground::Cleanup() {
    m_holes.clear();
    // A query between levels must not read hole indices of the old level.
    m_iFirstVisibleHole = -1;
    m_iLastVisibleHole = -1;
    m_iHoleSearchStart = -1;
    while (!m_lstBlockSprites.IsEmpty()) {
        Sprite* sprite = m_lstBlockSprites.Remove(m_lstBlockSprites.Tail());
        m_lstFreeBlockSprites.AddBack(sprite);
        if (sprite->getParent()) {
            if (m_pParentNode)
                m_pParentNode->removeChild(sprite, true);
            else
                sprite->removeFromParentAndCleanup(true);
        }
    }
    // Comes last because it clears the parent pointer the loop above uses.
    GameObject::Cleanup();
}

void Ground::PostSetupUpdate() {
    // The hole window comes first, since UpdateBlocks asks IsHoleBelow which blocks to hide.
    SetupVisibleHolesIndex();
    UpdateBlocks();
}

// Relies on update having returned early when there is no session, so the world is used without a
// check.
bool Ground::Tick(float dt) {
    PlayWorld* world = GetPlayWorld();
    const float s = GetUnitBlockSize();
    const float designWidth = GetDesignWidth();
    m_fFirstBlockX -= dt * world->GetGameSpeed();

    const float lastRightEdge = GetBlockPosOnScreen(m_iLengthInBlocks - 1) + s / 2.0f;
    if (lastRightEdge < designWidth) {
        m_bEndReached = true;
        // While the ground keeps scrolling, each later tick steps past the end again and repeats
        // this call.
        world->EndOfGround();
        // Shift right by the difference; placed directly so the end position is the same in
        // every frame instead of wandering by the rounding of each shift.
        m_fFirstBlockX =
            designWidth - s / 2.0f - static_cast<float>(m_iLengthInBlocks - 1 - m_iFirstBlock) * s;
    }

    // At most one block retires per tick; a faster scroll catches up over the next ticks.
    if (m_fFirstBlockX < -s / 2.0f) {
        // Position and number change together, so no block jumps: with a size of 64, block 5 at
        // -33 gives way to block 6 at 31. The hole window is refreshed before the session is told,
        // so its queries see the new state.
        m_fFirstBlockX += s;
        m_iFirstBlock += 1;
        SetupVisibleHolesIndex();
        world->OnGroundBlockDone();
    }

    UpdateBlocks();
    return true;
}

// Sprite k shows block first + k. Here o is the distance from the first block's centre before the
// scroll is added, and the half block off y brings the sprite's top level with the surface.
void Ground::UpdateBlocks() {
    const float s = GetUnitBlockSize();
    const float limit = GetDesignWidth() + s / 2.0f;
    const float y = GetSurfaceY() - s / 2.0f;
    int b = m_iFirstBlock;
    float o = 0.0f;
    for (Sprite* sprite : m_lstBlockSprites) {
        sprite->setPositionY(y);
        if (o >= limit || IsHoleBelow(b)) {
            sprite->setVisible(false);
        } else {
            sprite->setVisible(true);
            sprite->setPositionX(o + m_fFirstBlockX);
        }
        o += s;
        b += 1;
    }
}

// Resumes at the last hole found, as scrolling only goes forward. For holes 3, 4 and 20 with first
// block 0 and 17 sprites, the window covers indices 0 and 1.
void Ground::SetupVisibleHolesIndex() {
    const int count = static_cast<int>(m_holes.size());
    int i = m_iHoleSearchStart == -1 ? 0 : m_iHoleSearchStart;
    while (i >= 0 && i < count) {
        const int hole = m_holes[static_cast<size_t>(i)];
        if (IsBlockVisible(hole)) {
            m_iHoleSearchStart = i;
            m_iFirstVisibleHole = i;
            break;
        }
        // In ascending order all later holes lie even further right, so the search can stop.
        if (hole > m_iFirstBlock + m_iBlockSpriteCount) {
            m_iFirstVisibleHole = -1;
            break;
        }
        i += 1;
    }
    m_iLastVisibleHole = m_iFirstVisibleHole;
    if (m_iLastVisibleHole != -1) {
        while (m_iLastVisibleHole + 1 < count &&
               IsBlockVisible(m_holes[static_cast<size_t>(m_iLastVisibleHole + 1)]))
            m_iLastVisibleHole += 1;
    }
}

int Ground::GetIntValueFromArray(const std::vector<int>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size()))
        return kNoHole;
    return list[static_cast<size_t>(i)];
}

// Looks only inside the visible window, so a hole outside it answers false. Rejecting kNoHole
// first keeps it from matching the value returned for an index out of range.
bool Ground::IsHoleBelow(int b) const {
    if (m_iFirstVisibleHole == -1 || b == kNoHole)
        return false;
    if (b == GetIntValueFromArray(m_holes, m_iFirstVisibleHole) ||
        b == GetIntValueFromArray(m_holes, m_iLastVisibleHole))
        return true;
    if (m_iFirstVisibleHole == m_iLastVisibleHole)
        return false;
    for (int i = m_iFirstVisibleHole; i < m_iLastVisibleHole; ++i) {
        if (b == GetIntValueFromArray(m_holes, i))
            return true;
    }
    return false;
}

// With a size of 64, first block 3 and its centre at 10, this is 192 + 32 - 10 = 214.
float Ground::GetScrolled() const {
    // Block 0 starts centred at s/2.
    const float s = GetUnitBlockSize();
    return static_cast<float>(m_iFirstBlock) * s + s * 0.5f - m_fFirstBlockX;
}

// 20 blocks of 64 on a 1024 wide screen scroll 256; a level shorter than the screen gives 0.
float Ground::GetScrollLength() const {
    // The level's length less the one screen that shows its end.
    return std::max(static_cast<float>(m_iLengthInBlocks) * GetUnitBlockSize() - GetDesignWidth(),
                    0.0f);
}

float Ground::GetBlockPosOnScreen(int b) const {
    return m_fFirstBlockX + static_cast<float>(b - m_iFirstBlock) * GetUnitBlockSize();
}

// Inverse of GetBlockPosOnScreen; a point on a border belongs to the block on its left. Unscrolled
// with a size of 64, x = 64 gives block 0 and x = 70 gives block 1.
int Ground::GetBlockAtPos(float x) const {
    const float s = GetUnitBlockSize();
    return static_cast<int>(std::ceil((x + (s * 0.5f - m_fFirstBlockX)) / s)) - 1 + m_iFirstBlock;
}

// Both ends count, so the range is one block wider than the row of sprites.
bool Ground::IsBlockVisible(int b) const {
    return m_iFirstBlock <= b && b <= m_iFirstBlock + m_iBlockSpriteCount;
}

// Steps right over holes to the first solid block, then tests the circle against the block-sized
// square standing on its surface, not the block itself. Over holes 5 and 6 the square is above
// block 7; over solid ground it is above the block at x.
bool Ground::IsCollidingWithGroundAtRightSide(float x, float y, float radius) const {
    const float s = GetUnitBlockSize();
    int b = GetBlockAtPos(x);
    while (IsHoleBelow(b))
        b += 1;
    const Rect air(GetBlockPosOnScreen(b) - s / 2.0f, GetSurfaceY(), s, s);
    return IsCircleIntersectingRect(Vec2(x, y), radius, air);
}
