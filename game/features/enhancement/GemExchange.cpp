/*
 * Draws a gem exchange from the last info reply and sends the order for it. Unlike the conversion
 * window it has no material, and the source and targets are plain entries inside the reply, so
 * only the reply itself can be null. The source count alone limits the quantity, showGems draws
 * the source and cost, and showTarget fills slot 2 after a selection.
 */
#include "game/features/enhancement/GemExchange.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// As the conversion window's: the layout and its owner, the feedback effect,
// the picker's canvas, the text table and its three lines.
const GemWindow::Setup kSetup = {msg::gems::kExchangeInfo, msg::gems::kExchanged, "hecheng/ui_duihuan.gui.xml",
                                 "ItemExchange", 18, "baoshi2", 0, 1123, 1122, 1121};

}  // namespace

// A null item opens the window with template id 0. opened returns null if init fails.
ItemExchange* ItemExchange::create(const PropItemDisplay* sourceItem) {
    return opened(new ItemExchange(sourceItem != nullptr ? sourceItem->templateId : 0));
}

ItemExchange::ItemExchange(uint32_t templateId) : GemWindowOf(templateId, kSetup) {}

void ItemExchange::sendQuery(uint32_t templateId) { SendHandler::sendCompose5F2C(templateId); }

// Only the source count needs lowering; onInfo then clears the selection, resets the quantity and
// redraws.
void ItemExchange::usedUp() { info->sourceGem.count = 0; }

// Before the first reply this is the id the window opened with; afterwards a refresh follows the
// gem the server reported.
uint32_t ItemExchange::currentSource() const { return info != nullptr ? info->sourceGem.templateId : sourceTemplateId; }

void ItemExchange::showGems() {
    if (info == nullptr || surface == nullptr) return;
    const GemExchangeEntry& source = info->sourceGem;
    gemwindow::showGem(surface, "baoshi1", source.iconId, source.count, source.quality, source.templateId);
    gemwindow::setLabel(surface, "bsxy1", source.name, false);
    // After the source is used up the quantity is back at 1, so the label reads "0/1" in red.
    gemwindow::setLabel(surface, "bssy1", qv::formatPlaceholders("{0%d}/{1%d}", source.count, quantity),
                        source.count == 0);
    ui::setText(surface, "shuru", qv::formatPlaceholders("{0%d}", quantity));
    // Widened to 64 bits before multiplying, so a large quantity does not overflow the cost.
    ui::setText(surface, "feiyong1", qv::formatPlaceholders("{0%d}", int64_t(quantity) * info->goldPerUnit));
    // A selected target keeps its slot; showTarget redraws it next.
    if (selected != -1) return;
    gemwindow::clearChosen(surface, 2);
    ui::UESurfaceNode::setShown(surface, "wenhao", true);
}

// The index was checked by selectTarget, and a new reply resets it to -1, so it fits the current
// targets.
void ItemExchange::showTarget() {
    if (selected < 0) return;
    closePicker();
    const GemExchangeEntry& t = info->targets[size_t(selected)];
    gemwindow::showChosen(surface, 2, {t.iconId, t.quality, t.templateId, t.name}, quantity,
                          qv::formatPlaceholders("X {0%d}", quantity), false);
    ui::UESurfaceNode::setShown(surface, "wenhao", false);
}

int64_t ItemExchange::sourceCount() const { return info->sourceGem.count; }

// No reply and an empty source both give 1, so the quantity never starts below one unit.
int ItemExchange::maxQuantity() const { return gemwindow::clampQuantity(info != nullptr ? info->sourceGem.count : 0); }

// Reached only with a target selected. A zero id on either side sends nothing and starts no
// waiting notice; onReceived ends the wait when a reply comes.
void ItemExchange::submit() {
    const uint32_t target = info->targets[size_t(selected)].templateId;
    if (info->sourceGem.templateId != 0 && target != 0) {
        notice::startWaiting();
        SendHandler::sendCompose5F2E(info->sourceGem.templateId, target, uint32_t(quantity));
    }
}

// "baoshi2" is left out because it is the picker's slot, which the click handler tests first.
bool ItemExchange::opensPopup(const std::string& name) const { return name == "baoshi1"; }

}  // namespace quorvel
