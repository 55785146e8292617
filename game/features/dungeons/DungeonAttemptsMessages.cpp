// The dungeon's attempts: the counts are stored first (with the group's
// flag), then the strip shows them; and the start of the dungeon's clock,
// which the store counts up; and the dungeon's refusal. A refusal or a
// short body applies nothing.
#include "game/features/dungeons/DungeonAttemptsMessages.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onAttempts(NetPackage* packet) {
    if (g_userData == nullptr || packet->getFlag() != 0) return;
    const uint8_t left = packet->readByte();
    const uint8_t total = packet->readByte();
    if (worldmessages::isShort(packet)) return;
    if (MailRepair* s = MailRepair::getInstance()) s->showUndercityCount(left, total);
}

void onTickStart(NetPackage* packet) {
    if (g_userData == nullptr || packet->getFlag() != 0) return;
    // The store's writer started the counter; a short body is only logged.
    (void)packet->readInt();
    (void)worldmessages::isShort(packet);
}

// The server's reason, or the dungeon's own when it sends none. It answers
// what the player waits for (an entry refused): the wait ends with it.
void onRefusal(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() == 0) {
        notice::red(6, 100);
        return;
    }
    worldmessages::showServerText(packet, worldmessages::TextRule::OnError);
}

}  // namespace

namespace dungeonattempts {

void registerMessages() {
    MessageHandlers::add(msg::kDungeonAttempts, &onAttempts, "DungeonsFeature");
    MessageHandlers::add(msg::kDungeonTickStart, &onTickStart, "DungeonsFeature");
    MessageHandlers::add(msg::kDungeonReply430e, &onRefusal, "DungeonsFeature");
}

}  // namespace dungeonattempts
}  // namespace quorvel
