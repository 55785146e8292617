/*
 * Collects three amounts through a shared keypad and sends them in one request. A click on one of
 * the three amount buttons opens the keypad and notes in selection which amount it is for;
 * onNumInput then stores the value there and clears the selection. The send button goes straight
 * to the server unless gold is included, in which case the pop-up's answer in actionPerformed
 * triggers the send. The limits come from a reply requested in init, so they are 0 until it
 * arrives.
 */
#include "game/features/legion/LegionAddContribute.h"
#include "game/ui/SetUpMaker.h"
#include "game/features/legion/LegionAnswer.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr int kTextNoFirst = 244, kTextNoSecond = 245, kTextNoGold = 246, kTextNothingChosen = 965;
constexpr int kTextAskGold = 208, kTextContributed = 209;
constexpr uint8_t kKeypadInStack = 1;
// In the order of the amounts: selection 1, 2 and 3 write to index 0, 1 and 2.
constexpr const char* kLabels[] = {"sr", "sr1", "sr2"};

}  // namespace

LegionAddContribute* LegionAddContribute::create(LegionGetInfo* owner) {
    auto* d = new LegionAddContribute();
    // A plain pointer that is not owned: the window must outlive the dialog. Null is allowed and
    // only skips the refresh after a contribution.
    d->owner = owner;
    return ui::SetUpMaker::setUpOrDrop(d, &LegionAddContribute::init);
}

LegionAddContribute::LegionAddContribute() {
    // Both listeners are in place before init sends the limits request, so its reply finds the
    // dialog registered.
    SendHandler::addListener(kPreContributeReply, this);
    SendHandler::addListener(kContributed, this);
}

LegionAddContribute::~LegionAddContribute() {
    // An open gold question holds this dialog as its listener and must close with it. Without a
    // pop-up node there is nothing to close.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    SendHandler::removeListener(kPreContributeReply, this);
    SendHandler::removeListener(kContributed, this);
}

bool LegionAddContribute::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionAddContribute");
    if (surface == nullptr) return false;
    selection = 0;
    requestLimits();
    // The amounts are -1 until here. They must be 0 before any send, because sendContribution
    // casts them to uint32_t and -1 would go out as 4294967295.
    amount1 = amount2 = goldAmount = 0;
    for (const char* name : kLabels) surface->setLabelText(name, "0");
    return true;
}

void LegionAddContribute::requestLimits() {
    Request request(kPreContribute);
    SendHandler::sendRequest(&request);
}

void LegionAddContribute::sendContribution() {
    LAddContributeRequest request{uint32_t(amount1), uint32_t(amount2), uint32_t(goldAmount)};
    SendHandler::sendRequest(&request);
}

void LegionAddContribute::openKeypad(int most, int preset, int which) {
    NumInput* pad = NumInput::create(this, 0, most, kKeypadInStack);
    // Without a keypad the selection stays as it was, so no amount is marked as waiting for input.
    if (pad == nullptr) return;
    pad->setValue(preset);
    if (MenuManage* stack = GameScene::currentWindows()) stack->addMenu(pad, 0);
    selection = which;
}

void LegionAddContribute::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        CloseChild::closeLater(this, 0, nullptr, true);
    } else if (name == "gx") {
        // Also true before the limits have arrived, so an early click shows the notice instead of
        // a keypad with nothing to type.
        if (limit1 < 1) {
            notice::red(UITextLookup::kWarning, kTextNoFirst);
        } else {
            // The keypad starts at the maximum: with limit1 at 30 it shows 30 and allows up to 30.
            // Gold instead starts at 1, so giving everything takes a deliberate entry.
            openKeypad(limit1, limit1, 1);
        }
    } else if (name == "gx1") {
        if (limit2 < 1) {
            notice::red(UITextLookup::kWarning, kTextNoSecond);
        } else {
            openKeypad(limit2, limit2, 2);
        }
    } else if (name == "gx2") {
        // Missing user data counts as no gold.
        const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
        if (gold < 1) {
            notice::red(UITextLookup::kWarning, kTextNoGold);
        } else {
            openKeypad(gold, 1, 3);
        }
    } else if (name == "qd") {
        // Nothing to give is no contribution: said here, nothing sent.
        if (amount1 < 1 && amount2 < 1 && goldAmount < 1) {
            notice::red(UITextLookup::kWarning, kTextNothingChosen);
            return;
        }
        // Amounts of 5, 0 and 0 go out at once; 5, 0 and 100 ask first, and the confirmation sends
        // all three together.
        if (goldAmount < 1) {
            sendContribution();
            return;
        }
        const std::string ask =
            qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kTextAskGold), goldAmount);
        PopUpNode::addPopUp(GameScene::currentPopUps(), kConfirm, kCancel, ask, this, 0, kPopUpId, 0, 0, false,
                            ui::kWhite);
    }
}

void LegionAddContribute::onNumInput(int value, int) {
    // With selection 0, after a cancel or a finished entry, a value changes nothing.
    if (selection == 1) {
        amount1 = std::min(value, limit1);
        surface->setLabelText(kLabels[0], qv::intToString(amount1));
    } else if (selection == 2) {
        amount2 = std::min(value, limit2);
        surface->setLabelText(kLabels[1], qv::intToString(amount2));
    } else if (selection == 3) {
        // The keypad was bounded only by the player's gold, so the server's limit is applied here:
        // with 500 gold and a goldLimit of 200, typing 300 stores and shows 200.
        goldAmount = std::min(value, goldLimit);
        surface->setLabelText(kLabels[2], qv::intToString(goldAmount));
    }
    selection = 0;
}

void LegionAddContribute::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Any command but the confirmation leaves the dialog and its amounts untouched and sends
    // nothing.
    if (action == nullptr || action->getCommand() != kConfirm) return;
    setVisible(false);
    sendContribution();
}

void LegionAddContribute::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kPreContributeReply) {
        onLimits(packet);
    } else if (packet->getType() == kContributed) {
        onContributed(packet);
    }
}

void LegionAddContribute::onLimits(NetPackage* packet) {
    ReplyHolder<LPreAddContributeResponse> r(new LPreAddContributeResponse());
    // An answer that is not taken leaves the earlier limits in force.
    if (!legion::answerTaken(*r, packet)) return;
    limit1 = int(r->limit1);
    limit2 = int(r->limit2);
    goldLimit = int(r->goldLimit);
}

void LegionAddContribute::onContributed(NetPackage* packet) {
    sg2d::SGLog("LegionAddContribute: %d", int(packet->getFlag()));
    ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kContributed));
    if (!r->decode(packet)) {
        notice::unreadable();
        return;
    }
    if (!r->success) {
        notice::redServer(r->message);
        // Hidden by the gold pop-up: shown again, the amounts kept.
        setVisible(true);
        return;
    }
    for (const char* name : kLabels) surface->setLabelText(name, "");
    const std::string done = getLegionText(kTextContributed);
    if (!done.empty()) notice::own(done, ui::kGreen);
    // The refresh is requested from the window before this dialog asks to be closed.
    if (owner != nullptr) owner->requestInfo();
    CloseChild::closeLater(this, 0, nullptr, true);
}

}  // namespace quorvel
