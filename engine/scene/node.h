#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

#include <functional>
#include <string>
#include <vector>

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// A node of the scene graph. Positions are in the parent's space; rotation is in degrees,
// positive clockwise. Children are drawn in ascending local z, equal z in the order they were
// added; children with negative z are drawn before the node itself.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Sorted into draw order (ascending z, then arrival) before they are returned.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_pParent; }
    // The Scene at the root of the node's tree, or null.
    Scene* getScene() const;
    int getTag() const { return m_iTag; }
    void setTag(int tag) { m_iTag = tag; }
    int getLocalZOrder() const { return m_iLocalZOrder; }
    void setLocalZOrder(int z);
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    void* getUserData() const { return m_pUserData; }
    void setUserData(void* data) { m_pUserData = data; }

    // --- geometry ---------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    // The x scale; meaningful when both scales are equal.
    float getScale() const { return m_fScaleX; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_fRotation; }
    // When ignored, the node's origin (not its anchor) sits at its position (scenes, layers).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The node's content rectangle in its parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    // The same in world space.
    Rect getWorldBoundingBox() const;

    // --- appearance -------------------------------------------------------------------------
    virtual void setVisible(bool visible) { m_bVisible = visible; }
    bool isVisible() const { return m_bVisible; }
    virtual void setOpacity(uint8_t opacity) { m_uOpacity = opacity; }
    uint8_t getOpacity() const { return m_uOpacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    // A node's opacity and colour multiply into its children's (on by default).
    void setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_bCascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_bCascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_bCascadeColor; }
    // Opacity and colour after the parents' cascade.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // Emits the node's own geometry. `world` is the node-to-world transform and `color` the
    // displayed colour and opacity; the renderer walks the children. The base draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& world, const Color4B& color);

    // --- life cycle -------------------------------------------------------------------------
    // Called when the node (or an ancestor) joins or leaves the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_bRunning; }
    // Stops the node's actions and scheduled updates, recursively.
    virtual void cleanup();

    // --- updates and actions ----------------------------------------------------------------
    // Per-frame update at priority 0 (or the given one); paused while the node is not running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Timed callbacks owned by the node (keyed), paused with it like its update.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Pauses or resumes this node's scheduled update and actions.
    void pause();
    void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    Node();
    void sortChildrenIfNeeded() const;
    // Full-window size with the origin at the position (scenes and layers).
    void coverWindow();

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    float m_fRotation = 0.0f;
    bool m_bIgnoreAnchorPointForPosition = false;
    bool m_bVisible = true;
    bool m_bRunning = false;
    bool m_bCascadeOpacity = true;
    bool m_bCascadeColor = true;
    uint8_t m_uOpacity = 255;
    Color3B m_color;
    int m_iTag = INVALID_TAG;
    int m_iLocalZOrder = 0;
    unsigned int m_uOrderOfArrival = 0;
    std::string m_name;
    void* m_pUserData = nullptr;
    Node* m_pParent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_bChildrenDirty = false;

private:
    friend class EventDispatcher;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    // Draw-order stamp of the dispatcher's last walk of the running scene.
    unsigned int m_uEventVisit = 0;
    int m_iEventOrder = 0;
};
