/*
 * Checks the geometry and tree behaviour of scene nodes. A table of cases runs one 100x50 node
 * through anchor, rotation, scale and flip, comparing the mapped point, the bounding box and the
 * way back through the inverse. Plain tests then cover world transforms, child order, lookup,
 * refused additions and the cascade of opacity and colour. The last group needs a running scene,
 * because entering, leaving and the fate of actions depend on whether a node is attached to one.
 * Tests without that fixture clear the autorelease pool themselves as their last step.
 */
#include "engine/action/transform_actions.h"
#include "engine/scene/layer.h"

#include "core_test_support.h"

#include <ostream>

namespace {

// Rotated cases go through float sine and cosine, so results are compared within this margin and
// not for equality.
constexpr float kEps = 1e-3f;

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, kEps);
    EXPECT_NEAR(r.origin.y, y, kEps);
    EXPECT_NEAR(r.size.width, w, kEps);
    EXPECT_NEAR(r.size.height, h, kEps);
}

struct TransformCase {
    // The label also becomes the suffix of the test's name, so it has to be unique in the table
    // and use only letters, digits and underscores.
    const char* label;
    // GoogleTest finds this overload through the argument's type and prints the label on failure,
    // where it would otherwise dump the raw bytes of the struct.
    friend void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.label; }
    Vec2 anchor;
    float rotation;
    float scaleX, scaleY;
    // When true, the anchor offset is left out of the position, so the content's lower-left corner
    // sits at the position itself.
    bool ignoreAnchor;
    Vec2 localPoint;  // in the node's content (100 x 50), node at (200, 100)
    Vec2 parentPoint; // where it lands in the parent
    Rect boundingBox;
};

class NodeTransform : public ::testing::TestWithParam<TransformCase> {};

// The expected point follows from taking the anchor point off the local point, scaling, rotating
// clockwise and then adding the position. The settings can be applied in this order or another,
// since the transform is read only after the last setter.
TEST_P(NodeTransform, MapsContentIntoTheParent) {
    const TransformCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(Size(100.0f, 50.0f));
    node->setPosition(200.0f, 100.0f);
    node->setAnchorPoint(c.anchor);
    node->setRotation(c.rotation);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    Vec2 p = node->getNodeToParentTransform().apply(c.localPoint);
    EXPECT_NEAR(p.x, c.parentPoint.x, kEps);
    EXPECT_NEAR(p.y, c.parentPoint.y, kEps);
    const Rect& e = c.boundingBox;
    expectRect(node->getBoundingBox(), e.origin.x, e.origin.y, e.size.width, e.size.height);
    // The inverse takes the point back.
    Vec2 back = node->getNodeToParentTransform().inverse().apply(p);
    // The way back works because no case has a zero scale, which would flatten the content and
    // leave the transform without an inverse.
    EXPECT_NEAR(back.x, c.localPoint.x, kEps);
    EXPECT_NEAR(back.y, c.localPoint.y, kEps);
    AutoreleasePool::getInstance()->clear();
}

