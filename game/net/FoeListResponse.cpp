/*
 * Decodes the foe list all or nothing, so a body that runs short leaves it empty.
 */
#include "game/net/FoeListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void FoeListResponse::read(NetPackage* packet) {
    foes.clear();
    // Taken as signed, so 0xFFFFFFFF is -1 and gives an empty list, not a huge count to check.
    int32_t count = int32_t(packet->readInt());
    uint32_t n = count <= 0 ? 0
                            : wire::checkCount(packet, uint64_t(count), kLeastEntrySize, 0x7FFFFFFF,
                                               "FoeListResponse");
    wire::readEach(packet, n, foes, [&](PlayerEntry& e) {
        wire::readFields(packet, e.playerId, e.thirdByte, e.number, e.secondByte, e.name, e.thirdText, e.secondNumber);
    });
    if (!packet->isValid()) {
        foes.clear();
    }
}

}  // namespace quorvel
