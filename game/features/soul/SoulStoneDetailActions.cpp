// The soul stone detail window's operations: what a press sends and what
// each reply changes (the drawing is SoulStoneDetailMenu.cpp's).
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulStoneDetailMenu.h"
#include "game/features/soul/SoulStoneDraw.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/SoulStoneSaveMenu.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// Indexed by slot - 1. It must keep an entry for each of the soulstone::kSlots slots, because
// onComponentClicked() loops up to that count.
constexpr const char* kLockBoxes[] = {"checkbox0", "checkbox1", "checkbox2"};

// Read again at each use, so a request goes to the stone selected at that moment, not to one
// remembered when the window opened.
uint16_t selected() { return SoulStoneMenu::s_selectedStone; }

}  // namespace

// With listened false the box gets no listener, so its answer does not reach actionPerformed(). A
// listened box refers to this window, so the destructor has to close it.
void SoulStoneDetailMenu::popUp(const std::string& ok, const std::string& cancel, const std::string& markup,
                                bool listened) {
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, markup, listened ? this : nullptr, 0, 0, 0, 0, false,
                        ui::kWhite);
}

void SoulStoneDetailMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::soulstone::kDetailReply: onDetail(packet); break;
        case msg::soulstone::kAttrReply: onUnsealed(packet); break;
        case msg::soulstone::kRefreshReply: onRefreshed(packet); break;
        case msg::soulstone::kSaveReply: onSaved(packet); break;
        case msg::soulstone::kLockReply: onLocked(packet); break;
        case msg::soulstone::kCloseReply: onClosed(packet); break;
        default: break;
    }
}

void SoulStoneDetailMenu::onDetail(NetPackage* packet) {
    notice::stopWaiting();
    // readDetail() decodes into a new object while the old one still lives, so a changed address
    // means a new detail was taken. The same address means the reply was refused or damaged, and
    // the drawing stays.
    const SoulStoneDetailResponse* before = detail.get();
    readDetail(packet);
    if (detail.get() == before) return;
    showMaterials();
    showCurrentAttributes();
    showRefreshedAttributes();
    updateLockBoxes();
}

// A refusal with that flag offers the step for diamonds; any other shows its
// text in red.
bool SoulStoneDetailMenu::refusedOrOffered(NetPackage* packet, uint8_t diamondsFlag, int kind) {
    // False leaves the packet for the caller to treat as a success; true means it has been dealt
    // with and the caller must return.
    if (!Response::isErrorReply(packet)) return false;
    const std::string text = Response::readServerMessage(packet);
    if (packet->getFlag() == diamondsFlag) {
        offerDiamonds(text, kind);
    } else {
        notice::redServer(text);
    }
    return true;
}

void SoulStoneDetailMenu::onUnsealed(NetPackage* packet) {
    notice::stopWaiting();
    if (refusedOrOffered(packet, msg::soulstone::kUnsealForDiamondsFlag, kUnsealKind)) return;
    ReplyHolder<SoulStoneAttrUpdate> reply = ui::loggedReply<SoulStoneAttrUpdate>(
        packet, msg::soulstone::kAttrReply, "SoulStoneDetailMenu", "a damaged unseal reply");
    if (!reply) return;
    // Another stone's answer (a window closed meanwhile) changes nothing here.
    if (reply->operation != selected()) return;
    // Shows or hides the slot's frame by its new state, so it has to run before updateLockBoxes()
    // counts the open frames.
    showAttribute(reply->attr, kCurrent, true);
    showMaterials();
    updateLockBoxes();
}

void SoulStoneDetailMenu::reload() {
    notice::startWaiting();
    // The number kept in the loaded detail wins; the menu's selection serves only while no detail
    // is held.
    SendHandler::sendSoulStone6702(detail && detail->detail ? detail->detail->value1 : selected());
}

// No attributes are read from this reply: reload() asks for the detail, and onDetail() draws them.
// Until a save, refreshPending makes "close" ask first. The refresh button stays off until
// update() has run the cooldown down.
void SoulStoneDetailMenu::onRefreshed(NetPackage* packet) {
    notice::stopWaiting();
    if (refusedOrOffered(packet, msg::soulstone::kRefreshForDiamondsFlag, kRefreshKind)) return;
    reload();
    refreshPending = true;
    setButtonState(kSaveButton, true);
    refreshCooldown = kRefreshCooldown;
    setButtonState(kRefreshButton, false);
}

void SoulStoneDetailMenu::onSaved(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    reload();
    refreshPending = false;
    setButtonState(kSaveButton, false);
    // Empties the labels at once; the refreshed frames are hidden when the reloaded detail reaches
    // showRefreshedAttributes().
    clearRefreshedAttributes();
}

void SoulStoneDetailMenu::onLocked(NetPackage* packet) {
    ReplyHolder<SoulStoneLockReply> reply = ui::waitedAnswer<SoulStoneLockReply>(
        packet, SoulStoneLockReply::kTypeField, "SoulStoneDetailMenu", "a damaged lock reply, the box goes back");
    if (!reply) {
        // The box already shows the press, so a failed request has to put back the state saved by
        // requestLock(). Pending slot 2 is box index 1.
        if (ui::UEPToggleButton* box = getLockBox(int(lockPendingSlot) - 1)) box->setChecked(lockRevertState);
        updateLockBoxes();
        return;
    }
    // Stored first, as materialNeed() in the notice below and updateMaterialCount() both add this
    // value.
    if (detail && detail->detail) detail->detail->value2 = reply->lockCost;
    const bool locked = reply->lockState == SoulStoneLockReply::kLocked;
    if (soulstone::isSlot(reply->slot)) {
        if (ui::UEPToggleButton* box = getLockBox(reply->slot - 1)) box->setChecked(locked);
    }
    if (locked) {
        const std::string text =
            qv::formatPlaceholders(soul::text(UITextLookup::kWarning, kTextLockCost), materialNeed());
        popUp(kOk, "", text, false);
    }
    updateLockBoxes();
    updateMaterialCount();
}

