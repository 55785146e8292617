/*
 * Draws a gem conversion from the last info reply and sends the order for it. GemWindowOf decodes
 * the reply and calls usable before keeping it, which is why the drawing code reads the source gem
 * and the material without null checks. showGems draws the source, the material and the cost;
 * showTarget then fills the target and product slots once a target is selected. A finished order
 * leads back to sendQuery with currentSource, and the new reply resets the choice and the
 * quantity.
 */
#include "game/features/enhancement/GemChange.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// The layout, its owner name, the feedback effect, the picker's canvas, then
// the text table and its "no target", "no source" and "no targets" lines.
const GemWindow::Setup kSetup = {msg::gems::kChangeInfo, msg::gems::kChanged, "hecheng/ui_bianhuan.gui.xml",
                                 "ItemChange", 15, "baoshi3", 0, 1112, 1114, 1115};
const char* const kEmptyTarget = "uieffect/chongwu/jiahao/jia.xml";

std::string ratio(int64_t have, int64_t want) { return qv::formatPlaceholders("{0%d}/{1%d}", have, want); }

}  // namespace

ItemChange* ItemChange::create(const PropItemDisplay* sourceItem) {
    // A null item opens the window with template id 0. opened returns null if init fails.
    return opened(new ItemChange(sourceItem != nullptr ? sourceItem->templateId : 0));
}

ItemChange::ItemChange(uint32_t templateId) : GemWindowOf(templateId, kSetup) {}

void ItemChange::sendQuery(uint32_t templateId) { SendHandler::sendCompose5F18(templateId); }

// Runs when the server reports the source used up without sending new info, so the kept reply is
// adjusted in place. onInfo resets quantity to 1 only after this call, so the product below still
// uses the quantity held until then: 3 units at 4 each take 20 material down to 8.
void ItemChange::usedUp() {
    if (info->sourceGem != nullptr) info->sourceGem->count = 0;
    if (info->material != nullptr) {
        const uint64_t used = uint64_t(quantity) * info->materialPerUnit;
        // Subtracting only when the stock covers the use keeps the unsigned difference from
        // wrapping; otherwise the count stays as it was.
        if (used <= info->material->count) info->material->count = uint16_t(info->material->count - used);
    }
}

// A reply lacking either part is rejected, and onInfo then closes the window.
bool ItemChange::usable(const GemChangeInfoResponse& next) const {
    return next.sourceGem != nullptr && next.material != nullptr;
}

uint32_t ItemChange::currentSource() const {
    return info != nullptr && info->sourceGem != nullptr ? info->sourceGem->templateId : sourceTemplateId;
}

void ItemChange::showGems() {
    if (info == nullptr || surface == nullptr) return;
    const PropItemDisplay& source = *info->sourceGem;
    const PropItemDisplay& material = *info->material;
    gemwindow::showGem(surface, "baoshi2", source.iconId, quantity, source.quality, source.templateId);
    gemwindow::setLabel(surface, "bsxy2", source.name, false);
    gemwindow::setLabel(surface, "bssy2", ratio(source.count, quantity), source.count < quantity);

    // Widened before multiplying, so a large quantity times the material per unit does not
    // overflow 32 bits.
    const int64_t materialNeeded = int64_t(quantity) * int64_t(info->materialPerUnit);
    gemwindow::showGem(surface, "baoshi4", material.iconId, materialNeeded, material.quality, material.templateId);
    gemwindow::setLabel(surface, "bsxy4", material.name, false);
    gemwindow::setLabel(surface, "bssy4", ratio(material.count, materialNeeded), material.count < materialNeeded);

    ui::setText(surface, "shuru", qv::formatPlaceholders("{0%d}", quantity));
    const int64_t cost = int64_t(quantity) * int64_t(info->goldPerUnit);
    // Without user data the gold counts as 0, so any cost above 0 is drawn in red.
    const int64_t gold = g_userData != nullptr ? g_userData->getGold() : 0;
    gemwindow::setLabel(surface, "feiyong1", qv::formatPlaceholders("{0%d}", cost), gold < cost);

    // With a target selected its slots are left alone here; showTarget, which selectTarget calls
    // right after, redraws them.
    if (selected != -1) return;
    gemwindow::clearChosen(surface, 3);
    if (ui::UEPCanvas* target = surface->findCanvas("baoshi3")) {
        if (ui::SimpleAnimat* plus = ui::SimpleAnimat::createFromFile(kEmptyTarget, "gif")) {
            // The looping plus sign marks the empty target slot. clearChosen has just removed the
            // slot's children, so repeated redraws do not pile up animations.
            plus->play(false);
            plus->setLoopForever(true);
            plus->setPosition(sg2d::SGPoint(target->getContentSize().width - 15, 15));
            target->addChild(plus);
        }
    }
    gemwindow::clearChosen(surface, 1);
    ui::UESurfaceNode::setShown(surface, "wenhao", true);
}

