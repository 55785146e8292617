#include "game/features/mounts/MountNotice.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kMountNotice = 2;

void onObtained(NetPackage* packet) {
    if (!worldmessages::itemNoticesEnabled()) return;
    worldmessages::ItemNotice n;
    const uint16_t icon = packet->readShort();
    const uint8_t quality = packet->readByte();
    n.name = packet->readString();
    if (worldmessages::isShort(packet)) return;
    n.kind = kMountNotice;
    n.icon = qv::formatPlaceholders("item/{0%d}.png", int(icon));
    n.extra = quality;
    n.userValue = kMountNotice;
    worldmessages::pushItemNotice(n);
}

}  // namespace

namespace mountnotice {

void registerMessages() { MessageHandlers::add(msg::kItemObtainedKind2, &onObtained, "MountsFeature"); }

}  // namespace mountnotice
}  // namespace quorvel
