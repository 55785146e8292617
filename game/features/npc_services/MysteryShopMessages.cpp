// The mystery shop's notice: the count is the store's; the strip's icon
// shows it unless the player turned the notice off.
#include "game/features/npc_services/MysteryShopMessages.h"

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

// The mystery shop's notice kind in the store's notice switches.
constexpr int kNoticeMysteryShop = 1;

void onShopNotice(NetPackage* packet) {
    const UserData* store = g_userData;
    if (store == nullptr || packet->getFlag() != 0) return;
    // The store took the count (and the reset) when the body was whole.
    (void)packet->readByte();
    (void)packet->readByte();
    if (!packet->isValid()) return;
    MailRepair* s = MailRepair::getInstance();
    if (s == nullptr) return;
    if (store->isNoticeSuppressed(kNoticeMysteryShop)) return;
    s->setMysteryShopVisible(int(store->getBadgeByteCount(packet->getType())));
}

}  // namespace

namespace mysteryshop {

void registerMessages() { MessageHandlers::add(msg::kBadge7b08, &onShopNotice, "NpcShopFeature"); }

}  // namespace mysteryshop
}  // namespace quorvel
