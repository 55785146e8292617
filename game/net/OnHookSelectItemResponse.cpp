#include "game/net/OnHookSelectItemResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void OnHookSelectItemResponse::read(NetPackage* packet) {
    items.clear();
    const int32_t n = int32_t(packet->readInt());
    if (!packet->isValid() || n < 1) return;
    const uint32_t rows = wire::checkCount(packet, uint64_t(n), kLeastRow, kMaxRows, "OnHookSelectItemResponse");
    if (rows == 0) {
        // The count does not fit what is left: the decode fails.
        packet->invalidate();
        return;
    }
    items.reserve(rows);
    for (uint32_t i = 0; i < rows && packet->isValid(); ++i) {
        OnHookSelectItem row;
        row.itemId = packet->readInt();
        row.count = packet->readInt();
        row.name = packet->readString();
        row.quality = packet->readByte();
        row.iconId = packet->readInt();
        items.push_back(std::move(row));
    }
    // A failed read keeps no partial list.
    if (!packet->isValid()) items.clear();
}

}  // namespace quorvel
