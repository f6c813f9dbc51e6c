#pragma once

#include "engine/base/types.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

class PlayWorld;
class Sprite;
class b2Body;

enum ECollisionShapeType {
    ECollisionShapeType_None = 0,
    ECollisionShapeType_Circle = 1,
    ECollisionShapeType_Rect = 2,
    ECollisionShapeType_Polygon = 3,
};

// Update priority that means "do not schedule a per-frame update".
constexpr int NoUpdateSchedule = -2147483647;

// True when the circle overlaps the rectangle; a circle that only touches an edge does not.
bool IsCircleIntersectingRect(const Vec2& center, float radius, const Rect& rect);

// What an attempt changes in every level object and the rules read, beside the logical
// position (the node's own, which engine code such as move actions reads): where it was a
// move ago, and whether it is out of play. One plain struct, so that the search's snapshot
// copies it whole and its state key is made of it: a field added here is neither forgotten
// nor half restored.
struct GameObjectState {
    Vec2 m_oldPosition;
    Node* m_pParentNode = nullptr;
    bool m_bInTrash = true;
};

// Common base of everything that lives in a level. The object is a node that is never drawn;
// its picture is the base sprite, placed at the whole-pixel part of the logical position plus
// a sprite-relative offset. Objects are ticked by the scheduler directly (not through the
// scene), carry up to three collision shapes, and are recycled through the play session's
// free lists: Setup -> Tick every frame -> MoveToTrash -> Cleanup -> Setup again.
class GameObject : public Node, public GameObjectState {
    // The search's snapshot copies the state struct whole and puts back the sprites.
    friend class PlaySnapshot;

public:
    static constexpr int kMaxCollisionShapes = 3;

    GameObject() = default;
    ~GameObject() override;

    void update(float dt) override;
    // The creation hook: creation values; subclasses call it first, then make their sprites
    // and declare their shapes.
    bool init() override;

    virtual void Destroy();
    virtual void Setup(Node* parent, int priority);
    virtual void Cleanup();
    virtual Sprite* GetBaseSprite() const { return m_pBaseSprite; }
    // Rigid-body sprites are not used by this game.
    virtual Sprite* GetBaseSpriteAsPhysicsSprite() const { return nullptr; }
    virtual void SetPosition(const Vec2& position);
    virtual void SetPosition(float x, float y);
    virtual void SetPositionX(float x);
    virtual void SetPositionY(float y);
    virtual void SetSpriteRelativePosition(const Vec2& offset);
    virtual void SetSpriteRelativePositionX(float x);
    virtual void SetSpriteRelativePositionY(float y);
    virtual Vec2 GetPosition() const { return m_position; }
    virtual float GetPositionX() const { return m_position.x; }
    virtual float GetPositionY() const { return m_position.y; }
    virtual Vec2 GetSpriteCenteredPosition() const;
    virtual void SetRotation(float degrees);
    virtual float GetRotation() const { return m_fRotation; }
    virtual void SetRotationSpeed(float degreesPerSecond) { m_fRotationSpeed = degreesPerSecond; }
    virtual float GetRotationSpeed() const { return m_fRotationSpeed; }
    virtual float GetSizeX() const;
    virtual float GetSizeY() const;
    virtual float GetOuterRadius() const;
    virtual float GetInnerRadius() const;
    virtual Vec2 GetOldPosition() const { return m_oldPosition; }
    virtual float GetOldPositionX() const { return m_oldPosition.x; }
    virtual float GetOldPositionY() const { return m_oldPosition.y; }
    virtual void OnGamePaused(bool paused);
    virtual void MoveToTrash();
    virtual bool IsPointInPhysicsSprite(const Vec2&) const { return false; }
    virtual bool IsPhysicsSpriteOverlap(const GameObject*) const { return false; }
    virtual bool IsPhysicsSpriteOverlap(const Sprite*, const Sprite*) const { return false; }
    virtual b2Body* GetB2Body() const { return nullptr; }
    virtual int GetCollisionShapesCount() const;
    virtual ECollisionShapeType GetCollisionShapeType(int i) const {
        return m_aCollisionShapeType[i];
    }
    virtual Vec2 GetCollisionCenter(int i) const;
    virtual Rect GetCollisionRect(int i) const;
    // No object declares a polygon, so every slot's polygon is empty.
    virtual const std::vector<Vec2>& GetCollisionPolygon(int i) const;
    virtual float GetCollisionRadius(int i) const;
    virtual float GetCollisionWidth(int i) const;
    virtual float GetCollisionHeight(int i) const;
    virtual bool IsCollidingWith(const GameObject* other) const;
    virtual bool IsCollidingWith(const Rect& rect) const;
    virtual bool IgnoreCollision(const GameObject*) const { return false; }
    // The object's own per-frame behaviour; false moves it to trash.
    virtual bool Tick(float dt);
    virtual void OnPositionUpdated() {}
    virtual void OnRotationUpdated() {}
    virtual float GetFootPositionY() const;
    virtual void OnSpriteRelativePositionUpdated() {}
    virtual Vec2 GetPolygonSpriteCenteredPosition() const { return GetSpriteCenteredPosition(); }
    virtual Vec2 GetPolygonCollisionCenterDelta(int i) const { return m_aCollisionCenterDelta[i]; }
    virtual bool DoTick() const { return true; }

