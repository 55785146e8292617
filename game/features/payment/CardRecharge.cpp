/*
 * Chooses the top-up window for the running edition and supplies what the default window adds to
 * RechargeWindow: its setup and the order message behind its amount tabs. The choice is a chain of
 * SdkChannel tests that ends in this file's own window. Once that window is open, the current tab
 * decides which SendHandler call carries an amount to the server.
 */
#include "game/features/payment/CardRecharge.h"
#include "game/ui/SetUpMaker.h"

#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/RechargeBDDK.h"
#include "game/features/payment/RechargeCustom.h"
#include "game/features/payment/RechargeTaiWan.h"
#include "game/features/payment/SdkRecharge.h"
#include "game/net/SendHandler.h"
#include "game/net/VipMessages.h"

namespace quorvel {

namespace {

using namespace msg::recharge;

// Handed to the base together with a length taken by sizeof, so an id added here is counted
// without touching the constructor.
constexpr uint16_t kListened[] = {kInfo, kOrderAReply, kOrderBReply, kWebOrderReply, msg::vip::kStatus};
constexpr int kOrderBTab = 3, kOrderATab = 4, kWebTab = 5;

}  // namespace

CardRecharge::CardRecharge()
    : RechargeWindow(Setup{kLayout, "CardRecharge", {"b1", "b2", "b3", "b4", "b5", "b0"}, true, true, true,
                           kListened, sizeof kListened / sizeof kListened[0]}) {}

CardRecharge* CardRecharge::create() {
    return ui::SetUpMaker::setUpOrDrop(new CardRecharge(), &CardRecharge::init);
}

MenuController* CardRecharge::createForChannel(MenuManage*) {
    // The first edition that holds decides; the regional one comes before
    // its platform payment, the App Store before every later test.
    if (SdkChannel::isTw()) return RechargeTaiWan::create();
    if (SdkChannel::usesSdkRecharge()) return SdkRecharge::create();
    if (SdkChannel::isAppStore()) return APPRecharge::create();
    if (SdkChannel::isChannel1614()) return APPRecharge::create();
    if (SdkChannel::isBaidu()) return RechargeBDDK::create(nullptr);
    if (SdkChannel::isAmazonStore()) return RechargeCustom::create();
    if (SdkChannel::isAmazonStoreAlt()) return RechargeCustom::create();
    return create();
}

// The tab picks the message and the amount passes through unchanged: 50 on tab 4 becomes
// sendRecharge4C12(50, channel). The channel id is narrowed to 16 bits first. A tab without an
// amount order sends nothing and returns false.
bool CardRecharge::sendAmountOrder(uint32_t amount) {
    const uint16_t channel = uint16_t(PublicConst::getInstance()->getChannelId());
    switch (getCurrentTab()) {
        case kOrderBTab: return SendHandler::sendRecharge4C14(amount, channel);
        case kOrderATab: return SendHandler::sendRecharge4C12(amount, channel);
        case kWebTab: return SendHandler::sendRecharge4C19(amount, channel, kCountry, kCurrency);
        default: return false;
    }
}

}  // namespace quorvel
