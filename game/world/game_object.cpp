/*
 * Gives level objects their position, picture, per-frame life and collision tests. The scheduler
 * calls update, which runs Tick and hands the object to the trash when Tick returns false or the
 * object has left the screen on the left. Setup puts a pooled object into play and Cleanup takes
 * it out, while the base sprite stays retained between uses. Setters store the logical value
 * first, then move the sprite, then call the matching hook. Collision tests work from the logical
 * position, the sprite's size and anchor, and the shape slots.
 */
#include "game/world/game_object.h"

#include "common/units.h"
#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/sprite.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

#include <algorithm>
#include <cmath>

// Clamping the centre to the rectangle gives its nearest point, which is the centre itself when
// that lies inside. Squared lengths spare a square root. With radius 3, centre x 5 and a right
// edge at 2, level with the centre, the test is 9 < 9, so touching is no overlap.
bool IsCircleIntersectingRect(const Vec2& center, float radius, const Rect& rect) {
    const float nearestX = std::clamp(center.x, rect.getMinX(), rect.getMaxX());
    const float nearestY = std::clamp(center.y, rect.getMinY(), rect.getMaxY());
    const float dx = center.x - nearestX;
    const float dy = center.y - nearestY;
    return dx * dx + dy * dy < radius * radius;
}

// Drops the reference held on the base sprite; it is already null if Destroy ran before.
GameObject::~GameObject() {
    if (m_pBaseSprite) {
        m_pBaseSprite->removeFromParentAndCleanup(true);
        m_pBaseSprite->release();
        m_pBaseSprite = nullptr;
    }
}

bool GameObject::init() {
    if (!Node::init())
        return false;
    m_position = Vec2::ZERO;
    m_fRotation = 0.0f;
    m_pBaseSprite = nullptr;
    m_pParentNode = nullptr;
    m_spriteRelativePosition = Vec2::ZERO;
    m_fRotationSpeed = 0.0f;
    m_oldPosition = Vec2::ZERO;
    // A new object counts as out of play until Setup, so MoveToTrash does nothing on it.
    m_bInTrash = true;
    for (int i = 0; i < kMaxCollisionShapes; ++i) {
        m_aCollisionShapeType[i] = ECollisionShapeType_None;
        m_aCollisionCenterDelta[i] = Vec2::ZERO;
        m_aCollisionRadius[i] = 0.0f;
        m_aCollisionWidth[i] = 0.0f;
        m_aCollisionHeight[i] = 0.0f;
    }
    return true;
}

PlayWorld* GameObject::GetPlayWorld() {
    return g_pPlayWorld;
}

float GameObject::GetDesignWidth() {
    return g_pPlayWorld ? g_pPlayWorld->GetDesignWidth() : kReferenceDesignWidth;
}

float GameObject::GetDesignHeight() {
    return g_pPlayWorld ? g_pPlayWorld->GetDesignHeight() : kDesignHeight;
}

float GameObject::GetUnitBlockSize() {
    return g_pPlayWorld ? g_pPlayWorld->GetUnitBlockSize() : kReferenceBlockSize;
}

// Both outputs are left untouched when this returns false, so callers must check the result before
// using them.
bool GameObject::FindGroundSpot(int block, float& blockCentreX, float& surfaceY) {
    const PlayWorld* world = GetPlayWorld();
    const Ground* ground = world ? world->GetGround() : nullptr;
    if (!ground)
        return false;
    blockCentreX = ground->GetBlockPosOnScreen(block);
    surfaceY = world->GetGroundY() - world->GetGroundOffsetY();
    return true;
}

// With a block size of 64, a centre at 96 and 3 quarter blocks, this is 96 - 32 + 48 = 112.
float GameObject::GetQuarterBlockLeft(float blockCentreX, int quarterBlocks) {
    const float s = GetUnitBlockSize();
    return blockCentreX - s / 2.0f + static_cast<float>(quarterBlocks) * s / 4.0f;
}

float GameObject::GetWorldScale() {
    return GetDesignWidth() / kReferenceDesignWidth;
}

// The extra reference keeps the sprite alive while it has no parent. Whoever stores it must
// release it once, as Destroy does for the base sprite.
Sprite* GameObject::CreateRetainedSprite() {
    Sprite* sprite = Sprite::create();
    if (sprite)
        sprite->retain();
    return sprite;
}

// Clearing the pointer keeps the destructor from releasing the sprite a second time. The update
// schedule is not touched here; that is Cleanup's work.
void GameObject::Destroy() {
    if (!m_pBaseSprite)
        return;
    m_pBaseSprite->removeFromParentAndCleanup(true);
    m_pBaseSprite->release();
    m_pBaseSprite = nullptr;
}

