/*
 * Decodes a player list whose leading mode byte fixes the layout of the entries, and keeps either
 * the whole list or none of it.
 */
#include "game/net/PlayerListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void PlayerListResponse::read(NetPackage* packet) {
    players.clear();
    mode = packet->readByte();
    bool full = mode == 0;
    // Mode 0 entries need at least 23 + 12 = 35 bytes, other modes 23.
    uint32_t n = wire::readSignedCount16(packet, kLeastEntrySize + (full ? kExtraSize : 0), "PlayerListResponse");
    wire::readEach(packet, n, players, [&](PlayerEntry& e) {
        // Wire order, not the order PlayerEntry declares: the name comes between the first two
        // bytes.
        wire::readFields(packet, e.playerId, e.firstByte, e.name, e.secondByte, e.thirdByte, e.number, e.secondText,
                         e.fourthByte, e.thirdText, e.secondNumber);
        if (full) {
            e.hasExtra = true;
            wire::readFields(packet, e.extraByte, e.extraShort, e.extraFirst, e.extraSecond, e.extraLastByte);
        }
    });
    if (!packet->isValid()) {
        players.clear();
    }
}

}  // namespace quorvel
