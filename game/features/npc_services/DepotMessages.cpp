// The depot's answer ends the wait; a refusal shows the server's reason,
// an answer without one the depot's own.
#include "game/features/npc_services/DepotMessages.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onDepotReply(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() == 0) {
        notice::red(6, 84);
        return;
    }
    worldmessages::showServerText(packet, worldmessages::TextRule::OnError);
}

}  // namespace

namespace depotmessages {

void registerMessages() { MessageHandlers::add(msg::kDepotReply, &onDepotReply, "NpcShopFeature"); }

}  // namespace depotmessages
}  // namespace quorvel
