// The first recharge's offer: its seconds are stored first, then the strip
// shows its icon (highlighted while the store says so). Its end clears the
// strip's icon, which clears the store's seconds with it; without a strip
// the store's are cleared here. A short body applies nothing.
#include "game/features/payment/FirstRechargeMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onOffer(NetPackage* packet) {
    const UserData* store = g_userData;
    if (store == nullptr) return;
    (void)packet->readLong();
    if (worldmessages::isShort(packet)) return;
    if (MailRepair* s = MailRepair::getInstance()) {
        s->setFirstRechargeVisible(true, store->notices().stripHintVisible != 0);
    }
}

void onOfferOver(NetPackage*) {
    if (g_userData == nullptr) return;
    if (MailRepair* s = MailRepair::getInstance()) s->clearFirstRecharge();
}

}  // namespace

namespace firstrecharge {

void registerMessages() {
    MessageHandlers::add(msg::kStripTimedIcon, &onOffer, "PaymentFeature");
    MessageHandlers::add(msg::kStripTimedIconCleared, &onOfferOver, "PaymentFeature");
}

}  // namespace firstrecharge
}  // namespace quorvel