// Relies on selectTarget having checked the index against the current targets. The picker closes
// here because its choice has been taken.
void ItemChange::showTarget() {
    if (selected < 0) return;
    closePicker();
    const GemChangeInfoResponse::Target& t = info->targets[size_t(selected)];
    if (t.choice == nullptr || t.product == nullptr) return;
    const PropItemDisplay& choice = *t.choice;
    gemwindow::showChosen(surface, 3, {choice.iconId, choice.quality, choice.templateId, choice.name}, quantity,
                          ratio(choice.count, quantity), choice.count < quantity);

    ui::UESurfaceNode::setShown(surface, "wenhao", false);
    const PropItemDisplay& product = *t.product;
    gemwindow::showChosen(surface, 1, {product.iconId, product.quality, product.templateId, product.name}, quantity,
                          qv::formatPlaceholders("X {0%d}", quantity), false);
}

// Reads the reply unchecked: the click handler calls it only after hasInfo, and usable has ensured
// a source gem.
int64_t ItemChange::sourceCount() const { return info->sourceGem->count; }

// The smallest of the limits that apply. With 10 source gems, 7 of the chosen gem and 25 material
// at 4 per unit, the material allows 25 / 4 = 6, so the result is 6. Without a selection the
// chosen gem sets no limit.
int ItemChange::maxQuantity() const {
    if (info == nullptr || info->sourceGem == nullptr) return 1;
    int64_t m = info->sourceGem->count;
    if (selected >= 0 && size_t(selected) < info->targets.size() && info->targets[size_t(selected)].choice != nullptr) {
        m = std::min<int64_t>(m, info->targets[size_t(selected)].choice->count);
    }
    if (info->materialWaived == 0 && info->material != nullptr) {
        // A need of 0 per unit is treated as 1 to avoid dividing by zero; the material's own count
        // is then the limit.
        const int64_t per = info->materialPerUnit != 0 ? int64_t(info->materialPerUnit) : 1;
        m = std::min<int64_t>(m, info->material->count / per);
    }
    return gemwindow::clampQuantity(m);
}

// A waived material is never short. The product is taken in 64 bits so that it cannot wrap and
// pass as affordable.
bool ItemChange::materialShort() const {
    if (info->materialWaived != 0 || info->material == nullptr) return false;
    return uint64_t(quantity) * info->materialPerUnit > info->material->count;
}

// Called only with a target selected. A material shortage shows a notice and sends nothing; a
// missing choice or a zero template id also sends nothing, and starts no waiting notice.
void ItemChange::submit() {
    const PropItemDisplay* choice = info->targets[size_t(selected)].choice;
    if (materialShort()) {
        notice::red(kSetup.textTable, kSetup.noSource);
    } else if (info->sourceGem->templateId != 0 && choice != nullptr && choice->templateId != 0) {
        notice::startWaiting();
        SendHandler::sendCompose5F20(info->sourceGem->templateId, choice->templateId, uint32_t(quantity));
    }
}

// "baoshi1" needs a selection because clearChosen empties the slot but leaves its tag, which would
// still name the previous product. "baoshi3" is absent since it opens the picker.
bool ItemChange::opensPopup(const std::string& name) const {
    return name == "baoshi2" || name == "baoshi4" || (name == "baoshi1" && selected >= 0);
}

}  // namespace quorvel
