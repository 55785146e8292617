/*
 * Turns the server's message about an obtained mount into an entry for the world notices, reading
 * the packet's fields in a callback that pushObtained is given.
 */
#include "game/features/mounts/MountNotice.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kMountNotice = 2;

void onObtained(NetPackage* packet) {
    worldmessages::pushObtained(packet, kMountNotice, [](NetPackage* p, worldmessages::ItemNotice& n) {
        // The reads follow the packet's order, short, byte, string, and must not be rearranged.
        // Icon 12 gives item/12.png.
        n.icon = qv::formatPlaceholders("item/{0%d}.png", int(p->readShort()));
        n.extra = p->readByte();
        n.name = p->readString();
        n.userValue = kMountNotice;
    });
}

}  // namespace

namespace mountnotice {

void registerMessages() { MessageHandlers::add(msg::kItemObtainedKind2, &onObtained, "MountsFeature"); }

}  // namespace mountnotice
}  // namespace quorvel
