#include "game/net/PlayerListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void PlayerListResponse::read(NetPackage* packet) {
    players.clear();
    mode = packet->readByte();
    bool full = mode == 0;
    uint32_t n = wire::readSignedCount16(packet, kLeastEntrySize + (full ? kExtraSize : 0), "PlayerListResponse");
    players.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        PlayerEntry e;
        e.playerId = packet->readInt();
        e.firstByte = packet->readByte();
        e.name = packet->readString();
        e.secondByte = packet->readByte();
        e.thirdByte = packet->readByte();
        e.number = packet->readShort();
        e.secondText = packet->readString();
        e.fourthByte = packet->readByte();
        e.thirdText = packet->readString();
        e.secondNumber = packet->readInt();
        if (full) {
            e.hasExtra = true;
            e.extraByte = packet->readByte();
            e.extraShort = packet->readShort();
            e.extraFirst = packet->readInt();
            e.extraSecond = packet->readInt();
            e.extraLastByte = packet->readByte();
        }
        players.push_back(std::move(e));
    }
    if (!packet->isValid()) {
        players.clear();
    }
}

}  // namespace quorvel
