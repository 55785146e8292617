/*
 * Decodes the nearby-players reply: a 16-bit count, then one record per player in wire order.
 */
#include "game/net/NearbyPlayersResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void NearbyPlayersResponse::read(NetPackage* packet) {
    players.clear();
    const uint32_t n = wire::readCount16(packet, kLeastEntrySize, "NearbyPlayersResponse");
    wire::readEach(packet, n, players, [&](NearbyPlayer& p) {
        wire::readFields(packet, p.unitId, p.roleId, p.spare, p.profession, p.nation, p.level, p.name, p.badges,
                         p.limited);
    });
    // Drops a partly read list, so a failed decode leaves no players.
    if (!packet->isValid()) players.clear();
}

}  // namespace quorvel
