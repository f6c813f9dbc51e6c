// Object pools and level building. Every level object lives in its kind's active list while
// it is placed and in the free list after it is released; new objects are allocated only when
// a free list is empty, so rebuilding a level allocates nothing once each pool has peaked.

#include "engine/scene/sprite_batch_node.h"
#include "game/play/level_maker.h"
#include "game/play/level_progress.h"
#include "game/play/play_layer.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

namespace {
// Takes the last released object (a stack), or allocates a new one that the pools keep for
// the rest of the run. Null when a new object cannot be initialised.
template <typename T> T* TakeFromFreeList(List<T*>& freeList, int& allocated) {
    // Once taken, the object is in neither list. The caller must add it to the active list, or
    // neither Release nor the destructor will reach it.
    if (!freeList.IsEmpty())
        return freeList.Remove(freeList.Tail());
    T* object = T::create();
    if (!object)
        return nullptr;
    // This is the pools' own reference, given back by DropAll. Moving an object between the lists
    // neither retains nor releases it.
    object->retain();
    // One counter serves all five kinds and never goes down here, so it tells how many objects
    // were allocated, not how many are placed.
    ++allocated;
    return object;
}

// Releasing an object that is not in the active list does nothing: no null unlink and no
// second entry in the free list.
template <typename T> void Release(List<T*>& active, List<T*>& freeList, T* object) {
    if (!object)
        return;
    typename List<T*>::Iterator node = active.Find(object);
    if (!node)
        return;
    // Cleanup detaches the object from the level before it can be handed out again.
    object->Cleanup();
    active.Remove(node);
    freeList.AddBack(object);
}

// Empties a whole list without the search that Release makes for each object.
template <typename T> void ReleaseAll(List<T*>& active, List<T*>& freeList) {
    for (T* object : active)
        object->Cleanup();
    // Moving from the tail reverses the order: active A, B, C is added to the free list as C, B,
    // A. The next take is from the tail, so a rebuild gets A first again.
    while (!active.IsEmpty())
        freeList.AddBack(active.Remove(active.Tail()));
}

template <typename T> void DropAll(List<T*>& list) {
    while (!list.IsEmpty())
        list.Remove(list.Tail())->release();
}
} // namespace

PlayLayer::~PlayLayer() {
    // The pools' references go with the layer.
    DropAll(m_lstObstacles);
    DropAll(m_lstStars);
    DropAll(m_lstSpeedChanges);
    DropAll(m_lstForceFields);
    DropAll(m_lstBouncePads);
    DropAll(m_lstFreeObstacles);
    DropAll(m_lstFreeStars);
    DropAll(m_lstFreeSpeedChanges);
    DropAll(m_lstFreeForceFields);
    DropAll(m_lstFreeBouncePads);
    if (m_pPlayer)
        m_pPlayer->release();
    if (m_pGround)
        m_pGround->release();
    // The global is cleared only while it still points here, so a layer that has since taken it
    // over keeps it.
    if (g_pPlayWorld == this)
        g_pPlayWorld = nullptr;
}

Obstacle* PlayLayer::GetObstacleFromFreeList() {
    return TakeFromFreeList(m_lstFreeObstacles, m_iPooledObjects);
}
Star* PlayLayer::GetStarFromFreeList() {
    return TakeFromFreeList(m_lstFreeStars, m_iPooledObjects);
}
SpeedChange* PlayLayer::GetSpeedChangeFromFreeList() {
    return TakeFromFreeList(m_lstFreeSpeedChanges, m_iPooledObjects);
}
ForceField* PlayLayer::GetForceFieldFromFreeList() {
    return TakeFromFreeList(m_lstFreeForceFields, m_iPooledObjects);
}
BouncePad* PlayLayer::GetBouncePadFromFreeList() {
    return TakeFromFreeList(m_lstFreeBouncePads, m_iPooledObjects);
}

void PlayLayer::ReleaseObstacle(Obstacle* o) {
    Release(m_lstObstacles, m_lstFreeObstacles, o);
}
void PlayLayer::ReleaseStar(Star* o) {
    Release(m_lstStars, m_lstFreeStars, o);
}
void PlayLayer::ReleaseSpeedChange(SpeedChange* o) {
    Release(m_lstSpeedChanges, m_lstFreeSpeedChanges, o);
}
void PlayLayer::ReleaseForceField(ForceField* o) {
    Release(m_lstForceFields, m_lstFreeForceFields, o);
}
void PlayLayer::ReleaseBouncePad(BouncePad* o) {
    Release(m_lstBouncePads, m_lstFreeBouncePads, o);
}

// Sorts an object into the pool of its kind by its runtime type. Other kinds, such as the player
// or the ground, match no branch and are left alone.
void PlayLayer::MoveToTrash(GameObject* object) {
    if (!object)
        return;
    if (auto* o = dynamic_cast<Obstacle*>(object))
        ReleaseObstacle(o);
    else if (auto* s = dynamic_cast<Star*>(object))
        ReleaseStar(s);
    else if (auto* z = dynamic_cast<SpeedChange*>(object))
        ReleaseSpeedChange(z);
    else if (auto* f = dynamic_cast<ForceField*>(object))
        ReleaseForceField(f);
    else if (auto* p = dynamic_cast<BouncePad*>(object))
        ReleaseBouncePad(p);
}

