// The dungeon's attempts: the counts are stored first (with the group's
// flag), then the strip shows them. A refusal or a short body applies
// nothing.
#include "game/features/dungeons/DungeonAttemptsMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onAttempts(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr || packet->getFlag() != 0) return;
    const uint8_t left = packet->readByte();
    const uint8_t total = packet->readByte();
    if (worldmessages::isShort(packet)) return;
    store->setUndercityCountLeft(left);
    store->setUndercityCountTotal(total);
    store->setGroupFlag(0x43, 1);
    if (MailRepair* s = MailRepair::getInstance()) s->showUndercityCount(left, total);
}

}  // namespace

namespace dungeonattempts {

void registerMessages() { MessageHandlers::add(msg::kDungeonAttempts, &onAttempts, "DungeonsFeature"); }

}  // namespace dungeonattempts
}  // namespace quorvel
