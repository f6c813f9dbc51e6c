#include "engine/scene/node.h"

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace {
// Arrival stamps keep equal z in the order children were added; shared by all nodes so a
// reorder always moves a child behind its equals.
unsigned int g_uNextArrival = 0;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
} // namespace

Node::Node() = default;

Node* Node::create() {
    auto* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

Node::~Node() {
    for (Node* child : m_children) {
        child->m_pParent = nullptr;
        child->release();
    }
    m_children.clear();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_iLocalZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->m_iTag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        engineLog("Node::addChild: null child");
        return;
    }
    if (child->m_pParent) {
        engineLog("Node::addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        engineLog("Node::addChild: a node cannot be its own child");
        return;
    }
    child->m_iTag = tag;
    insertChild(child, localZOrder);
    if (m_bRunning)
        child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->m_pParent = this;
    child->m_iLocalZOrder = localZOrder;
    child->m_uOrderOfArrival = g_uNextArrival++;
    m_children.push_back(child);
    m_bChildrenDirty = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_pParent != this)
        return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    // Out of the list before the hooks run, so they see the tree as it will be.
    m_children.erase(it);
    if (child->m_bRunning)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->m_pParent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) {
        Node* child = m_children.back();
        m_children.pop_back();
        if (child->m_bRunning)
            child->onExit();
        if (cleanup)
            child->cleanup();
        child->m_pParent = nullptr;
        child->release();
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent)
        m_pParent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_pParent != this)
        return;
    child->m_iLocalZOrder = localZOrder;
    child->m_uOrderOfArrival = g_uNextArrival++;
    m_bChildrenDirty = true;
}

void Node::setLocalZOrder(int z) {
    if (m_pParent)
        m_pParent->reorderChild(this, z);
    else
        m_iLocalZOrder = z;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG)
        return nullptr;
    for (Node* child : m_children)
        if (child->m_iTag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return m_children;
}

void Node::sortChildrenIfNeeded() const {
    if (!m_bChildrenDirty)
        return;
    // Arrival stamps are unique, so the order is total and std::sort (which does not
    // allocate) gives the same result as a stable sort.
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_iLocalZOrder != b->m_iLocalZOrder)
            return a->m_iLocalZOrder < b->m_iLocalZOrder;
        return a->m_uOrderOfArrival < b->m_uOrderOfArrival;
    });
    m_bChildrenDirty = false;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_pParent)
        node = node->m_pParent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// --- geometry -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    m_position = position;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
}
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}
void Node::setContentSize(const Size& size) {
    m_contentSize = size;
}
void Node::setScale(float scale) {
    m_fScaleX = scale;
    m_fScaleY = scale;
}
void Node::setScaleX(float scale) {
    m_fScaleX = scale;
}
void Node::setScaleY(float scale) {
    m_fScaleY = scale;
}
void Node::setRotation(float degrees) {
    m_fRotation = degrees;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_bIgnoreAnchorPointForPosition = ignore;
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale, then rotate about the anchor, then place the anchor at the position (or the
    // origin, when the anchor is ignored for positioning).
    float cosine = 1.0f;
    float sine = 0.0f;
    if (m_fRotation != 0.0f) {
        // Clockwise positive: a standard (counter-clockwise) rotation by the negated angle.
        float radians = -m_fRotation * kDegreesToRadians;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform t;
    t.a = cosine * m_fScaleX;
    t.b = sine * m_fScaleX;
    t.c = -sine * m_fScaleY;
    t.d = cosine * m_fScaleY;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = m_position;
    if (m_bIgnoreAnchorPointForPosition)
        place += anchor;
    t.tx = place.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = place.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_pParent; p; p = p->m_pParent)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

namespace {
Rect transformRect(const Size& size, const AffineTransform& t) {
    Vec2 corners[4] = {t.apply(Vec2(0.0f, 0.0f)), t.apply(Vec2(size.width, 0.0f)),
                       t.apply(Vec2(0.0f, size.height)), t.apply(Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
} // namespace

Rect Node::getBoundingBox() const {
    return transformRect(m_contentSize, getNodeToParentTransform());
}

Rect Node::getWorldBoundingBox() const {
    return transformRect(m_contentSize, getNodeToWorldTransform());
}

// --- appearance -----------------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    if (!m_pParent || !m_pParent->m_bCascadeOpacity)
        return m_uOpacity;
    return static_cast<uint8_t>(m_uOpacity * m_pParent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!m_pParent || !m_pParent->m_bCascadeColor)
        return m_color;
    Color3B p = m_pParent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(m_color.r * p.r / 255),
                   static_cast<uint8_t>(m_color.g * p.g / 255),
                   static_cast<uint8_t>(m_color.b * p.b / 255));
}

void Node::draw(Renderer&, const AffineTransform&, const Color4B&) {}

// --- life cycle -----------------------------------------------------------------------------

void Node::onEnter() {
    m_bRunning = true;
    resume();
    // By index: a hook may add or remove children.
    for (size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->m_bRunning)
            m_children[i]->onEnter();
}

void Node::onExit() {
    m_bRunning = false;
    pause();
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_bRunning)
            m_children[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    getScheduler()->unscheduleAllForTarget(this);
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->cleanup();
}

// --- updates and actions --------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !m_bRunning);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    getScheduler()->schedule(std::move(callback), this, interval, !m_bRunning, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Scheduler* scheduler = getScheduler();
    scheduler->scheduleOnce(std::move(callback), this, delay, key);
    if (!m_bRunning)
        scheduler->pauseTarget(this);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    getActionManager()->addAction(action, this, !m_bRunning);
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}