// For "scaledAboutAnchor" the anchor point is (50, 25), so (100, 50) is (50, 25) away from it;
// scaling by 2 and 3 gives (100, 75), and adding (200, 100) gives (300, 175). For
// "quarterTurnClockwise", (100, 0) turns into (0, -100) and lands on (200, 0), while the top edge
// swings to the right, so the box becomes 50 wide and 100 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    ::testing::Values(
        TransformCase{
            "bottomLeftAnchor", {0, 0}, 0, 1, 1, false, {0, 0}, {200, 100}, {200, 100, 100, 50}},
        TransformCase{
            "middleAnchor", {0.5f, 0.5f}, 0, 1, 1, false, {50, 25}, {200, 100}, {150, 75, 100, 50}},
        TransformCase{
            "topRightAnchor", {1, 1}, 0, 1, 1, false, {0, 0}, {100, 50}, {100, 50, 100, 50}},
        TransformCase{"scaledAboutAnchor",
                      {0.5f, 0.5f},
                      0,
                      2,
                      3,
                      false,
                      {100, 50},
                      {300, 175},
                      {100, 25, 200, 150}},
        // Clockwise: the content's right edge (+x) points down after a quarter turn.
        TransformCase{
            "quarterTurnClockwise", {0, 0}, 90, 1, 1, false, {100, 0}, {200, 0}, {200, 0, 50, 100}},
        TransformCase{"negativeTurnsCounterClockwise",
                      {0, 0},
                      -90,
                      1,
                      1,
                      false,
                      {100, 0},
                      {200, 200},
                      {150, 100, 50, 100}},
        TransformCase{"halfTurnAboutMiddle",
                      {0.5f, 0.5f},
                      180,
                      1,
                      1,
                      false,
                      {0, 0},
                      {250, 125},
                      {150, 75, 100, 50}},
        TransformCase{"flippedByNegativeScale",
                      {0.5f, 0.5f},
                      0,
                      -1,
                      1,
                      false,
                      {0, 0},
                      {250, 75},
                      {150, 75, 100, 50}},
        TransformCase{"ignoredAnchorPutsOriginAtPosition",
                      {0.5f, 0.5f},
                      0,
                      1,
                      1,
                      true,
                      {0, 0},
                      {200, 100},
                      {200, 100, 100, 50}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NodeTree, WorldTransformComposesParents) {
    Node* parent = Node::create();
    parent->setPosition(10.0f, 20.0f);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setPosition(5.0f, 5.0f);
    child->setContentSize(Size(10.0f, 10.0f));
    parent->addChild(child);
    // The child's origin is at (5, 5) in the parent, which scales it to (10, 10) and moves it by
    // (10, 20) to (20, 30). The 10x10 content likewise doubles to 20x20 in the world.
    Vec2 w = child->convertToWorldSpace(Vec2(0.0f, 0.0f));
    EXPECT_NEAR(w.x, 20.0f, kEps);
    EXPECT_NEAR(w.y, 30.0f, kEps);
    expectRect(child->getWorldBoundingBox(), 20.0f, 30.0f, 20.0f, 20.0f);
    // This runs the steps backwards: (40, 50) less (10, 20) is (30, 30), halved is (15, 15), and
    // less the child's position is (10, 10).
    Vec2 n = child->convertToNodeSpace(Vec2(40.0f, 50.0f));
    EXPECT_NEAR(n.x, 10.0f, kEps);
    EXPECT_NEAR(n.y, 10.0f, kEps);
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTree, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    // Both a and c have z 1, and a comes first because it was added first.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    // A reorder to the same z goes behind its equals.
    a->setLocalZOrder(1);
    // Setting an unchanged z still counts as a new arrival, so a moves behind c. Skipping the call
    // as a no-op would break this.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTree, TagsNamesAndRefusedAdditions) {
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    child->setName("kid");
    parent->addChild(child, 0, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByName("kid"), child);
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    other->addChild(child); // already has a parent: refused
    EXPECT_EQ(child->getParent(), parent);
    // A node cannot be its own child, so the count stays at the one child added above.
    parent->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTree, OpacityAndColourCascadeUnlessDisabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, shown as 64. The
    // child's own colour is still white, so the parent's colour comes through unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // The switch sits on the parent and governs what it passes down; turning it off gives the
    // child its own values back without setting them again.
    parent->setCascadeOpacityEnabled(false);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    AutoreleasePool::getInstance()->clear();
}

class NodeLifeCycle : public DirectorTest {};

TEST_F(NodeLifeCycle, EnterAndExitFollowTheRunningScene) {
    Scene* scene = Scene::create();
    runScene(scene);
    auto* parent = LoggingNode::create(&log, "parent");
    auto* child = LoggingNode::create(&log, "child");
    parent->addChild(child);
    // The parent is not in a running scene yet, so adding a child to it triggers no enter call.
    EXPECT_TRUE(log.empty());
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"parent enter", "child enter"}));
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);
    log.clear();
    scene->removeChild(parent);
    // Leaving runs in the same order as entering, parent before child, and not in reverse.
    EXPECT_EQ(log, (std::vector<std::string>{"parent exit", "child exit"}));
}

TEST_F(NodeLifeCycle, RemovalWithCleanupStopsActionsWithoutKeepsThem) {
    Scene* scene = Scene::create();
    runScene(scene);
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    // The test takes its own references so both nodes can still be asked for their actions after
    // the scene has let go of them. The two release calls at the end balance these.
    kept->retain();
    cleaned->retain();
    scene->addChild(kept);
    scene->addChild(cleaned);
    kept->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    cleaned->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    // The second argument decides about cleanup: with false the action stays registered on the
    // detached node, with true it is removed.
    scene->removeChild(kept, false);
    scene->removeChild(cleaned, true);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    kept->release();
    cleaned->release();
}

TEST_F(NodeLifeCycle, LayerCoversTheWindowAtItsOrigin) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(800.0f, 600.0f));
    layer->setPosition(10.0f, 20.0f);
    // The box starts exactly at the position. With a middle anchor in effect it would start at
    // (-390, -280) instead.
    expectRect(layer->getBoundingBox(), 10.0f, 20.0f, 800.0f, 600.0f);
}

} // namespace
