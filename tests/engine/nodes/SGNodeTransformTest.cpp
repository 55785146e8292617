// Node-to-parent transforms against hand-computed matrices, world
// conversions, and the model-view matrix a node draws with.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGNode.h"

using namespace sg2d;

namespace {

struct TransformCase {
    const char* name;
    SGPoint position;
    SGSize size;
    SGPoint anchor;
    bool ignoreAnchor;
    float scaleX, scaleY;
    float rotationX, rotationY;
    float skewX, skewY;
    SGAffineTransform expected;
};

// Expected values worked out by hand from the documented formulas.
const TransformCase kCases[] = {
    {"position only", {10, 20}, {0, 0}, {0, 0}, false, 1, 1, 0, 0, 0, 0, {1, 0, 0, 1, 10, 20}},
    {"centre anchor", {10, 20}, {100, 50}, {0.5f, 0.5f}, false, 1, 1, 0, 0, 0, 0, {1, 0, 0, 1, -40, -5}},
    {"ignore anchor", {10, 20}, {100, 50}, {0.5f, 0.5f}, true, 1, 1, 0, 0, 0, 0, {1, 0, 0, 1, 10, 20}},
    {"scale with anchor", {0, 0}, {100, 50}, {0.5f, 0.5f}, false, 2, 3, 0, 0, 0, 0, {2, 0, 0, 3, -100, -75}},
    // Clockwise: the x axis turns onto -y.
    {"rotation 90", {5, 5}, {0, 0}, {0, 0}, false, 1, 1, 90, 90, 0, 0, {0, -1, 1, 0, 5, 5}},
    {"rotation 90 about centre", {0, 0}, {100, 50}, {0.5f, 0.5f}, false, 1, 1, 90, 90, 0, 0, {0, -1, 1, 0, -25, 50}},
    // Rotation X turns the local y axis, rotation Y the local x axis.
    {"rotation X only", {0, 0}, {0, 0}, {0, 0}, false, 1, 1, 90, 0, 0, 0, {1, 0, 1, 0, 0, 0}},
    {"rotation Y only", {0, 0}, {0, 0}, {0, 0}, false, 1, 1, 0, 90, 0, 0, {0, -1, 0, 1, 0, 0}},
    {"skew X 45", {3, 4}, {0, 0}, {0, 0}, false, 1, 1, 0, 0, 45, 0, {1, 0, 1, 1, 3, 4}},
    {"skew X 45 about centre", {0, 0}, {10, 10}, {0.5f, 0.5f}, false, 1, 1, 0, 0, 45, 0, {1, 0, 1, 1, -10, -5}},
    {"skew Y 45 scaled", {0, 0}, {0, 0}, {0, 0}, false, 2, 1, 0, 0, 0, 45, {2, 1, 0, 1, 0, 0}},
};

void expectNear(const SGAffineTransform& got, const SGAffineTransform& want, const char* name) {
    const float eps = 1e-4f;
    EXPECT_NEAR(got.a, want.a, eps) << name;
    EXPECT_NEAR(got.b, want.b, eps) << name;
    EXPECT_NEAR(got.c, want.c, eps) << name;
    EXPECT_NEAR(got.d, want.d, eps) << name;
    EXPECT_NEAR(got.tx, want.tx, eps) << name;
    EXPECT_NEAR(got.ty, want.ty, eps) << name;
}

class NodeTransformTest : public ::testing::Test {
protected:
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

// Exposes the cache flags.
class ProbeNode : public SGNode {
public:
    bool transformDirty() const { return m_bTransformDirty; }
    const SGAffineTransform& cached() const { return m_sTransform; }
};

}  // namespace

TEST_F(NodeTransformTest, NodeToParentMatchesHandComputedMatrices) {
    for (const TransformCase& c : kCases) {
        SGNode* n = SGNode::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotationX(c.rotationX);
        n->setRotationY(c.rotationY);
        n->setSkewX(c.skewX);
        n->setSkewY(c.skewY);
        n->setPosition(c.position);
        expectNear(n->nodeToParentTransform(), c.expected, c.name);

        // The inverse undoes it.
        const SGPoint p(7, -3);
        const SGPoint back =
            SGPointApplyAffineTransform(SGPointApplyAffineTransform(p, n->nodeToParentTransform()),
                                        n->parentToNodeTransform());
        EXPECT_NEAR(back.x, p.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, p.y, 1e-3f) << c.name;
    }
}

TEST_F(NodeTransformTest, AnchorAtPositionUnlessIgnored) {
    SGNode* n = SGNode::create();
    n->setContentSize(SGSize(40, 20));
    n->setAnchorPoint(SGPoint(0.5f, 0.5f));
    n->setPosition(SGPoint(100, 100));
    SGPoint anchorInParent = SGPointApplyAffineTransform(n->getAnchorPointInPoints(), n->nodeToParentTransform());
    EXPECT_NEAR(anchorInParent.x, 100, 1e-4);
    EXPECT_NEAR(anchorInParent.y, 100, 1e-4);

    n->ignoreAnchorPointForPosition(true);
    SGPoint corner = SGPointApplyAffineTransform(SGPoint(0, 0), n->nodeToParentTransform());
    EXPECT_NEAR(corner.x, 100, 1e-4);
    EXPECT_NEAR(corner.y, 100, 1e-4);
}

TEST_F(NodeTransformTest, SettersOnlyMarkDirtyAndSameAnchorKeepsCache) {
    auto* n = new ProbeNode();
    n->setContentSize(SGSize(10, 10));
    n->setAnchorPoint(SGPoint(0.5f, 0.5f));
    n->nodeToParentTransform();
    EXPECT_FALSE(n->transformDirty());
    n->setAnchorPoint(SGPoint(0.5f, 0.5f));
    EXPECT_FALSE(n->transformDirty());
    n->setContentSize(SGSize(10, 10));
    EXPECT_FALSE(n->transformDirty());
    n->ignoreAnchorPointForPosition(false);
    EXPECT_FALSE(n->transformDirty());
    n->setPositionX(3);
    EXPECT_TRUE(n->transformDirty());
    EXPECT_FLOAT_EQ(n->nodeToParentTransform().tx, 3 - 5);
    n->release();
}

TEST_F(NodeTransformTest, AnchorInPointsFollowsSizeAndAnchor) {
    SGNode* n = SGNode::create();
    n->setAnchorPoint(SGPoint(0.25f, 1.f));
    n->setContentSize(SGSize(80, 30));
    EXPECT_FLOAT_EQ(n->getAnchorPointInPoints().x, 20);
    EXPECT_FLOAT_EQ(n->getAnchorPointInPoints().y, 30);
}

TEST_F(NodeTransformTest, WorldConversionsRoundTrip) {
    SGNode* root = SGNode::create();
    SGNode* parent = SGNode::create();
    SGNode* child = SGNode::create();
    root->addChild(parent);
    parent->addChild(child);
    parent->setPosition(SGPoint(100, 0));
    parent->setScale(2);
    child->setPosition(SGPoint(10, 10));

    const SGAffineTransform w = child->nodeToWorldTransform();
    expectNear(w, SGAffineTransform{2, 0, 0, 2, 120, 20}, "world");
    const SGPoint world = child->convertToWorldSpace(SGPoint(1, 1));
    EXPECT_NEAR(world.x, 122, 1e-4);
    EXPECT_NEAR(world.y, 22, 1e-4);
    const SGPoint local = child->convertToNodeSpace(world);
    EXPECT_NEAR(local.x, 1, 1e-4);
    EXPECT_NEAR(local.y, 1, 1e-4);

    parent->setRotation(90);
    const SGPoint w2 = child->convertToWorldSpace(SGPoint(3, 4));
    const SGPoint l2 = child->convertToNodeSpace(w2);
    EXPECT_NEAR(l2.x, 3, 1e-3);
    EXPECT_NEAR(l2.y, 4, 1e-3);
}

TEST_F(NodeTransformTest, BoundingBoxIsTransformedContentRect) {
    SGNode* n = SGNode::create();
    n->setContentSize(SGSize(10, 20));
    n->setAnchorPoint(SGPoint(0.5f, 0.5f));
    n->setPosition(SGPoint(50, 50));
    n->setScale(2);
    const SGRect box = n->boundingBox();
    EXPECT_NEAR(box.origin.x, 40, 1e-4);
    EXPECT_NEAR(box.origin.y, 30, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
}

namespace {

// Records the model-view matrix it is drawn with.
class MatrixProbe : public SGNode {
public:
    kmMat4 seen{};
    int draws = 0;
    void draw() override {
        kmGLGetMatrix(KM_GL_MODELVIEW, &seen);
        ++draws;
    }
};

}  // namespace

TEST_F(NodeTransformTest, VisitDrawsWithParentTimesOwnTransformAndRestoresStack) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    const int depth = kmGLGetStackDepth(KM_GL_MODELVIEW);

    SGNode* parent = SGNode::create();
    auto* probe = new MatrixProbe();
    probe->autorelease();
    parent->addChild(probe);
    parent->setPosition(SGPoint(100, 50));
    parent->setScale(2);
    probe->setPosition(SGPoint(5, 6));
    probe->setVertexZ(3);
    parent->visit();

    ASSERT_EQ(probe->draws, 1);
    EXPECT_NEAR(probe->seen.mat[0], 2, 1e-5);
    EXPECT_NEAR(probe->seen.mat[5], 2, 1e-5);
    EXPECT_NEAR(probe->seen.mat[12], 110, 1e-4);
    EXPECT_NEAR(probe->seen.mat[13], 62, 1e-4);
    // The child's vertex z goes through the parent's transform (z untouched).
    EXPECT_NEAR(probe->seen.mat[14], 3, 1e-5);
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), depth);

    kmMat4 top;
    kmGLGetMatrix(KM_GL_MODELVIEW, &top);
    EXPECT_TRUE(kmMat4IsIdentity(&top));
}

TEST_F(NodeTransformTest, TransformAncestorsPushesTheWholeChain) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    SGNode* root = SGNode::create();
    SGNode* mid = SGNode::create();
    SGNode* leaf = SGNode::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(SGPoint(1, 2));
    mid->setPosition(SGPoint(10, 20));
    leaf->transformAncestors();
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_NEAR(m.mat[12], 11, 1e-5);
    EXPECT_NEAR(m.mat[13], 22, 1e-5);
    kmGLPopMatrix();
}
