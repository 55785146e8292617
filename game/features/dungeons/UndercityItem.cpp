/*
 * Fills one list row from its entry and keeps the row's active and selected state apart from its
 * nodes. create stores owner, entry and countMode before calling attachRow, because initRow reads
 * them; given a null node, the row holds only state until attachRow is called again. attachRow
 * then replays that state on the clone, while setActive and setSelected touch the clone only when
 * there is one.
 */
#include "game/features/dungeons/UndercityItem.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/LabelText.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"

namespace quorvel {

namespace {

constexpr int kMarks = 3;
constexpr int kFirstMark = 61;

}  // namespace

UndercityItem* UndercityItem::create(const UnderCityEntry* entry, qv_uiedit::UEComponent* rowNode, UndercityUI* owner,
                                     uint32_t countMode) {
    auto* row = new UndercityItem();
    row->init();
    row->owner = owner;
    row->entry = entry;
    row->countMode = countMode;
    row->attachRow(rowNode);
    return row;
}

void UndercityItem::attachRow(qv_uiedit::UEComponent* node) {
    if (node == nullptr || rowNode != nullptr) return;
    initRow(node, countMode);
    node->setPosition(sg2d::SGPoint(0, 0));
    addChild(node);
    // initRow leaves rowNode null when the node is not a UEPFileNode, so there is nothing to look
    // controls up in.
    if (rowNode == nullptr) return;
    // State set before the clone came.
    if (active) dungeons::show(dungeons::inRow<ui::UEPImageBox>(rowNode, "5"), true);
    if (ui::UEPToggleButton* toggle = dungeons::inRow<ui::UEPToggleButton>(rowNode, "1")) toggle->setChecked(selected);
}

void UndercityItem::initRow(qv_uiedit::UEComponent* node, uint32_t countMode) {
    rowNode = dynamic_cast<ui::UEPFileNode*>(node);
    if (rowNode == nullptr || entry == nullptr) return;
    const std::string level =
        qv::formatPlaceholders("{0%s}{1%d}", items::text(1, dungeons::kTextLevel), int(entry->minLevel));
    // Only the low byte of countMode counts, here and in the test below: 0x101 acts as mode 1.
    const uint32_t rgb = dungeons::rowColour(uint32_t(items::playerLevel()), entry->minLevel, countMode & 0xFF);
    if (ui::UEPLabel* name = dungeons::inRow<ui::UEPLabel>(rowNode, "3")) {
        name->setText(entry->name);
        name->setTextColor(ui::rgbColour(rgb));
    }
    if (ui::UEPLabel* label = dungeons::inRow<ui::UEPLabel>(rowNode, "4")) {
        label->setTextColor(ui::rgbColour(rgb));
        label->setText(level);
    }
    dungeons::show(dungeons::inRow<ui::UEPImageBox>(rowNode, "21"), entry->highlighted);
    if ((countMode & 0xFF) != 1) return;
    dungeons::show(dungeons::inRow<ui::UEPCanvas>(rowNode, "6"), true);
    for (int i = 0; i < kMarks; ++i) {
        // The marks are named 61 to 63; with challengesDone at 2, 61 and 62 show and 63 is hidden.
        dungeons::show(dungeons::inRow<ui::UEPImageBox>(rowNode, qv::intToString(kFirstMark + i)), i < int(entry->challengesDone));
    }
}

void UndercityItem::setActive(bool on) {
    if (on == active) return;
    if (rowNode != nullptr) dungeons::show(dungeons::inRow<ui::UEPImageBox>(rowNode, "5"), on);
    active = on;
}

void UndercityItem::setSelected(bool on, bool quiet) {
    ui::UIListBaseItem::setSelected(on, quiet);
    // Runs even when quiet is set or no clone is attached, so selecting a row from code also fills
    // the window's detail.
    if (on && owner != nullptr) owner->showDungeonDetail(entry, active);
    if (rowNode != nullptr) {
        if (ui::UEPToggleButton* toggle = dungeons::inRow<ui::UEPToggleButton>(rowNode, "1")) toggle->setChecked(on);
    }
}

}  // namespace quorvel
