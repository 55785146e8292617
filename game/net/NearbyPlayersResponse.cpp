#include "game/net/NearbyPlayersResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void NearbyPlayersResponse::read(NetPackage* packet) {
    players.clear();
    const uint32_t n = wire::readCount16(packet, kLeastEntrySize, "NearbyPlayersResponse");
    players.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        NearbyPlayer p;
        p.unitId = packet->readLong();
        p.roleId = packet->readInt();
        p.spare = packet->readByte();
        p.profession = packet->readByte();
        p.nation = packet->readByte();
        p.level = packet->readShort();
        p.name = packet->readString();
        p.badges = packet->readShort();
        p.limited = packet->readByte();
        players.push_back(std::move(p));
    }
    if (!packet->isValid()) players.clear();
}

}  // namespace quorvel
