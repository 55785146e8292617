#include "game/net/NpcMissionList.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void NpcMissionList::read(NetPackage* packet) {
    missions.clear();
    uint32_t n = wire::readCount16(packet, 4 + 1 + wire::kLeastString + 4, "NpcMissionList");
    std::vector<Entry> next;
    next.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Entry e;
        e.missionId = packet->readInt();
        e.carried1 = packet->readByte();
        e.name = packet->readString();
        e.carried3 = packet->readShort();
        e.carried4 = packet->readShort();
        next.push_back(std::move(e));
    }
    if (packet->isValid()) {
        missions = std::move(next);
    }
}

}  // namespace quorvel
