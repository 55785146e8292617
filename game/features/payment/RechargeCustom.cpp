/*
 * Runs the product list of two store channels, told apart by platform flags that pick both the
 * layout and the way to pay. On the first a tap starts the store purchase at once; on the second
 * it asks the server for an order, and the item waits in itemId until the reply brings the order
 * to pay with. A finished purchase comes back through onStorePurchase, which ends the waiting
 * notice and reports the token to the server.
 */
#include "game/features/payment/RechargeCustom.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

// The order messages take the channel in 16 bits; a larger id would lose its upper bits here.
uint16_t channelCode() { return uint16_t(PublicConst::getInstance()->getChannelId()); }

}  // namespace

RechargeCustom* RechargeCustom::create() {
    return ui::SetUpMaker::setUpOrDrop(new RechargeCustom(), &RechargeCustom::init);
}

const char* RechargeCustom::layoutForChannel() {
    if (SdkChannel::isAmazonStore()) return kLayout;
    if (SdkChannel::isAmazonStoreAlt()) return kAltLayout;
    return nullptr;
}

// A name shorter than the prefix compares unequal rather than throwing, since position 0 is valid
// even in an empty string.
bool RechargeCustom::isProduct(const std::string& name) {
    const std::string prefix = kProductPrefix;
    return name.compare(0, prefix.size(), prefix) == 0;
}

// The recharge bridge's base takes the slot and gives it back.
RechargeCustom::RechargeCustom() { SendHandler::addListener(msg::topup::kStoreOrderReply, this); }

// Pairs with the constructor's addListener. It runs after a failed init too, so the registration
// never outlives the window.
RechargeCustom::~RechargeCustom() {
    SendHandler::removeListener(msg::topup::kStoreOrderReply, this);
    surface = nullptr;
}

bool RechargeCustom::init() {
    if (!MenuController::init()) return false;
    const char* layout = layoutForChannel();
    if (layout == nullptr) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, "RechargeCustom");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    return true;
}

void RechargeCustom::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (!isProduct(name)) return;
    const std::string item = component != nullptr ? component->getUserDataText() : std::string();
    if (SdkChannel::isAmazonStore()) {
        sg2d::SGLog("RechargeCustom: ---Amazon SDK--- Recharge ItemId is %s", item.c_str());
        SdkChannel::amazonStoreBuy(item);
    } else {
        SendHandler::sendRecharge4C44(0, channelCode());
        // The reply handler takes just the order from the reply, so the item to pay for has to be
        // remembered here.
        itemId = item;
    }
    notice::startWaiting();
}

void RechargeCustom::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::topup::kStoreOrderReply) return;
    ReplyHolder<StoreOrderReply> reply = ui::waitedAnswer<StoreOrderReply>(
        packet, StoreOrderReply::kTypeField, "RechargeCustom", "a damaged order, nothing paid");
    if (!reply) return;
    SdkChannel::amazonStorePayOrder(itemId, reply->order);
}

void RechargeCustom::onStorePurchase(const std::string& purchaseToken, const std::string& userId) {
    notice::stopWaiting();
    // The token is the purchase's proof: told by its length only.
    sg2d::SGLog("RechargeCustom: ---Amazon SDK--- Purchase Token of %zu characters, userId is %s",
                purchaseToken.size(), userId.c_str());
    // The waiting notice is already down at this point, so an empty token ends the wait but
    // reports nothing to the server.
    if (purchaseToken.empty()) return;
    SendHandler::sendRecharge4C46(channelCode(), userId, purchaseToken);
}

}  // namespace quorvel