// Only remembers the parent: adding the sprite to it is left to the caller or subclass. Position,
// old position and sprite offset still hold the values of the previous use until they are set
// again.
void GameObject::Setup(Node* parent, int priority) {
    m_pParentNode = parent;
    m_bInTrash = false;
    m_fRotation = 0.0f;
    m_fRotationSpeed = 0.0f;
    if (m_pBaseSprite)
        m_pBaseSprite->setRotation(0.0f);
    // With NoUpdateSchedule nothing is registered here, so neither Tick nor the off-screen check
    // in update gets driven by this call.
    if (priority != NoUpdateSchedule)
        Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, false);
}

// The sprite leaves the scene but keeps its reference, ready for the next Setup. The parent
// pointer is cleared last because the removal needs it; overrides that remove sprites of their own
// must do so before calling this.
void GameObject::Cleanup() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    if (m_pBaseSprite && m_pBaseSprite->getParent()) {
        if (m_pParentNode)
            m_pParentNode->removeChild(m_pBaseSprite, true);
        else
            m_pBaseSprite->removeFromParentAndCleanup(true);
    }
    m_pParentNode = nullptr;
    m_bInTrash = true;
}

// The flag makes repeated calls harmless, for example when Tick has already trashed the object and
// then returns false. It is set after the session's call, so during that call IsInTrash still
// answers with the old state.
void GameObject::MoveToTrash() {
    if (m_bInTrash)
        return;
    if (g_pPlayWorld)
        g_pPlayWorld->MoveToTrash(this);
    m_bInTrash = true;
}

void GameObject::update(float dt) {
    if (!g_pPlayWorld || g_pPlayWorld->IsGamePaused())
        return;
    // A long frame is cut to the limit, so the object moves less that frame instead of leaping
    // past things it should touch.
    dt = std::min(dt, kMaxFrameTime);
    // When DoTick is false, Tick is skipped but the off-screen check below still runs.
    if (DoTick() && !Tick(dt)) {
        MoveToTrash();
        return;
    }
    // Without a base sprite the position is taken as the left edge, and an overridden GetSizeX
    // supplies the width, as in ForceField. With a width of 64 and anchor 0.5, x = -30 gives a
    // right edge of 2 and stays; x = -33 gives -1 and goes to the trash.
    float rightEdge = GetPositionX();
    if (m_pBaseSprite)
        rightEdge = rightEdge - GetSizeX() * m_pBaseSprite->getAnchorPoint().x;
    rightEdge = rightEdge + GetSizeX();
    // Scrolled out on the left.
    if (rightEdge < 0.0f)
        MoveToTrash();
}

// Applies only the spin, so an override that does not call this one does not rotate by itself. At
// 350 degrees, a speed of 200 and dt of 0.1 give 370, stored as 10. One turn at most is corrected
// per tick.
bool GameObject::Tick(float dt) {
    if (m_fRotationSpeed != 0.0f) {
        float r = GetRotation() + dt * m_fRotationSpeed;
        if (r < 0.0f)
            r += 360.0f;
        else if (r > 360.0f)
            r -= 360.0f;
        else if (r == 360.0f)
            r = 0.0f;
        SetRotation(r);
    }
    return true;
}

// Freezes only the actions on the base sprite; Tick is held back separately by the pause check in
// update.
void GameObject::OnGamePaused(bool paused) {
    if (!m_pBaseSprite || m_pBaseSprite->getNumberOfRunningActions() == 0)
        return;
    ActionManager* actions = Director::getInstance()->getActionManager();
    if (paused)
        actions->pauseTarget(m_pBaseSprite);
    else
        actions->resumeTarget(m_pBaseSprite);
}

// The picture snaps to whole points (cut towards zero) so it never shimmers between texels.
void GameObject::PlaceBaseSprite() {
    // The offset is added after the cut, so its fraction survives: 10.7 with an offset of 0.5
    // draws at 10.5.
    if (m_pBaseSprite)
        m_pBaseSprite->setPosition(std::trunc(m_position.x) + m_spriteRelativePosition.x,
                                   std::trunc(m_position.y) + m_spriteRelativePosition.y);
}

// Goes through the two-float overload, so a subclass overriding that one catches both forms.
void GameObject::SetPosition(const Vec2& position) {
    SetPosition(position.x, position.y);
}

// The old position is the one before the latest call, not the one at the start of the frame; a
// second call in the same frame overwrites it. The hook runs last and sees the new position with
// the sprite already moved.
void GameObject::SetPosition(float x, float y) {
    m_oldPosition = m_position;
    m_position = Vec2(x, y);
    PlaceBaseSprite();
    OnPositionUpdated();
}