void SoulStoneDetailMenu::onClosed(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    close();
}

void SoulStoneDetailMenu::offerDiamonds(const std::string& serverText, int kind) {
    // The accept text doubles as the command: actionPerformed() compares against the same
    // constants to tell which step was accepted. The server's text is escaped so that it shows as
    // plain text and is not read as markup.
    popUp(kind == kRefreshKind ? kRefreshForDiamonds : kUnsealForDiamonds, kCancel, qv::escapeMarkup(serverText), true);
}

// Also raises the waiting notice, so call it only right before a send whose reply stops the wait.
bool SoulStoneDetailMenu::isOptionSelected() {
    notice::startWaiting();
    ui::UEPToggleButton* option = optionToggle();
    return option != nullptr && option->isChecked();
}

void SoulStoneDetailMenu::requestUnseal(uint16_t slot) {
    // Kept for the diamonds offer, whose answer carries no slot: pressing "jf" stores 2, and
    // accepting after the refusal sends 6712 for slot 2.
    unsealPendingSlot = slot;
    notice::startWaiting();
    SendHandler::sendSoulStone6704(selected(), slot);
}

void SoulStoneDetailMenu::requestLock(uint16_t slot) {
    ui::UEPToggleButton* box = getLockBox(int(slot) - 1);
    if (box == nullptr) return;
    // The box has taken the press already: its state is the one asked for.
    const bool now = box->isChecked();
    lockRevertState = !now;
    lockPendingSlot = slot;
    notice::startWaiting();
    SendHandler::sendSoulStone670A(selected(), slot, now ? kLock : kUnlock);
}

void SoulStoneDetailMenu::requestWithDiamonds(int kind) {
    // This branch has no startWaiting() of its own because isOptionSelected() calls it.
    if (kind == kRefreshKind) {
        // The option as it stands when the player accepts.
        const bool option = isOptionSelected();
        SendHandler::sendSoulStone6711(selected(), option ? 1 : 0);
        return;
    }
    notice::startWaiting();
    SendHandler::sendSoulStone6712(selected(), uint16_t(unsealPendingSlot));
}

void SoulStoneDetailMenu::askClose() {
    popUp(kCloseConfirm, kCancel, soul::text(UITextLookup::kMenu, kTextCloseAsk), true);
}

void SoulStoneDetailMenu::openSaveConfirmation() {
    if (!detail) return;
    MenuManage* stack = items::hudStack();
    if (stack == nullptr) return;
    if (SoulStoneSaveMenu* confirm = SoulStoneSaveMenu::create(detail.get())) stack->addMenu(confirm, 0);
}

void SoulStoneDetailMenu::onOption(qv_uiedit::UEComponent* component) {
    auto* option = dynamic_cast<ui::UEPToggleButton*>(component);
    if (option != nullptr && option->isChecked() && detail && detail->detail) {
        popUp(kOk, "", qv::escapeMarkup(detail->detail->name), true);
    }
    // Runs for both on and off, since the option's value4 enters or leaves the need.
    updateMaterialCount();
}

void SoulStoneDetailMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        // With an unsaved refresh the player is asked, and the window then closes on the server's
        // reply in onClosed(). Without one it closes at once and sends no request.
        if (refreshPending) {
            askClose();
        } else {
            close();
        }
    } else if (name == "jf") {
        requestUnseal(2);
    } else if (name == "jf1") {
        requestUnseal(3);
    } else if (name == "sx") {
        const bool option = isOptionSelected();
        SendHandler::sendSoulStone6706(selected(), option ? 1 : 0);
    } else if (name == "hc") {
        openSaveConfirmation();
    } else if (name == "button1") {
        onOption(component);
    } else {
        for (uint16_t i = 0; i < soulstone::kSlots; ++i) {
            // Box names count from 0, slots from 1: "checkbox1" asks for slot 2.
            if (name == kLockBoxes[i]) requestLock(i + 1);
        }
    }
}

void SoulStoneDetailMenu::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kCloseConfirm) {
        // No wait: the window stays usable until the server agrees.
        SendHandler::sendSoulStone670E(selected());
    } else if (command == kRefreshForDiamonds) {
        requestWithDiamonds(kRefreshKind);
    } else if (command == kUnsealForDiamonds) {
        requestWithDiamonds(kUnsealKind);
    } else if (command == kMaterialShow) {
        MenuManage* stack = SoulStoneMenu::windowStack();
        // The value is the template id that showMaterial() put into the icon's action. An item is
        // made only when there is a stack, so the test on item below covers both.
        ItemDetail* item = stack != nullptr ? ItemDetail::createForSoulStone(uint32_t(action->getValue())) : nullptr;
        if (item != nullptr) stack->addMenu(item, 0);
    }
}

}  // namespace quorvel
