#include "game/net/UnderCityRewardResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void UnderCityRewardResponse::read(NetPackage* packet) {
    cardKinds.clear();
    cardAmounts.clear();
    secondValue = packet->readInt();
    firstValue = packet->readInt();
    thirdValue = packet->readInt();
    uint32_t n = wire::readSignedCount8(packet, kCardSize, "UnderCityRewardResponse");
    cardKinds.reserve(n);
    cardAmounts.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        cardKinds.push_back(packet->readByte());
        cardAmounts.push_back(packet->readInt());
    }
    lastValue = packet->readByte();
    if (!packet->isValid()) {
        cardKinds.clear();
        cardAmounts.clear();
    }
}

}  // namespace quorvel
