#include "game/net/FoeListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void FoeListResponse::read(NetPackage* packet) {
    foes.clear();
    int32_t count = int32_t(packet->readInt());
    uint32_t n = count <= 0 ? 0
                            : wire::checkCount(packet, uint64_t(count), kLeastEntrySize, 0x7FFFFFFF,
                                               "FoeListResponse");
    foes.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        PlayerEntry e;
        e.playerId = packet->readInt();
        e.thirdByte = packet->readByte();
        e.number = packet->readShort();
        e.secondByte = packet->readByte();
        e.name = packet->readString();
        e.thirdText = packet->readString();
        e.secondNumber = packet->readInt();
        foes.push_back(std::move(e));
    }
    if (!packet->isValid()) {
        foes.clear();
    }
}

}  // namespace quorvel
