/*
 * Narrows an image box's touch area to the visible part of a pixel mask: reading the attributes
 * loads the mask, and hit tests consult it after the box's own test.
 */
#include "game/ui/UEMapNode.h"

#include "engine/quorvelsoft/ui/TouchEvent.h"

namespace ui {

UEMapNode::UEMapNode() = default;
UEMapNode::~UEMapNode() = default;

bool UEMapNode::isTouchInside(const qv::TouchEvent* event) {
    if (!UEPImageBox::isTouchInside(event)) return false;
    return m_mask.contains(event->localPoint.x, event->localPoint.y);
}

void UEMapNode::readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) {
    UEPImageBox::readAttributes(reader, element);
    if (m_mask.loadFrom(element)) setTouchEnabled(true);
}

}  // namespace ui
