/*
 * Rebuilds the keyed item map from the packet, then reads the two owned amounts that follow the
 * list.
 */
#include "game/net/AvatarSyncMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void AvatarSyncResponse::read(NetPackage* p) {
    items.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), AvatarSyncItem::kLeastWireSize, 0xFFFF, "AvatarSyncResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        const int32_t key = int32_t(p->readInt());
        AvatarSyncItem item;
        wire::readFields(p, item.id, item.name, item.picture, item.level);
        p->readInt();
        item.description = p->readString();
        p->readInt();
        wire::readFields(p, item.cost1, item.cost2, item.state);
        // Assignment lets a repeated key replace the earlier item, and the check keeps an item
        // that was cut short out of the map.
        if (p->isValid()) items[key] = std::move(item);
    }
    wire::readFields(p, owned1, owned2);
}

}  // namespace quorvel
