/*
 * Wraps a cloned layout row as a selectable list item: create fills it from a legion entry, and
 * setSelected has the owning window show that entry's detail. The row holds plain pointers to
 * both, so they must stay valid while it can be selected.
 */
#include "game/features/dungeons/LegionUndercityItem.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"

namespace quorvel {

// Returns a row even from incomplete input: without a node it is bare, and with a node of another
// type or no entry the node is attached but its labels are not filled.
LegionUndercityItem* LegionUndercityItem::create(const LegionUnderCityEntry* entry, qv_uiedit::UEComponent* node,
                                                 UndercityUI* owner, int index) {
    auto* row = new LegionUndercityItem();
    row->init();
    row->entry = entry;
    row->owner = owner;
    row->index = index;
    row->rowNode = dynamic_cast<ui::UEPFileNode*>(node);
    if (node == nullptr) return row;
    node->setPosition(sg2d::SGPoint(0, 0));
    row->addChild(node);
    if (row->rowNode == nullptr || entry == nullptr) return row;
    if (ui::UEPLabel* name = dungeons::inRow<ui::UEPLabel>(row->rowNode, "3")) name->setText(entry->name);
    if (ui::UEPLabel* level = dungeons::inRow<ui::UEPLabel>(row->rowNode, "4")) {
        level->setText(
            qv::formatPlaceholders("{0%s}{1%d}", items::text(1, dungeons::kTextLevel), int(entry->minLevel)));
    }
    return row;
}

void LegionUndercityItem::setSelected(bool on, bool quiet) {
    ui::UIListBaseItem::setSelected(on, quiet);
    // Deselecting only clears the toggle. The quiet flag goes to the base class and doesn't hold
    // back the detail.
    if (on && owner != nullptr) owner->showLegionDungeonDetail(entry, index);
    if (rowNode != nullptr) {
        if (ui::UEPToggleButton* toggle = dungeons::inRow<ui::UEPToggleButton>(rowNode, "1")) toggle->setChecked(on);
    }
}

}  // namespace quorvel
