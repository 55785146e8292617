// The avatar's strip entry: its switch is stored first, then the strip's
// icon follows it; the countdown only goes to the strip. A short body
// applies nothing.
#include "game/features/avatar/AvatarStripMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onEntryFlag(NetPackage* packet) {
    if (g_userData == nullptr || packet->getFlag() != 0) return;
    const uint8_t on = packet->readByte();
    if (worldmessages::isShort(packet)) return;
    if (MailRepair* s = MailRepair::getInstance()) s->setAvatarEntryVisible(on == 1);
}

void onCountdown(NetPackage* packet) {
    if (g_userData == nullptr) return;
    const uint32_t seconds = packet->readInt();
    if (worldmessages::isShort(packet)) return;
    if (MailRepair* s = MailRepair::getInstance()) s->setAvatarCountdown(static_cast<int32_t>(seconds));
}

}  // namespace

namespace avatarstrip {

void registerMessages() {
    MessageHandlers::add(msg::kStripIconFlag, &onEntryFlag, "AvatarFeature");
    MessageHandlers::add(msg::kStripTimer, &onCountdown, "AvatarFeature");
}

}  // namespace avatarstrip
}  // namespace quorvel
