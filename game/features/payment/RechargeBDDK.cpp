/*
 * Sets up the shared recharge window with this channel's layout, tab names and three listened
 * message types, and supplies the sending step for its single amount order.
 */
#include "game/features/payment/RechargeBDDK.h"
#include "game/ui/SetUpMaker.h"

#include "game/core/PublicConst.h"
#include "game/net/SendHandler.h"
#include "game/net/VipMessages.h"

namespace quorvel {

namespace {

using namespace msg::recharge;

constexpr uint16_t kListened[] = {kInfo, kOrderAReply, msg::vip::kStatus};
constexpr int kOrderATab = 4;

}  // namespace

RechargeBDDK::RechargeBDDK()
    : RechargeWindow(Setup{kLayout, "RechargeBDDK", {"b1", "b2", "b3", nullptr, "b5", nullptr}, false, false, false,
                           kListened, sizeof kListened / sizeof kListened[0]}) {}

RechargeBDDK* RechargeBDDK::create(MenuManage*) {
    return ui::SetUpMaker::setUpOrDrop(new RechargeBDDK(), &RechargeBDDK::init);
}

bool RechargeBDDK::sendAmountOrder(uint32_t amount) {
    // Other tabs send nothing and give false. 4 is the place of "b5" in the constructor's tab
    // names counted from 0, so the null entries must keep their places.
    if (getCurrentTab() != kOrderATab) return false;
    return SendHandler::sendRecharge4C12(amount, uint16_t(PublicConst::getInstance()->getChannelId()));
}

}  // namespace quorvel
