/*
 * Rebuilds a scrolling list of players by cloning one template row per entry and stacking the
 * clones downwards. The caller's fill writes an entry into its row before the row joins the view.
 * closeRows then draws the final line, and listedRows reads the rows back from the view.
 */
#include "game/features/social/PlayerRows.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::social {

ui::UEPFileNode* rowTemplate(ui::UESurfaceNode* surface) { return ui::rowTemplate(surface, "1"); }

void buildPlayerRows(qv::UIScrollView* view, ui::UESurfaceNode* surface, const std::vector<PlayerEntry>& entries,
                     const std::function<void(ui::UEPFileNode*, const PlayerEntry&)>& fill) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UEPFileNode* templ = rowTemplate(surface);
    if (view == nullptr || templ == nullptr || decoder == nullptr) return;
    // The old rows go only after the checks above, so a missing template leaves the list as it
    // was.
    view->removeAllContent(true);
    const int h = int(templ->getContentSize().height);
    ui::UEPFileNode* last = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "1", int(i)));
        // A failed clone ends the list early; last still names the last row added, so the closing
        // line lands under it.
        if (row == nullptr) break;
        row->setPosition(sg2d::SGPoint(0, float(int(i) * h)));
        row->setVisible(true);
        if (auto* select = inRow<qv_uiedit::UEComponent>(row, "xuanzhong")) select->setTag(int(i));
        fill(row, entries[i]);
        view->addContent(row);
        last = row;
    }
    closeRows(last);
}

void closeRows(ui::UEPFileNode* last) {
    auto* separator = last != nullptr ? inRow<ui::UEPImageBox>(last, "xian1") : nullptr;
    if (separator == nullptr) return;
    auto* line = new ui::UEPImageBox();
    line->autorelease();
    separator->copyPropertiesTo(line);
    // The copy sits one row height down inside the last row: with rows 80 high, at y 80, where a
    // next row would begin.
    line->setPosition(sg2d::SGPoint(separator->getPositionX(), float(int(last->getContentSize().height))));
    last->addChild(line);
}

std::vector<ui::UEPFileNode*> listedRows(qv::UIScrollView* view) {
    std::vector<ui::UEPFileNode*> out;
    sg2d::SGArray* children = view != nullptr ? view->getContentChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* r = dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(i))) out.push_back(r);
    }
    return out;
}

}  // namespace quorvel::social
