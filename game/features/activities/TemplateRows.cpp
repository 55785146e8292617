/*
 * Clones a layout template into evenly spaced rows and removes them again by tag. The constructor
 * measures the template once, and copy places each row from those figures.
 */
#include "game/features/activities/TemplateRows.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEEditDecode.h"

namespace quorvel::rewards {

TemplateRows::TemplateRows(ui::UESurfaceNode* surface, const char* name, qv_uiedit::UEComponent* templ)
    : surface(surface), name(name), templ(templ), decoder(ui::UEEditDecode::shared()) {
    if (templ == nullptr) return;
    origin = templ->getPosition();
    rowHeight = templ->getContentSize().height;
}

// The view must not be null, and the tags must run without gaps from firstTag.
void TemplateRows::dropBuilt(qv::UIScrollView* view, int firstTag, int& count) {
    for (int i = 0; i < count; ++i) view->removeContentByTag(firstTag + i, true);
    count = 0;
}

qv_uiedit::UEComponent* TemplateRows::copy(size_t index, int tag) const {
    if (!ready()) return nullptr;
    qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, name, tag);
    if (row == nullptr) return nullptr;
    row->setVisible(true);
    // Cuts the sum, not the height, so fractions do not add up: from 10.5 with height 40.25, row 2
    // lands at 91.
    row->setPosition(sg2d::SGPoint(float(int(origin.x)), float(int(origin.y + float(index) * rowHeight))));
    return row;
}

}  // namespace quorvel::rewards
