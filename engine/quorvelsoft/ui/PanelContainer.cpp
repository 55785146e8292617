/*
 * Draws and measures the content of a scroll view. visit scales the global alpha and, when the
 * owner clips, goes through visitCulled, which tests children against the owner's viewRect and
 * reports how many it drew. updateBounds works out the content area from the children, the view
 * size and an optional fixed rectangle.
 */
#include "engine/quorvelsoft/ui/PanelContainer.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace qv {

PanelContainer::PanelContainer() : UICompoment(100, 100) { setBackground(nullptr); }

PanelContainer::~PanelContainer() = default;

PanelContainer* PanelContainer::create() {
    PanelContainer* c = new PanelContainer();
    if (c->init()) {
        c->autorelease();
        return c;
    }
    c->release();
    return nullptr;
}

void PanelContainer::visit() {
    Graphics2D* g = Graphics2D::getInstance();
    const float a = g->getAlpha();
    // Alpha multiplies down the tree: 0.5 here under a parent's 0.5 draws at 0.25. The old value
    // is put back below so that siblings are not dimmed.
    g->setAlpha(a * alpha);
    if (owner && owner->isClipChildren()) {
        visitCulled();
    } else {
        QVNode::visit();
    }
    g->setAlpha(a);
}

void PanelContainer::beginTransform() { kmGLTranslatef(m_obPosition.x, m_obPosition.y, 0); }

// Undoes beginTransform by the opposite shift, as no matrix was pushed; the position must not
// change in between, or later drawing would be displaced.
void PanelContainer::endTransform() { kmGLTranslatef(-m_obPosition.x, -m_obPosition.y, 0); }

bool PanelContainer::shouldDrawChild(sg2d::SGNode*) { return true; }

void PanelContainer::visitCulled() {
    if (!isVisible()) return;
    beginTransform();
    draw();
    owner->visibleChildCount = 0;
    if (m_pChildren) {
        const Rectangle2D& v = owner->viewRect;
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            auto* child = dynamic_cast<sg2d::SGNode*>(m_pChildren->objectAtIndex(i));
            if (!child) continue;
            if (owner->cullChildren) {
                // The position is taken as the child's low corner. With a view from y 100 to 300,
                // a child at 50 of height 50 ends at 100 and is drawn; at 40 it ends at 90 and is
                // skipped.
                const sg2d::SGPoint& p = child->getPosition();
                const sg2d::SGSize& s = child->getContentSize();
                // Touching edges count as meeting.
                if (p.x > v.x + v.width || p.x + s.width < v.x || p.y > v.y + v.height || p.y + s.height < v.y) continue;
            }
            if (!shouldDrawChild(child)) continue;
            // Held during the visit, since the child may be removed from the list, and so lose its
            // last reference, while it draws.
            child->retain();
            child->visit();
            child->release();
            ++owner->visibleChildCount;
        }
    }
    drawAfterChildren();
    endTransform();
}

void PanelContainer::updateBounds() {
    // Starting from 0 keeps the origin inside the bounds: a lone child at x 50, 100 wide, measures
    // 150, not 100.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (m_pChildren) {
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            auto* child = dynamic_cast<sg2d::SGNode*>(m_pChildren->objectAtIndex(i));
            if (!child) continue;
            const sg2d::SGPoint& p = child->getPosition();
            const sg2d::SGSize& s = child->getContentSize();
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x + s.width);
            maxY = std::max(maxY, p.y + s.height);
        }
    }
    const float viewW = owner ? owner->viewRect.width : getContentSize().width;
    const float viewH = owner ? owner->viewRect.height : getContentSize().height;
    const Rectangle2D& f = fixedContentRect;
    contentBounds.x = std::min(f.x, minX);
    contentBounds.y = std::min(f.y, minY);
    // A fixed size above 1 replaces the measured one, and the view's size is the minimum: measured
    // 150 in a view of 200 gives 200. childrenBounds below keeps the 150.
    contentBounds.width = f.width > 1 ? std::max(viewW, f.width) : std::max(viewW, maxX - minX);
    contentBounds.height = f.height > 1 ? std::max(viewH, f.height) : std::max(viewH, maxY - minY);
    childrenBounds.x = contentBounds.x;
    childrenBounds.y = contentBounds.y;
    childrenBounds.width = f.width > 1 ? f.width : maxX - minX;
    childrenBounds.height = f.height > 1 ? f.height : maxY - minY;
}

void PanelContainer::setFixedContentRect(const Rectangle2D& rect) {
    fixedContentRect = rect;
    updateBounds();
}

}  // namespace qv
