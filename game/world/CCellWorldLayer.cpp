/*
 * Draws the world's objects through a camera made by shifting the whole layer by the negated view
 * position. The constructor creates the sub-layers that CCellWorld fills by tag, setViewSize and
 * setViewPosition keep the view rectangle, and visit tests objects against that rectangle in map
 * pixels.
 */
#include "game/world/CCellWorldLayer.h"

#include "engine/base/SGArray.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/util/MathUtils.h"

namespace quorvel {

CCellWorldLayer::CCellWorldLayer(CCellWorld* owner, qv::CMapMeta* meta) : world(owner), mapMeta(meta) {
    init();
    setViewSize(kInitialView, kInitialView);
    for (int tag = 0; tag < kSubLayers; ++tag) {
        sg2d::SGNode* sub = new sg2d::SGNode();
        sub->init();
        // Depth follows the tag: tag 0 gets z -3, tag 3 gets 0 and tag 6 gets 3. The parent holds
        // its own reference, so the one from new is released next.
        addChild(sub, tag - 3, tag);
        sub->release();
    }
}

CCellWorldLayer::~CCellWorldLayer() = default;

sg2d::SGNode* CCellWorldLayer::getSubLayer(int tag) {
    if (tag < 0 || tag >= kSubLayers) return nullptr;
    return getChildByTag(tag);
}

void CCellWorldLayer::setViewSize(float width, float height) {
    if (mapMeta) {
        if (width > float(mapMeta->getWidth())) width = float(mapMeta->getWidth());
        if (height > float(mapMeta->getHeight())) height = float(mapMeta->getHeight());
    }
    viewWidth = width;
    viewHeight = height;
}

// On a map 1000 wide with a view of 480, maxX is 520: x = 700 becomes 520 and x = -5 becomes 0.
// The stored size is used, and setViewSize does not clamp the position again.
void CCellWorldLayer::setViewPosition(float x, float y) {
    if (mapMeta) {
        float maxX = float(mapMeta->getWidth()) - viewWidth;
        float maxY = float(mapMeta->getHeight()) - viewHeight;
        if (x > maxX) x = maxX;
        if (x <= 0.0f) x = 0.0f;
        if (y > maxY) y = maxY;
        if (y <= 0.0f) y = 0.0f;
    }
    viewX = x;
    viewY = y;
    setPosition(-x, -y);
}

// Visits the objects directly instead of their sub-layers, so a position or scale set on a
// sub-layer itself would have no effect.
void CCellWorldLayer::visit() {
    if (!isVisible()) return;
    kmGLPushMatrix();
    transform();
    // Tag 6 holds what must never show.
    for (int tag = 0; tag < kSubLayers - 1; ++tag) {
        sg2d::SGNode* sub = getChildByTag(tag);
        if (!sub || !sub->isVisible()) continue;
        sg2d::SGArray* children = sub->getChildren();
        if (!children) continue;
        for (unsigned int i = 0; i < children->count(); ++i) {
            sg2d::SGNode* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (!child) continue;
            if (qv::QVNode* q = dynamic_cast<qv::QVNode*>(child)) {
                const sg2d::SGRect& b = q->getBounds();
                if (b.size.width != 0.0f) {
                    const sg2d::SGPoint& p = q->getPosition();
                    // With viewX at 500, an object at x 470 whose bounds start at -20 and are 40
                    // wide covers 450 to 490 and is skipped.
                    if (!qv::rectsIntersect(p.x + b.origin.x, p.y + b.origin.y, b.size.width, b.size.height, viewX,
                                            viewY, viewWidth, viewHeight)) {
                        continue;
                    }
                }
            }
            child->visit();
        }
    }
    kmGLPopMatrix();
}

}  // namespace quorvel
