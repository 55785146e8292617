/*
 * Registers the handlers for four join and leave answers; three share onRefusal(), which shows the
 * server's reason, and the fourth has an empty handler.
 */
#include "game/features/dungeons/BattleEntryMessages.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"

namespace quorvel {

namespace {

// Flag 0 means the request was accepted, so nothing is read. Otherwise validity is checked after
// readString(), because only the read can reveal a packet too short for its reason.
void onRefusal(NetPackage* packet) {
    if (packet->getFlag() == 0) return;
    const std::string reason = packet->readString();
    if (packet->isValid()) {
        notice::redServer(reason);
    } else {
        sg2d::SGLogWarning("BattleEntry: message 0x%x is short, ignored", unsigned(packet->getType()));
    }
}

// Taken by the store; no refusal of it is shown.
void onTaken(NetPackage*) {}

}  // namespace

namespace battleentry {

void registerMessages() {
    MessageHandlers::add(msg::kStoreFlagOn6501, &onRefusal, "DungeonsFeature");
    MessageHandlers::add(msg::kStoreFlagOff6505, &onTaken, "DungeonsFeature");
    MessageHandlers::add(msg::kStoreFlagOn6901, &onRefusal, "DungeonsFeature");
    MessageHandlers::add(msg::kStoreFlagOff6903, &onRefusal, "DungeonsFeature");
}

}  // namespace battleentry
}  // namespace quorvel
