#include "game/net/NpcTransferListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void NpcTransferListResponse::read(NetPackage* packet) {
    destinations.clear();
    if (!success) {
        errorText = packet->readString();
        return;
    }
    int32_t count = int32_t(packet->readInt());
    uint32_t n = count <= 0 ? 0
                            : wire::checkCount(packet, uint64_t(count), kLeastEntrySize, 0x7FFFFFFF,
                                               "NpcTransferListResponse");
    destinations.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        TransferDestination d;
        d.destinationId = packet->readInt();
        d.name = packet->readString();
        d.firstNumber = packet->readInt();
        d.secondNumber = packet->readInt();
        destinations.push_back(std::move(d));
    }
    if (!packet->isValid()) {
        destinations.clear();
    }
}

}  // namespace quorvel
