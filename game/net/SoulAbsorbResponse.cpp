/*
 * Decodes the kept souls into a map, once the count byte shows that the whole body is there.
 */
#include "game/net/SoulAbsorbResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void SoulAbsorbResponse::read(NetPackage* packet) {
    count = packet->readByte();
    // The limit's two bytes follow the records.
    if (!packet->isValid() || packet->remaining() < uint32_t(count) * kRecordSize + 2) {
        // A count of 3 needs 3 * 5 + 2 = 17 bytes; with fewer left, no record is stored.
        packet->invalidate();
        return;
    }
    for (uint8_t i = 0; i < count; ++i) {
        const uint32_t id = packet->readInt();
        const uint8_t level = packet->readByte();
        records[int(id)] = level;
    }
    limit = packet->readShort();
}

}  // namespace quorvel