// Updates the old position on this axis only. Moving from (1, 2) with x = 5 and then y = 6 leaves
// the old position at (1, 2), as one combined call would.
void GameObject::SetPositionX(float x) {
    m_oldPosition.x = m_position.x;
    m_position.x = x;
    if (m_pBaseSprite)
        m_pBaseSprite->setPositionX(std::trunc(x) + m_spriteRelativePosition.x);
    OnPositionUpdated();
}

void GameObject::SetPositionY(float y) {
    m_oldPosition.y = m_position.y;
    m_position.y = y;
    if (m_pBaseSprite)
        m_pBaseSprite->setPositionY(std::trunc(y) + m_spriteRelativePosition.y);
    OnPositionUpdated();
}

// The object itself has not moved, so the old position stays and OnPositionUpdated is not called.
void GameObject::SetSpriteRelativePosition(const Vec2& offset) {
    m_spriteRelativePosition = offset;
    PlaceBaseSprite();
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionX(float x) {
    m_spriteRelativePosition.x = x;
    if (m_pBaseSprite)
        m_pBaseSprite->setPositionX(std::trunc(m_position.x) + x);
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionY(float y) {
    m_spriteRelativePosition.y = y;
    if (m_pBaseSprite)
        m_pBaseSprite->setPositionY(std::trunc(m_position.y) + y);
    OnSpriteRelativePositionUpdated();
}

// Stores the angle as given; only Tick wraps it.
void GameObject::SetRotation(float degrees) {
    m_fRotation = degrees;
    if (m_pBaseSprite)
        m_pBaseSprite->setRotation(degrees);
    OnRotationUpdated();
}

// Scaled but unrotated width, so turning the sprite does not change the size the collision code
// sees.
float GameObject::GetSizeX() const {
    if (!m_pBaseSprite)
        return 0.0f;
    return m_pBaseSprite->getContentSize().width * m_pBaseSprite->getScaleX();
}

float GameObject::GetSizeY() const {
    if (!m_pBaseSprite)
        return 0.0f;
    return m_pBaseSprite->getContentSize().height * m_pBaseSprite->getScaleY();
}

// Half the diagonal: 50 for a 60 by 80 sprite.
float GameObject::GetOuterRadius() const {
    const float halfW = GetSizeX() / 2.0f;
    const float halfH = GetSizeY() / 2.0f;
    return std::sqrt(halfW * halfW + halfH * halfH);
}

// The larger half side: 40 for a 60 by 80 sprite.
float GameObject::GetInnerRadius() const {
    return std::max(GetSizeX() / 2.0f, GetSizeY() / 2.0f);
}

// Uses the uncut logical position and leaves out the sprite offset, so collisions do not follow
// the picture's snapping. A sprite 64 wide with anchor 0 at x = 100 has its centre at 132.
Vec2 GameObject::GetSpriteCenteredPosition() const {
    if (!m_pBaseSprite)
        return m_position;
    const Vec2& anchor = m_pBaseSprite->getAnchorPoint();
    const float w = GetSizeX();
    const float h = GetSizeY();
    return Vec2(GetPositionX() - w * anchor.x + w * 0.5f, GetPositionY() - h * anchor.y + h * 0.5f);
}

// Bottom edge of the sprite, with y growing upwards: y = 200, height 64 and anchor 0.5 give 168.
float GameObject::GetFootPositionY() const {
    if (!m_pBaseSprite)
        return m_position.y;
    return m_position.y - GetSizeY() * m_pBaseSprite->getAnchorPoint().y;
}

// The index must be 0 to 2 and is not checked. Fill the slots from 0 upwards, since counting stops
// at the first empty one.
void GameObject::SetupCollisionShapeCircle(float radius, int i) {
    m_aCollisionShapeType[i] = ECollisionShapeType_Circle;
    m_aCollisionRadius[i] = radius;
}

void GameObject::SetupCollisionShapeRect(float width, float height, int i) {
    m_aCollisionShapeType[i] = ECollisionShapeType_Rect;
    m_aCollisionWidth[i] = width;
    m_aCollisionHeight[i] = height;
}

// The shift is measured from the sprite's centre, not from its anchor point.
void GameObject::SetCollisionShapeCenterDelta(float dx, float dy, int i) {
    m_aCollisionCenterDelta[i] = Vec2(dx, dy);
}

// A shape in slot 2 is not counted while slot 1 is empty.
int GameObject::GetCollisionShapesCount() const {
    if (m_aCollisionShapeType[0] == ECollisionShapeType_None)
        return 0;
    if (m_aCollisionShapeType[1] == ECollisionShapeType_None)
        return 1;
    if (m_aCollisionShapeType[2] == ECollisionShapeType_None)
        return 2;
    return 3;
}

Vec2 GameObject::GetCollisionCenter(int i) const {
    return GetSpriteCenteredPosition() + m_aCollisionCenterDelta[i];
}

float GameObject::GetCollisionRadius(int i) const {
    if (m_aCollisionShapeType[i] == ECollisionShapeType_Circle)
        return m_aCollisionRadius[i];
    return (m_aCollisionWidth[i] + m_aCollisionHeight[i]) * 0.5f;
}

// A circle answers with its diameter, so callers can treat either kind as a box.
float GameObject::GetCollisionWidth(int i) const {
    if (m_aCollisionShapeType[i] == ECollisionShapeType_Circle)
        return 2.0f * m_aCollisionRadius[i];
    return m_aCollisionWidth[i];
}

float GameObject::GetCollisionHeight(int i) const {
    if (m_aCollisionShapeType[i] == ECollisionShapeType_Circle)
        return 2.0f * m_aCollisionRadius[i];
    return m_aCollisionHeight[i];
}

// Turns centre and size into a corner and size; a circle yields its bounding square. Centre (100,
// 50) with radius 8 gives corner (92, 42) and sides of 16.
Rect GameObject::GetCollisionRect(int i) const {
    const Vec2 c = GetCollisionCenter(i);
    if (m_aCollisionShapeType[i] == ECollisionShapeType_Circle) {
        const float r = m_aCollisionRadius[i];
        return Rect(c.x - r, c.y - r, 2.0f * r, 2.0f * r);
    }
    const float w = m_aCollisionWidth[i];
    const float h = m_aCollisionHeight[i];
    return Rect(c.x - w / 2.0f, c.y - h / 2.0f, w, h);
}

// The list is static so that the returned reference stays valid after the call.
const std::vector<Vec2>& GameObject::GetCollisionPolygon(int) const {
    static const std::vector<Vec2> kNoPolygon;
    return kNoPolygon;
}

bool GameObject::IsCollidingWith(const GameObject* other) const {
    if (!other)
        return false;
    const int count = GetCollisionShapesCount();
    const int otherCount = other->GetCollisionShapesCount();
    // Either object can veto the collision, so both are asked.
    if (count == 0 || otherCount == 0 || IgnoreCollision(other) || other->IgnoreCollision(this))
        return false;
    for (int i = 0; i < count; ++i) {
        const ECollisionShapeType kind = GetCollisionShapeType(i);
        for (int j = 0; j < otherCount; ++j) {
            const ECollisionShapeType otherKind = other->GetCollisionShapeType(j);
            bool overlap = false;
            if (kind == ECollisionShapeType_Circle && otherKind == ECollisionShapeType_Circle) {
                const float distance = GetCollisionCenter(i).distance(other->GetCollisionCenter(j));
                // Two circles that just touch do collide, unlike a circle and a rectangle: radii
                // 10 and 6 meet at a distance of 16.
                overlap = distance <= GetCollisionRadius(i) + other->GetCollisionRadius(j);
            } else if (kind == ECollisionShapeType_Rect && otherKind == ECollisionShapeType_Rect) {
                overlap = GetCollisionRect(i).intersectsRect(other->GetCollisionRect(j));
            } else if (kind == ECollisionShapeType_Circle &&
                       otherKind == ECollisionShapeType_Rect) {
                overlap = IsCircleIntersectingRect(GetCollisionCenter(i), GetCollisionRadius(i),
                                                   other->GetCollisionRect(j));
            } else if (kind == ECollisionShapeType_Rect &&
                       otherKind == ECollisionShapeType_Circle) {
                overlap =
                    IsCircleIntersectingRect(other->GetCollisionCenter(j),
                                             other->GetCollisionRadius(j), GetCollisionRect(i));
            }
            if (overlap)
                return true;
        }
    }
    return false;
}

// IgnoreCollision is not consulted, as there is no other object to ask about. An object without
// shapes returns false.
bool GameObject::IsCollidingWith(const Rect& rect) const {
    const int count = GetCollisionShapesCount();
    for (int i = 0; i < count; ++i) {
        const ECollisionShapeType kind = GetCollisionShapeType(i);
        if (kind == ECollisionShapeType_Rect && GetCollisionRect(i).intersectsRect(rect))
            return true;
        if (kind == ECollisionShapeType_Circle &&
            IsCircleIntersectingRect(GetCollisionCenter(i), GetCollisionRadius(i), rect))
            return true;
    }
    return false;
}
