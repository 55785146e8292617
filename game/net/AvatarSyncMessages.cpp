#include "game/net/AvatarSyncMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void AvatarSyncResponse::read(NetPackage* p) {
    items.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), AvatarSyncItem::kLeastWireSize, 0xFFFF, "AvatarSyncResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        const int32_t key = int32_t(p->readInt());
        AvatarSyncItem item;
        item.id = p->readInt();
        item.name = p->readString();
        item.picture = p->readInt();
        item.level = p->readInt();
        p->readInt();
        item.description = p->readString();
        p->readInt();
        item.cost1 = p->readInt();
        item.cost2 = p->readInt();
        item.state = p->readByte();
        if (p->isValid()) items[key] = std::move(item);
    }
    owned1 = p->readInt();
    owned2 = p->readInt();
}

}  // namespace quorvel
