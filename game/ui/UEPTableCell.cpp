/*
 * Holds one reference on the shown node; a swap retains the new node before releasing the old one,
 * and null just lets go.
 */
#include "game/ui/UEPTableCell.h"

#include "engine/nodes/SGNode.h"

namespace ui {

UEPTableCell::UEPTableCell(sg2d::SGNode* node) { setNode(node); }

UEPTableCell::~UEPTableCell() {
    if (m_pNode) m_pNode->release();
}

void UEPTableCell::setNode(sg2d::SGNode* node) {
    if (node == m_pNode) return;
    if (node) node->retain();
    if (m_pNode) m_pNode->release();
    m_pNode = node;
}

}  // namespace ui
