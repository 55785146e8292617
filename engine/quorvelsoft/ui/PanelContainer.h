// The content area of a scroll view: a component child of the view that the
// view moves to the negative of its scroll offset. It measures the area its
// children cover and, when its view clips, draws only the children whose
// rectangles meet the visible window, so long lists cost their visible rows.
#pragma once

#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {

class UIScrollView;

class PanelContainer : public UICompoment {
public:
    PanelContainer();
    ~PanelContainer() override;

    static PanelContainer* create();

    void visit() override;
    // A bare translation to the position, without a push of its own.
    void beginTransform() override;
    void endTransform() override;

    virtual bool shouldDrawChild(sg2d::SGNode* node);
    virtual void visitCulled();
    virtual void updateBounds();
    virtual void setFixedContentRect(const Rectangle2D& rect);

    UIScrollView* getOwner() const { return owner; }
    void setOwner(UIScrollView* view) { owner = view; }
    const Rectangle2D& getContentBounds() const { return contentBounds; }
    const Rectangle2D& getChildrenBounds() const { return childrenBounds; }
    const Rectangle2D& getFixedContentRect() const { return fixedContentRect; }

protected:
    UIScrollView* owner = nullptr;
    Rectangle2D contentBounds{0, 0, 0, 0};
    Rectangle2D childrenBounds{0, 0, 0, 0};
    Rectangle2D fixedContentRect;
};

}  // namespace qv