    float GetHalfSizeX() const { return GetSizeX() * 0.5f; }
    float GetHalfSizeY() const { return GetSizeY() * 0.5f; }
    bool IsInTrash() const { return m_bInTrash; }
    Node* GetParentNode() const { return m_pParentNode; }
    const Vec2& GetSpriteRelativePosition() const { return m_spriteRelativePosition; }

    void SetupCollisionShapeCircle(float radius, int i);
    void SetupCollisionShapeRect(float width, float height, int i);
    void SetCollisionShapeCenterDelta(float dx, float dy, int i);

    // The play session the object lives in (the play layer), null when none.
    static PlayWorld* GetPlayWorld();
    // Design metrics of the play session; the reference screen (1024 wide, S = 64) when
    // no session is registered.
    static float GetDesignWidth();
    static float GetDesignHeight();
    static float GetUnitBlockSize();
    // World sprites are drawn at design width / 1024.
    static float GetWorldScale();

protected:
    // A retained empty sprite for a picture chosen later.
    static Sprite* CreateRetainedSprite();
    void PlaceBaseSprite();
    // Where a level object stands: its block's centre on screen and the ground's surface.
    // False while no ground is loaded; the object then keeps its place.
    static bool FindGroundSpot(int block, float& blockCentreX, float& surfaceY);
    // The left edge of an object set `quarterBlocks` quarter blocks right of its block's left edge.
    static float GetQuarterBlockLeft(float blockCentreX, int quarterBlocks);

    // The logical position and rotation are the node's own m_position and m_fRotation: the
    // node is never drawn, so they are free to hold them. The rotation, the sprite's offset
    // and its spin only change the picture, never what touches what.
    Sprite* m_pBaseSprite = nullptr;
    Vec2 m_spriteRelativePosition;
    float m_fRotationSpeed = 0.0f;
    ECollisionShapeType m_aCollisionShapeType[kMaxCollisionShapes] = {};
    Vec2 m_aCollisionCenterDelta[kMaxCollisionShapes];
    float m_aCollisionRadius[kMaxCollisionShapes] = {};
    float m_aCollisionWidth[kMaxCollisionShapes] = {};
    float m_aCollisionHeight[kMaxCollisionShapes] = {};

private:
    // The node's own setters and cleanup skip what SetPosition, SetRotation and Cleanup do
    // (the old position, the base sprite, the scheduler), so a game object answers to those only.
    using Node::cleanup;
    using Node::setPosition;
    using Node::setPositionX;
    using Node::setPositionY;
    using Node::setRotation;
};
