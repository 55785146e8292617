// A list item drawn from pictures: a background, an optional picture shown
// while selected and an optional one shown while the finger is down. A
// press that drifts more than 20 points is no click; lifting inside selects
// the item, calls its click callback and fires its action.
//
//   auto* row = new ui::UIListBaseItem();
//   row->setBackground(picture, sg2d::SGPoint(0.5f, 0.5f), false);
//   row->setSelectedNode(frame);           // optional
//   list->addItem(row);
//
// The pictures are children of the item. Main thread only.
#pragma once

#include "game/ui/UIListItem.h"
#include "game/ui/UiForward.h"

namespace ui {

class UIListBaseItem : public UIListItem {
public:
    static constexpr int kDriftLimit = 20;

    UIListBaseItem();

    bool init() override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void setItemSize(const sg2d::SGSize& size) override;
    void setSelected(bool selected, bool quiet = false) override;

    // Then init: the item takes the node's size; upright false flips the
    // pictures (y scale -1) for y-down parents.
    void setBackground(sg2d::SGNode* node, const sg2d::SGPoint& anchor, bool upright);
    using UIListItem::setBackground;
    void setSelectedNode(sg2d::SGNode* node);
    void setHighlightNode(sg2d::SGNode* node);
    void setKeepBackground(bool keep) { keepBackground = keep; }
    void setHighlightOffset(int x, int y) { offsetX = x; offsetY = y; }

    sg2d::SGNode* getBackgroundNode() const { return background; }
    sg2d::SGNode* getSelectedNode() const { return selectedNode; }
    sg2d::SGNode* getHighlightNode() const { return highlightNode; }

protected:
    sg2d::SGPoint picturePosition() const;
    void endPress();

    sg2d::SGNode* background = nullptr;
    sg2d::SGNode* selectedNode = nullptr;
    sg2d::SGNode* highlightNode = nullptr;
    bool keepBackground = false;
    int offsetX = 0;
    int offsetY = 0;
    sg2d::SGPoint anchor{0.5f, 0.5f};
    bool upright = false;
    sg2d::SGPoint touchBegin;
};

}  // namespace ui
