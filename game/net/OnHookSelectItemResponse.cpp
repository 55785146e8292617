#include "game/net/OnHookSelectItemResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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
    wire::readEach(packet, rows, items, [&](OnHookSelectItem& row) {
        wire::readFields(packet, row.itemId, row.count, row.name, row.quality, row.iconId);
    });
    // A failed read keeps no partial list.
    if (!packet->isValid()) items.clear();
}

}  // namespace quorvel
