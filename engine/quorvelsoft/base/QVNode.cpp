/*
 * Draws a node and its children under a matrix of the node's own. visit opens the transform, draws
 * the node, then its sorted children, calls drawAfterChildren and closes the transform;
 * visitInZOrder draws the node among its children and leaves the matrix to its caller. An override
 * of beginTransform has to stay matched with endTransform, or the matrix stack drifts for whatever
 * is drawn next.
 */
#include "engine/quorvelsoft/base/QVNode.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGCamera.h"
#include "engine/math/kmGLMatrixStack.h"

namespace qv {

QVNode::QVNode() : bounds(0, 0, 0, 0) {}

QVNode::~QVNode() = default;

QVNode* QVNode::create() {
    QVNode* n = new QVNode();
    if (n->init()) {
        n->autorelease();
        return n;
    }
    // init failed and no pool has taken the node over, so the reference from new is dropped here.
    n->release();
    return nullptr;
}

void QVNode::setPosition(const sg2d::SGPoint& p) { sg2d::SGNode::setPosition(p); }

const sg2d::SGPoint& QVNode::getPosition() { return m_obPosition; }

void QVNode::setPosition(float x, float y) { sg2d::SGNode::setPosition(sg2d::SGPoint(x, y)); }

void QVNode::getPosition(float* x, float* y) {
    if (x) *x = m_obPosition.x;
    if (y) *y = m_obPosition.y;
}

void QVNode::setPositionX(float x) { sg2d::SGNode::setPosition(sg2d::SGPoint(x, m_obPosition.y)); }

float QVNode::getPositionX() { return m_obPosition.x; }

void QVNode::setPositionY(float y) { sg2d::SGNode::setPosition(sg2d::SGPoint(m_obPosition.x, y)); }

float QVNode::getPositionY() { return m_obPosition.y; }

void QVNode::visit() {
    if (!m_bVisible) return;
    beginTransform();
    draw();
    if (m_pChildren && m_pChildren->count() > 0) {
        sortAllChildren();
        unsigned int n = m_pChildren->count();
        // n limits the pass to the starting count, and the live count is tested too, as a child's
        // visit may shorten the array.
        for (unsigned int i = 0; i < n && i < m_pChildren->count(); ++i) {
            sg2d::SGNode* child = dynamic_cast<sg2d::SGNode*>(m_pChildren->objectAtIndex(i));
            if (child) child->visit();
        }
    }
    drawAfterChildren();
    endTransform();
}

void QVNode::visitInZOrder() {
    // i carries over between the two loops: with children at z -2, -1, 0 and 3 the first loop
    // stops at i = 2, the node draws, and the second goes on from there.
    unsigned int i = 0;
    if (m_pChildren && m_pChildren->count() > 0) {
        sortAllChildren();
        for (; i < m_pChildren->count(); ++i) {
            sg2d::SGNode* child = dynamic_cast<sg2d::SGNode*>(m_pChildren->objectAtIndex(i));
            if (!child || child->getZOrder() >= 0) break;
            child->visit();
        }
    }
    draw();
    if (m_pChildren && m_pChildren->count() > 0) {
        for (; i < m_pChildren->count(); ++i) {
            sg2d::SGNode* child = dynamic_cast<sg2d::SGNode*>(m_pChildren->objectAtIndex(i));
            if (child) child->visit();
        }
    }
}

// Bounds and camera go across only when target is itself a QVNode; a null target is ignored.
void QVNode::copyPropertiesTo(sg2d::SGNode* target) {
    if (!target) return;
    if (QVNode* q = dynamic_cast<QVNode*>(target)) q->bounds = bounds;
    target->_setZOrder(m_nZOrder);
    target->setVertexZ(m_fVertexZ);
    target->setRotationX(m_fRotationX);
    target->setRotationY(m_fRotationY);
    target->setScaleX(m_fScaleX);
    target->setScaleY(m_fScaleY);
    target->setPosition(m_obPosition);
    target->setSkewX(m_fSkewX);
    target->setSkewY(m_fSkewY);
    target->setGrid(m_pGrid);
    if (QVNode* q = dynamic_cast<QVNode*>(target); q && q->m_pCamera != m_pCamera) {
        // Both nodes release their camera when they go, so the copy holds a
        // reference of its own.
        if (m_pCamera) m_pCamera->retain();
        if (q->m_pCamera) q->m_pCamera->release();
        q->m_pCamera = m_pCamera;
    }
    target->setVisible(m_bVisible);
    target->setAnchorPoint(m_obAnchorPoint);
    target->setContentSize(m_obContentSize);
    target->setTag(m_nTag);
    target->setUserData(m_pUserData);
}

sg2d::SGRect& QVNode::getBounds() { return bounds; }

sg2d::SGRect& QVNode::setBounds(const sg2d::SGRect& rect) {
    bounds = rect;
    return bounds;
}

// The 2D transform goes into a column-major 4x4 matrix: a, b and c, d fill the first two columns,
// the offset the last. With ty = 100 and heightOffset = 20 the drawing sits at 120 while
// m_obPosition stays unchanged.
void QVNode::beginTransform() {
    kmGLPushMatrix();
    sg2d::SGAffineTransform t = nodeToParentTransform();
    kmMat4 m;
    kmMat4Identity(&m);
    m.mat[0] = t.a;
    m.mat[1] = t.b;
    m.mat[4] = t.c;
    m.mat[5] = t.d;
    m.mat[12] = t.tx;
    m.mat[13] = t.ty + heightOffset;
    m.mat[14] = m_fVertexZ;
    kmGLMultMatrix(&m);
}

void QVNode::endTransform() { kmGLPopMatrix(); }

void QVNode::drawAfterChildren() {}

void QVNode::reservedHook() {}

}  // namespace qv
