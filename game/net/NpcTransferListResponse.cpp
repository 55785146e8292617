/*
 * Decodes either the destination list or, when success is false, an error text, with the old
 * destinations dropped in both cases.
 */
#include "game/net/NpcTransferListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void NpcTransferListResponse::read(NetPackage* packet) {
    destinations.clear();
    if (!success) {
        errorText = packet->readString();
        return;
    }
    int32_t count = int32_t(packet->readInt());
    // The count is signed on the wire: 0xFFFFFFFF becomes -1 and means no entries, instead of
    // widening to a huge unsigned number.
    uint32_t n = count <= 0 ? 0
                            : wire::checkCount(packet, uint64_t(count), kLeastEntrySize, 0x7FFFFFFF,
                                               "NpcTransferListResponse");
    wire::readEach(packet, n, destinations, [&](TransferDestination& d) {
        wire::readFields(packet, d.destinationId, d.name, d.firstNumber, d.secondNumber);
    });
    if (!packet->isValid()) {
        destinations.clear();
    }
}

}  // namespace quorvel
