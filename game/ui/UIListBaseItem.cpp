#include "game/ui/UIListBaseItem.h"

#include <cmath>

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"

namespace ui {

UIListBaseItem::UIListBaseItem() = default;

bool UIListBaseItem::init() {
    setClipChildren(false);
    if (background == nullptr) return true;
    setContentSize(background->getContentSize());
    background->setAnchorPoint(anchor);
    background->setPosition(picturePosition());
    if (!upright) background->setScaleY(-1);
    if (background->getParent() == nullptr) addChild(background);
    return true;
}

void UIListBaseItem::setBackground(sg2d::SGNode* node, const sg2d::SGPoint& a, bool up) {
    if (background != nullptr && background != node) removeChild(background, true);
    background = node;
    anchor = a;
    upright = up;
    init();
}

void UIListBaseItem::setSelectedNode(sg2d::SGNode* node) {
    if (selectedNode != nullptr) removeChild(selectedNode, true);
    selectedNode = node;
    if (node == nullptr) return;
    node->setAnchorPoint(anchor);
    if (!upright) node->setScaleY(-1);
    node->setVisible(selected);
    addChild(node, 1);
}

void UIListBaseItem::setHighlightNode(sg2d::SGNode* node) {
    if (highlightNode != nullptr) removeChild(highlightNode, true);
    highlightNode = node;
    if (node == nullptr) return;
    node->setVisible(false);
    addChild(node, 1);
}

sg2d::SGPoint UIListBaseItem::picturePosition() const {
    const sg2d::SGSize& size = const_cast<UIListBaseItem*>(this)->getContentSize();
    const float x = std::trunc(size.width * anchor.x);
    const float y = upright ? std::trunc(size.height * anchor.y) : std::trunc((0.5f - anchor.y) * 2 * size.height);
    return sg2d::SGPoint(x, y);
}

void UIListBaseItem::setItemSize(const sg2d::SGSize& size) {
    setContentSize(size);
    if (background != nullptr) background->setPosition(picturePosition());
    setSize(static_cast<unsigned>(std::max(0.0f, size.width)), static_cast<unsigned>(std::max(0.0f, size.height)));
}

void UIListBaseItem::setSelected(bool on, bool quiet) {
    if (selectedNode != nullptr) {
        selectedNode->setVisible(on);
        if (!keepBackground && background != nullptr) background->setVisible(!on);
        if (on) {
            const sg2d::SGPoint p = picturePosition();
            selectedNode->setPosition(sg2d::SGPoint(p.x + float(offsetX), p.y + float(offsetY)));
        }
    }
    UIListItem::setSelected(on, quiet);
}

void UIListBaseItem::onTouchBegan(const qv::TouchEvent* event) {
    const float x = event->localPoint.x;
    const float y = event->localPoint.y;
    if (x < 0 || y < 0 || x > float(getWidth()) || y > float(getHeight())) return;
    sg2d::SGLogDebug("UIListBaseItem: touch ok");
    pressed = true;
    touchBegin = convertToWorldSpace(sg2d::SGPoint(x, y));
    if (highlightNode == nullptr) return;
    highlightNode->setVisible(true);
    if (background != nullptr) highlightNode->setAnchorPoint(background->getAnchorPoint());
    if (!upright) highlightNode->setScaleY(-1);
    const sg2d::SGPoint p = picturePosition();
    highlightNode->setPosition(sg2d::SGPoint(p.x + float(offsetX), p.y + float(offsetY)));
    if (background != nullptr) background->setVisible(false);
}

void UIListBaseItem::onTouchMoved(const qv::TouchEvent* event) {
    if (!pressed) return;
    const sg2d::SGPoint now = convertToWorldSpace(sg2d::SGPoint(event->localPoint.x, event->localPoint.y));
    const int dx = static_cast<int>(now.x - touchBegin.x);
    const int dy = static_cast<int>(now.y - touchBegin.y);
    if (std::abs(dx) > kDriftLimit || std::abs(dy) > kDriftLimit) endPress();
}

void UIListBaseItem::onTouchEnded(const qv::TouchEvent* event) {
    const float x = event->localPoint.x;
    const float y = event->localPoint.y;
    if (pressed && x >= 0 && y >= 0 && x <= float(getWidth()) && y <= float(getHeight())) {
        touchPoint = sg2d::SGPoint(x, y);
        // A click may make the owner drop this row; keep it alive till done.
        retain();
        endPress();
        setSelected(true);
        invokeClickCallback();
        fireAction();
        release();
        return;
    }
    endPress();
}

void UIListBaseItem::endPress() {
    pressed = false;
    if (highlightNode != nullptr) highlightNode->setVisible(false);
    if (background != nullptr && (keepBackground || selectedNode == nullptr || !selected)) background->setVisible(true);
}

}  // namespace ui
