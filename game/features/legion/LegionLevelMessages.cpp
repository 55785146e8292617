// The own legion's level: the store keeps it and the legion's listeners
// hear it. A short body applies nothing.
#include "game/features/legion/LegionLevelMessages.h"

#include <cstdint>

#include "game/core/LegionNotifyCenter.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onLegionLevel(NetPackage* packet) {
    if (g_userData == nullptr) return;
    const uint8_t level = packet->readByte();
    if (worldmessages::isShort(packet)) return;
    LegionNotifyCenter::legionLevelChanged(level);
}

}  // namespace

namespace legionlevel {

void registerMessages() { MessageHandlers::add(msg::kLegionLevel, &onLegionLevel, "LegionFeature"); }

}  // namespace legionlevel
}  // namespace quorvel
