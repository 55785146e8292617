/*
 * Shows the server's reward list for downloading the remaining parts and handles its two buttons.
 * init collects the layout's slots and asks for the list; onList keeps the reply in info, and
 * showRewardList draws from it. Item taps and the download confirmation both come back through
 * actionPerformed, told apart by their command. An accepted claim closes the page and turns off
 * the strip's icon.
 */
#include "game/features/activities/SlicedDownReward.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MainController.h"
#include "game/core/UserData.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

namespace mr = msg::rewards;

constexpr uint16_t kListened[] = {mr::kUpdateList, mr::kUpdateClaimed};
// A shift by 20 bits divides by 1,048,576, the bytes in one MiB.
constexpr int kMiBShift = 20;

using ui::show;

}  // namespace

// Lets the unique_ptr give the reply back through its own release() instead of delete.
void SlicedDownReward::Release::operator()(SlicedRewardInfo* r) const {
    if (r != nullptr) r->release();
}

SlicedDownReward::SlicedDownReward() : listening(this, kListened) {}

SlicedDownReward::~SlicedDownReward() {
    // askToDownload hands this page to a pop-up as its listener, so the pop-up must not outlive
    // the page. The cast selects the ActionListener base, the same one the pop-up was given.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

SlicedDownReward* SlicedDownReward::create() {
    return ui::SetUpMaker::setUpOrDrop(new SlicedDownReward(), &SlicedDownReward::init);
}

bool SlicedDownReward::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SlicedDownReward");
    if (surface == nullptr) return false;
    collectSlots(surface, slots, names);
    downloadButton = surface->findButton("b2");
    claimButton = surface->findButton("b1");
    // Both buttons are required, since showRewardList switches between them; missing slots or
    // names only shorten the lists.
    if (downloadButton == nullptr || claimButton == nullptr) {
        sg2d::SGLogWarning("SlicedDownReward: the layout has no download or claim button");
        return false;
    }
    notice::startWaiting();
    SendHandler::sendReward5318();
    return true;
}

void SlicedDownReward::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mr::kUpdateList: onList(packet); return;
        case mr::kUpdateClaimed: onClaimed(packet); return;
        default: return;
    }
}

void SlicedDownReward::onList(NetPackage* packet) {
    ReplyHolder<SlicedRewardInfo> next = ui::waitedAnswer<SlicedRewardInfo>(
        packet, SlicedRewardInfo::kTypeField, "SlicedDownReward", "a damaged reward list is not shown");
    if (!next) return;
    // Ownership moves from the reply holder to info, which releases the list held before. A
    // damaged reply returns above and leaves the old list on show.
    info.reset(next.release());
    showRewardList();
}

void SlicedDownReward::onClaimed(NetPackage* packet) {
    notice::stopWaiting();
    // A refused claim leaves the page open with its buttons unchanged.
    if (notice::refused(packet)) return;
    // The steps after this use only the strip and no member of the page.
    close();
    if (MailRepair* strip = MailRepair::getInstance()) {
        strip->setGxylEnabled(false);
        strip->setGxylVisible(false);
    }
}

void SlicedDownReward::showRewardList() {
    if (info == nullptr) return;
    // The two states exclude each other, and any other state shows neither button.
    show(claimButton, info->state == SlicedRewardInfo::kClaimable);
    show(downloadButton, info->state == SlicedRewardInfo::kToDownload);
    // Every slot and name of the last list goes, also those this one leaves empty.
    for (ui::UEPCanvas* slot : slots) rewards::emptySlot(slot);
    for (ui::UEPLabel* name : names) name->setText("");
    // Items beyond the slots found in the layout are not drawn.
    for (size_t k = 0; k < info->items.size() && k < slots.size(); ++k) {
        const SlicedRewardItem& item = info->items[k];
        ItemShow* icon = rewards::placeIcon(slots[k], item.iconId, item.count, item.quality);
        rewards::askDetailOnTap(icon, int(k), this, kDetailCommand, item.itemId, item.detailKind);
        // There can be fewer names than slots, so the index is checked again here.
        if (k < names.size()) names[k]->setText(item.name);
    }
}

// Clears both lists first, so a repeated call does not double them; a null surface leaves them
// empty.
void SlicedDownReward::collectSlots(ui::UESurfaceNode* surface, std::vector<ui::UEPCanvas*>& slots,
                                    std::vector<ui::UEPLabel*>& names) {
    slots.clear();
    names.clear();
    for (int d = 1; surface != nullptr && d <= kSlots; ++d) {
        if (ui::UEPCanvas* slot = surface->findCanvas(std::to_string(10 * d + 2))) slots.push_back(slot);
        if (ui::UEPLabel* name = surface->findLabel(std::to_string(10 * d + 3))) names.push_back(name);
    }
}

// 1,572,864 bytes give 1, and anything below one MiB gives 0.
std::string SlicedDownReward::sizeText(uint64_t bytesLeft) {
    const uint64_t mebibytes = bytesLeft >> kMiBShift;
    return qv::formatPlaceholders(items::text(UITextLookup::kMenu, kSizeText), mebibytes);
}

void SlicedDownReward::askToDownload() {
    // Missing user data counts as nothing left. The test is on bytes, so a remainder under one MiB
    // still asks, with 0 as its size.
    const uint64_t left = g_userData != nullptr ? g_userData->missingOptionalPartsSize() : 0;
    if (left == 0) {
        // Said, so that the button is not taken for a dead one.
        notice::green(UITextLookup::kMenu, kNothingLeftText);
        return;
    }
    // Confirming returns kDownloadCommand to actionPerformed; "cancel" matches no branch there and
    // does nothing.
    PopUpNode::addPopUp(items::popUpNode(), kDownloadCommand, "cancel", sizeText(left), this, 0, 0, 0, 0, false,
                        ui::kWhite);
}

void SlicedDownReward::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "b1") {
        notice::startWaiting();
        SendHandler::sendReward531A();
    } else if (name == "b2") {
        askToDownload();
    }
}

void SlicedDownReward::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kDownloadCommand) {
        MainController* main = MainController::getInstance();
        // The list of parts is read now, not when the question was asked, so it reflects the state
        // at the moment of confirming.
        if (main != nullptr && g_userData != nullptr) main->goSlicedDownload(g_userData->missingOptionalParts());
    } else if (command == kDetailCommand) {
        rewards::openDetailOf(event);
    }
}

}  // namespace quorvel
