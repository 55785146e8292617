// The engine layer's drawing node: a bounds rectangle for its owner, a visit
// that draws the node before all of its children, and overridable transform
// hooks (beginTransform / endTransform) that subclasses replace with cheaper
// placements. `visitInZOrder` draws in the engine's order (negative z first)
// for callers that set up the matrix themselves. A height offset lifts the
// drawing along y (a map object's height above its ground point) without
// moving the node's position, which stays its depth key.
#pragma once

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/base/QVBaseNode.h"

namespace qv {

class QVNode : public QVBaseNode {
public:
    QVNode();
    ~QVNode() override;

    static QVNode* create();

    // These reach the engine node's point setter directly, never an
    // override of it.
    void setPosition(const sg2d::SGPoint& p) override;
    const sg2d::SGPoint& getPosition() override;
    void setPosition(float x, float y) override;
    void getPosition(float* x, float* y) override;
    void setPositionX(float x) override;
    float getPositionX() override;
    void setPositionY(float y) override;
    float getPositionY() override;

    void visit() override;

    virtual void copyPropertiesTo(sg2d::SGNode* target);
    virtual sg2d::SGRect& getBounds();
    virtual sg2d::SGRect& setBounds(const sg2d::SGRect& rect);
    virtual void visitInZOrder();
    virtual void beginTransform();
    virtual void endTransform();
    virtual void drawAfterChildren();
    virtual void reservedHook();

    float getHeightOffset() const { return heightOffset; }
    void setHeightOffset(float offset) { heightOffset = offset; }

protected:
    sg2d::SGRect bounds;
    float heightOffset = 0.0f;
};

}  // namespace qv
