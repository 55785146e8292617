/*
 * Takes a card number and password, asks for confirmation and sends the card order. The "b1"
 * button leads to askToPay, whose pop-up answers through actionPerformed, and only the pay_ok
 * command goes on to sendOrder. The two fields, "sr1" for the number and "sr2" for the password,
 * are looked up by name on the surface at each use and not kept. Every sent order raises the
 * waiting notice, and either order reply takes it down again.
 */
#include "game/features/payment/RechargeInput.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/payment/RechargeSupport.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/RechargeMessages.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

using namespace msg::recharge;

constexpr uint16_t kListened[] = {kCardOrderReply, kAccountCardOrderReply};
constexpr const char* kInputs[] = {"sr1", "sr2"};
constexpr int kTextNoNumber = 183, kTextNoPassword = 184, kTextConfirm = 186, kTextPaid = 187;
constexpr int kTextNotSent = 188;

void popUp(const std::string& ok, const std::string& cancel, const std::string& text, ui::ActionListener* listener) {
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, text, listener, 0, 0, 0, 0, false, ui::kWhite);
}

std::string menuText(int id) { return UITextLookup::get(UITextLookup::kMenu, id); }

}  // namespace

// A failed init gives up the only reference at once, which runs the destructor. A ready window
// belongs to the autorelease pool, so the caller must have it retained, as by pushing it on a menu
// stack, before the pool drains.
RechargeInput* RechargeInput::create(int8_t kind, uint32_t amount, const std::string& title,
                                     const std::string& payKey) {
    auto* w = new RechargeInput();
    if (!w->init(kind, amount, title, payKey)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

RechargeInput::RechargeInput() : listening(this, kListened) {}

RechargeInput::~RechargeInput() {
    // After a failed init the surface may be null; input() then gives null and both the clearing
    // and the listener removal are skipped.
    clearPassword();
    for (const char* name : kInputs) {
        if (ui::UEPTextInput* in = input(name); in != nullptr && in->getTextInput() != nullptr) {
            in->getTextInput()->removeIMEListener(this);
        }
    }
    // The confirmation pop-up holds this window as its listener. Left open, it would call a
    // destroyed object on the next tap.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

bool RechargeInput::init(int8_t k, uint32_t a, const std::string& t, const std::string& key) {
    kind = k;
    amount = a;
    title = t;
    payKey = key;
    if (!MenuController::init()) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RechargeInput");
    if (surface == nullptr) return false;
    surface->setLabelText("ts1", title);
    // Both fields get the same length limit and report focus changes here; the destructor takes
    // the listener off again over the same name list.
    for (const char* name : kInputs) {
        if (ui::UEPTextInput* in = input(name); in != nullptr && in->getTextInput() != nullptr) {
            in->getTextInput()->setMaxLength(kInputLimit);
            in->getTextInput()->addIMEListener(this);
        }
    }
    return true;
}

ui::UEPTextInput* RechargeInput::input(const char* name) const {
    return surface != nullptr ? surface->findTextInput(name) : nullptr;
}

std::string RechargeInput::textOf(const char* name) const {
    ui::UEPTextInput* in = input(name);
    return in != nullptr ? in->getText() : std::string();
}

// Each level is checked because this also runs from the destructor, where the layout or the inner
// field may not exist.
void RechargeInput::clearPassword() {
    ui::UEPTextInput* in = input("sr2");
    if (in != nullptr && in->getTextInput() != nullptr && in->getTextInput()->getTextField() != nullptr) {
        in->getTextInput()->getTextField()->setString("");
    }
}

void RechargeInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "b1") {
        askToPay();
    }
}

// The number is tested first, so with both fields empty just the missing number is told. The two
// complaints carry no listener, so their button starts nothing here; the confirmation passes this
// window.
void RechargeInput::askToPay() {
    if (textOf("sr1").empty()) {
        popUp(kOk, "", menuText(kTextNoNumber), nullptr);
    } else if (textOf("sr2").empty()) {
        popUp(kOk, "", menuText(kTextNoPassword), nullptr);
    } else {
        popUp(kPayOk, kPayNo, qv::formatPlaceholders(menuText(kTextConfirm), title), this);
    }
}

void RechargeInput::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // A pay_no answer falls through without effect, and what was typed stays in the fields.
    if (action != nullptr && action->getCommand() == kPayOk) sendOrder();
}

void RechargeInput::sendOrder() {
    int addend = 0, modulus = 0;
    PublicConst* pc = PublicConst::getInstance();
    if (!pc->getCardScramble(&addend, &modulus)) {
        // Without the server's scramble the password cannot be sent as it expects.
        sg2d::SGLogWarning("RechargeInput: no card scramble in the channel configuration, the order is not sent");
        notice::red(UITextLookup::kMenu, kTextNotSent);
        return;
    }
    const std::string number = textOf("sr1");
    const std::string password = payment::scramblePassword(textOf("sr2"), payKey, addend, modulus);
    const uint16_t channel = uint16_t(pc->getChannelId());
    if (SdkChannel::isBaidu()) {
        // Without login data the account goes out empty; the order is still sent.
        const std::string account = g_loginInfo != nullptr ? g_loginInfo->platformToken : std::string();
        // This message counts card kinds from 1 and the other one from 0: kind 0 is sent as 1 here
        // and as 0 below.
        SendHandler::sendRecharge4C24(account, uint8_t(kind + 1), amount, number, password, channel);
    } else {
        SendHandler::sendRecharge4C02(uint8_t(kind), amount, number, password, channel);
    }
    // The number stays typed. Another tap on "b1" then stops at the missing password, so the same
    // order is not repeated without typing it again.
    clearPassword();
    notice::startWaiting();
}

void RechargeInput::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Comes before the success test, so accepted and refused orders both end the wait.
    notice::stopWaiting();
    if (!Response::isErrorReply(packet)) {
        popUp(kOk, "", menuText(kTextPaid), nullptr);
        return;
    }
    // The server's own text explains the refusal. The window closes only on this path; after a
    // success it stays open.
    notice::redServer(Response::readServerMessage(packet));
    close();
}

void RechargeInput::onIMEAttached(qv::UICompoment* in) { showHint(in, false); }

// The hint returns only over an empty field: with "123" typed it stays hidden. An input that is
// not a SimpleTextInput counts as empty.
void RechargeInput::onIMEDetached(qv::UICompoment* in) {
    auto* field = dynamic_cast<qv::SimpleTextInput*>(in);
    if (field == nullptr || field->getText().empty()) showHint(in, true);
}

void RechargeInput::showHint(qv::UICompoment* in, bool shown) {
    // The hint is named after the user tag of the layout input that holds the field.
    for (const char* name : kInputs) {
        ui::UEPTextInput* holder = input(name);
        // The listener is handed the inner text input, not the layout's holder, so the holder is
        // found by comparing pointers. A holder found here also proves that surface is set, as
        // input() gives null without one.
        if (holder == nullptr || static_cast<qv::UICompoment*>(holder->getTextInput()) != in) continue;
        const std::string hint = qv::formatPlaceholders("gb{0%d}", holder->getUserTag());
        if (qv_uiedit::UEComponent* box = surface->findComponent(hint)) box->setVisible(shown);
    }
}

}  // namespace quorvel
