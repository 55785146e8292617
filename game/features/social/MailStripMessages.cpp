// The unread mail count: stored first, then the strip's mail icon shown
// while the count is above zero. A short body applies nothing.
#include "game/features/social/MailStripMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onUnreadMail(NetPackage* packet) {
    if (g_userData == nullptr) return;
    const uint16_t count = packet->readShort();
    if (worldmessages::isShort(packet)) return;
    if (MailRepair* s = MailRepair::getInstance()) s->setMailVisible(static_cast<int16_t>(count) > 0);
}

}  // namespace

namespace mailstrip {

void registerMessages() { MessageHandlers::add(msg::kUnreadMailCount, &onUnreadMail, "MailFeature"); }

}  // namespace mailstrip
}  // namespace quorvel