void PlayLayer::FreeAllObjects() {
    // Only what has been set up before needs cleaning (a layer without art has no batch node,
    // so the parent alone cannot tell).
    if (m_bLevelSetUp) {
        // Player and ground are not pooled: they are cleaned here and set up again by ResetLevel,
        // and they live as long as the layer.
        m_pPlayer->Cleanup();
        m_pGround->Cleanup();
    }
    ReleaseAll(m_lstObstacles, m_lstFreeObstacles);
    ReleaseAll(m_lstStars, m_lstFreeStars);
    ReleaseAll(m_lstSpeedChanges, m_lstFreeSpeedChanges);
    ReleaseAll(m_lstForceFields, m_lstFreeForceFields);
    ReleaseAll(m_lstBouncePads, m_lstFreeBouncePads);
}

// --- level building -------------------------------------------------------------------------

void PlayLayer::SetGroundLength(int blocks) {
    // The ground must have been through Setup in ResetLevel before its length or holes are given;
    // BuildLevel keeps that order and calls PostSetupUpdate once they are all in.
    m_pGround->SetLengthInBlocks(blocks);
}

void PlayLayer::AddGroundHole(int block) {
    m_pGround->AddHole(block);
}

void PlayLayer::CreateObstacle(int block, int xOffset, int width, int height, int yOffset) {
    Obstacle* o = GetObstacleFromFreeList();
    // When no object can be had the level goes on without this piece, and the caller isn't told.
    // The other Create methods do the same.
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, xOffset, width, height, yOffset);
    m_lstObstacles.AddBack(o);
}

void PlayLayer::CreateStar(int block, int height) {
    Star* o = GetStarFromFreeList();
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, height);
    m_lstStars.AddBack(o);
}

void PlayLayer::CreateSpeedChange(int block, int type) {
    // The range is tested before an object is taken, since returning afterwards would leave it in
    // neither list. It also keeps the cast below within the enum's named range.
    if (type < ESpeedChangeType_UpStart || type > ESpeedChangeType_DownEnd)
        return;
    SpeedChange* o = GetSpeedChangeFromFreeList();
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, static_cast<ESpeedChangeType>(type));
    m_lstSpeedChanges.AddBack(o);
}

void PlayLayer::CreateForceField(int block, int xOffset, int width, int yOffset) {
    ForceField* o = GetForceFieldFromFreeList();
    if (!o)
        return;
    // The last argument is the only difference from the exitable kind. Both kinds share one pool,
    // so a reused field may have been the other kind before and the flag has to be passed each
    // time.
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, xOffset, width, yOffset, false);
    m_lstForceFields.AddBack(o);
}

void PlayLayer::CreateExitableForceField(int block, int xOffset, int width, int yOffset) {
    ForceField* o = GetForceFieldFromFreeList();
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, xOffset, width, yOffset, true);
    m_lstForceFields.AddBack(o);
}

void PlayLayer::CreateBouncePadUp(int block, int xOffset, int yOffset) {
    BouncePad* o = GetBouncePadFromFreeList();
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, xOffset, yOffset);
    // Pads of both directions come from the same pool, so the direction is set on every use and
    // never assumed from the last one.
    o->SetBounceDirection(EBounceDirection_Up);
    m_lstBouncePads.AddBack(o);
}

void PlayLayer::CreateBouncePadDown(int block, int xOffset, int yOffset) {
    BouncePad* o = GetBouncePadFromFreeList();
    if (!o)
        return;
    o->Setup(m_pBatchNode, kLevelObjectUpdatePriority, block, xOffset, yOffset);
    o->SetBounceDirection(EBounceDirection_Down);
    m_lstBouncePads.AddBack(o);
}

// --- attempts -------------------------------------------------------------------------------

void PlayLayer::ResetLevel(bool restart) {
    m_bSkipLevel = false;
    m_iScore = 0;
    m_iStarsTotal = 0;
    m_iStarsPicked = 0;
    m_fGroundOffsetY = 0.0f;

    const float S = m_fUnitBlockSize;
    // A world index outside 0 to 2 leaves the base at 0, so the speed would then come from the
    // level number alone.
    float base = 0.0f;
    if (m_iWorld == 0)
        base = 5.0f * S;
    else if (m_iWorld == 1)
        base = 5.5f * S;
    else if (m_iWorld == 2)
        base = 6.0f * S;
    // Each level adds a tenth of a block to the speed. With S = 40, world 0 and level 10: 200 + 4
    // * 10 = 240, or 6 blocks. A world's base is 0.5 blocks above the one before, as much as five
    // levels add.
    m_fSpeed = base + (2.0f * S / 20.0f) * static_cast<float>(m_iLevel);

    // This has to come before the two Setup calls, because it also cleans the player and the
    // ground and would undo them.
    FreeAllObjects();
    m_pGround->Setup(m_pBatchNode, kGroundAndPlayerUpdatePriority);
    m_pPlayer->Setup(m_pBatchNode, kGroundAndPlayerUpdatePriority, restart);
    // From now on FreeAllObjects may clean the player and the ground.
    m_bLevelSetUp = true;
    UpdateWorldBackground();
}

bool PlayLayer::BuildLevel(bool restart) {
    ResetLevel(restart);
    bool built = LevelMaker::CreateLevel(m_iLevel, m_iWorld, this);
    // Runs even when the level couldn't be built, so the ground is finished either way; the result
    // only goes back to the caller.
    m_pGround->PostSetupUpdate();
    return built;
}

bool PlayLayer::PreparePlaySelectedLevel() {
    // Both numbers are checked before any state changes, so a refused selection leaves the current
    // level as it was.
    if (!IsValidWorldIndex(m_iWorld) || !IsValidLevelNumber(m_iLevel))
        return false;
    PrepareWorldBackground();
    // The first level has none before it, so the sum starts at 0; level 5 asks for the score up to
    // level 4.
    m_iPreviousLevelsScore = m_iLevel < 2 ? 0 : GetWorldScore(m_iWorld, m_iLevel - 1);
    return BuildLevel(false);
}
