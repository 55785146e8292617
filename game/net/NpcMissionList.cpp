/*
 * Decodes the mission list into a local vector and publishes it only when the packet is still
 * valid, so a damaged reply leaves the list empty.
 */
#include "game/net/NpcMissionList.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void NpcMissionList::read(NetPackage* packet) {
    missions.clear();
    // With an empty name an entry takes 4 + 1 + 3 + 4 = 12 bytes.
    uint32_t n = wire::readCount16(packet, 4 + 1 + wire::kLeastString + 4, "NpcMissionList");
    std::vector<Entry> next;
    wire::readEach(packet, n, next, [&](Entry& e) {
        wire::readFields(packet, e.missionId, e.carried1, e.name, e.carried3, e.carried4);
    });
    if (packet->isValid()) {
        missions = std::move(next);
    }
}

}  // namespace quorvel
