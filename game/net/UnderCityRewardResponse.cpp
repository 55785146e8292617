/*
 * Decodes the card-flip offer into two parallel lists, in which the same index describes one slot,
 * between three leading fields and the flip limit.
 */
#include "game/net/UnderCityRewardResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void UnderCityRewardResponse::read(NetPackage* packet) {
    slotKinds.clear();
    slotCosts.clear();
    wire::readFields(packet, firstPhaseSeconds, secondPhaseSeconds, exitDelay);
    // A count byte of 0x80 or more is negative and gives 0, so the next byte is then taken as
    // maxFlips.
    uint32_t n = wire::readSignedCount8(packet, kCardSize, "UnderCityRewardResponse");
    slotKinds.reserve(n);
    slotCosts.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        slotKinds.push_back(packet->readByte());
        slotCosts.push_back(packet->readInt());
    }
    maxFlips = packet->readByte();
    // Both lists are emptied together, so slotCount() is 0 after a short body.
    if (!packet->isValid()) {
        slotKinds.clear();
        slotCosts.clear();
    }
}

}  // namespace quorvel
