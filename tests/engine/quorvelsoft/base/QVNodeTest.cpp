/*
 * Exercises QVNode and QVNodeLeaf through small subclasses that record what is called on them.
 * Delayed removals are driven by ticking the scheduler by hand, and drawing is checked through an
 * ordered log and the modelview matrix stack. Nodes come autoreleased from make(), so a test that
 * removes nodes or runs the scheduler retains the ones it still needs and releases them at the
 * end. The fixture owns the log and pops the autorelease pool after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGScheduler.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/base/QVNodeLeaf.h"

namespace {

// Points at the running fixture's log. It is null outside a test, and the nodes check for that
// before they write.
std::vector<std::string>* g_log = nullptr;

class LoggingNode : public qv::QVNode {
public:
    // Overriding the point version of setPosition hides the base overloads, so this brings the
    // two-float form back for the tests.
    explicit LoggingNode(std::string n) : name(std::move(n)) {}
    using qv::QVNode::setPosition;
    void draw() override {
        if (g_log) g_log->push_back("draw " + name);
    }
    // The entry is logged before the base call here and after it in endTransform, so each begin
    // and end pair encloses the whole time the transform is active.
    void beginTransform() override {
        if (g_log) g_log->push_back("begin " + name);
        qv::QVNode::beginTransform();
    }
    void endTransform() override {
        qv::QVNode::endTransform();
        if (g_log) g_log->push_back("end " + name);
    }
    void setPosition(const sg2d::SGPoint& p) override {
        ++pointSetterCalls;
        qv::QVNode::setPosition(p);
    }
    std::string name;
    int pointSetterCalls = 0;
};

// The returned node belongs to the autorelease pool. Adding it to a parent or retaining it is what
// keeps it past the pop in TearDown.
LoggingNode* make(const char* name) {
    auto* n = new LoggingNode(name);
    n->init();
    n->autorelease();
    return n;
}

class QVNodeTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // The log pointer is cleared before the pool lets go of its nodes, so nothing that happens
    // during their destruction can write to the log.
    void TearDown() override {
        g_log = nullptr;
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    std::vector<std::string> log;
};

TEST_F(QVNodeTest, RemovalFromParentWaitsForTheNextTick) {
    LoggingNode* parent = make("parent");
    parent->retain();
    LoggingNode* child = make("child");
    parent->addChild(child);
    // The delayed removal runs from a scheduled callback, which stays paused until the node has
    // entered.
    parent->onEnter();
    child->removeFromParentLater(true);
    EXPECT_EQ(child->getPendingRemoval(), qv::QVBaseNode::kRemoveSelfCleanup);
    EXPECT_EQ(parent->getChildrenCount(), 1u) << "nothing is removed before the tick";
    // The engine timer's first tick only starts it.
    parent->getScheduler()->update(0.016f);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->getScheduler()->update(0.016f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->onExit();
    parent->release();
}

TEST_F(QVNodeTest, LaterRequestWinsWithinOneFrame) {
    LoggingNode* root = make("root");
    root->retain();
    LoggingNode* mid = make("mid");
    // mid is taken out of root during the test and still inspected afterwards, so it needs a
    // reference of its own.
    mid->retain();
    mid->addChild(make("leaf"));
    root->addChild(mid);
    root->onEnter();
    // Both requests are made before any tick. The second replaces the first, so mid leaves root
    // but keeps its leaf.
    mid->removeAllChildrenLater(false);
    mid->removeFromParentLater(true);
    root->getScheduler()->update(0.016f);
    root->getScheduler()->update(0.016f);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(mid->getChildrenCount(), 1u) << "only the removal from the parent happened";
    // The callback ran once: a further tick does nothing more.
    root->getScheduler()->update(0.016f);
    EXPECT_EQ(mid->getChildrenCount(), 1u);
    root->onExit();
    mid->release();
    root->release();
}

TEST_F(QVNodeTest, ChildrenRemovalResetsTheRequest) {
    LoggingNode* root = make("root");
    root->retain();
    root->addChild(make("a"));
    root->addChild(make("b"));
    root->onEnter();
    root->removeAllChildrenLater(true);
    root->getScheduler()->update(0.016f);
    root->getScheduler()->update(0.016f);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // The pending request returns to 0 once carried out, leaving the node ready for a new one.
    EXPECT_EQ(root->getPendingRemoval(), 0);
    root->onExit();
    root->release();
}

TEST_F(QVNodeTest, PausedUntilRunning) {
    LoggingNode* root = make("root");
    root->retain();
    root->addChild(make("a"));
    root->removeAllChildrenLater(false);
    // This tick comes before onEnter and does not count as the timer's starting tick, so two more
    // are needed after the node enters.
    root->getScheduler()->update(0.016f);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->onEnter();
    root->getScheduler()->update(0.016f);
    root->getScheduler()->update(0.016f);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    root->onExit();
    root->release();
}

// visit() draws the root ahead of even the child at z -1, while visitInZOrder() puts that child
// first. In the second order the root's own begin and end do not appear in the log, though those
// of its children do.
TEST_F(QVNodeTest, VisitDrawsNodeBeforeAllChildren) {
    LoggingNode* root = make("root");
    root->addChild(make("neg"), -1);
    root->addChild(make("pos"), 1);
    root->visit();
    const std::vector<std::string> expected = {"begin root", "draw root", "begin neg", "draw neg", "end neg",
                                               "begin pos", "draw pos", "end pos", "end root"};
    EXPECT_EQ(log, expected);
    log.clear();
    root->visitInZOrder();
    const std::vector<std::string> inOrder = {"begin neg", "draw neg", "end neg", "draw root",
                                              "begin pos", "draw pos", "end pos"};
    EXPECT_EQ(log, inOrder);
    log.clear();
    root->setVisible(false);
    root->visit();
    EXPECT_TRUE(log.empty());
    // A depth of 1 is the bare stack, so each push made while visiting was matched by a pop.
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 1);
}

TEST_F(QVNodeTest, BeginTransformAppliesPositionAndVertexZ) {
    LoggingNode* n = make("n");
    n->setPosition(10, 20);
    n->setVertexZ(3);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    n->beginTransform();
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // The matrix is stored by columns, so elements 12, 13 and 14 hold the x, y and z translation.
    EXPECT_FLOAT_EQ(m.mat[12], 10);
    EXPECT_FLOAT_EQ(m.mat[13], 20);
    EXPECT_FLOAT_EQ(m.mat[14], 3);
    n->endTransform();
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 1);
}

// A subclass that overrides the point setter is not told about moves made through setPositionX,
// setPositionY or the two-float form. The counter stays at 0 until a point is passed.
TEST_F(QVNodeTest, PositionHelpersBypassOverriddenPointSetter) {
    LoggingNode* n = make("n");
    n->setPositionX(5);
    n->setPositionY(6);
    n->setPosition(7.0f, 8.0f);
    EXPECT_EQ(n->pointSetterCalls, 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 7);
    EXPECT_FLOAT_EQ(n->getPositionY(), 8);
    n->setPosition(sg2d::SGPoint(1, 2));
    EXPECT_EQ(n->pointSetterCalls, 1);
    float x = 0, y = 0;
    n->getPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 2);
}

TEST_F(QVNodeTest, CopyPropertiesCopiesPlacementAndBounds) {
    LoggingNode* src = make("src");
    src->setBounds(sg2d::SGRect(1, 2, 3, 4));
    src->setPosition(5.0f, 6.0f);
    src->setScaleX(2);
    src->setScaleY(-1);
    src->setVisible(false);
    src->setTag(42);
    src->setAnchorPoint(sg2d::SGPoint(0.5f, 0.25f));
    src->setContentSize(sg2d::SGSize(30, 40));
    int data = 0;
    // The user data is handed over as a bare pointer, so source and copy end up referring to the
    // same object.
    src->setUserData(&data);
    LoggingNode* dst = make("dst");
    src->copyPropertiesTo(dst);
    EXPECT_FLOAT_EQ(dst->getBounds().size.height, 4);
    EXPECT_FLOAT_EQ(dst->getPositionY(), 6);
    EXPECT_FLOAT_EQ(dst->getScaleY(), -1);
    EXPECT_FALSE(dst->isVisible());
    EXPECT_EQ(dst->getTag(), 42);
    EXPECT_FLOAT_EQ(dst->getAnchorPoint().y, 0.25f);
    EXPECT_FLOAT_EQ(dst->getContentSize().width, 30);
    EXPECT_EQ(dst->getUserData(), &data);
    // A null target must be accepted and do nothing.
    src->copyPropertiesTo(nullptr);
}

// Records the translation in force at the moment of drawing, since the matrix is restored by the
// time visit() returns.
class LeafProbe : public qv::QVNodeLeaf {
public:
    void draw() override {
        kmMat4 m;
        kmGLGetMatrix(KM_GL_MODELVIEW, &m);
        seenX = m.mat[12];
        seenY = m.mat[13];
        ++draws;
    }
    float seenX = 0, seenY = 0;
    int draws = 0;
};

TEST_F(QVNodeTest, LeafOnlyTranslatesAndSkipsChildren) {
    auto* leaf = new LeafProbe();
    leaf->init();
    leaf->autorelease();
    auto* child = new LeafProbe();
    child->init();
    child->autorelease();
    leaf->addChild(child);
    leaf->setPosition(sg2d::SGPoint(12, 34));
    leaf->setScale(3);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    leaf->visit();
    EXPECT_EQ(leaf->draws, 1);
    EXPECT_FLOAT_EQ(leaf->seenX, 12);
    EXPECT_FLOAT_EQ(leaf->seenY, 34);
    // The child was added to the leaf in the normal way, yet visiting the leaf does not reach it.
    EXPECT_EQ(child->draws, 0);
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // The leaf's translation must be undone after the visit; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(m.mat[12], 0, 1e-5);
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 1);
    leaf->setVisible(false);
    leaf->visit();
    EXPECT_EQ(leaf->draws, 1);
}

}  // namespace
