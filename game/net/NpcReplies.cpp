#include "game/net/NpcReplies.h"

#include <utility>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

bool NpcTopics::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    const uint32_t n = wire::readCount8(packet, kLeastTopic, "NpcTopics");
    std::vector<Topic> next;
    next.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Topic t;
        t.id = packet->readInt();
        t.text = packet->readString();
        next.push_back(std::move(t));
    }
    if (!packet->isValid()) return false;
    topics = std::move(next);
    return true;
}

bool NpcRankingInfo::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    NpcRankingInfo next;
    next.shownValue = packet->readInt();
    next.shownCount = packet->readByte();
    next.extra1 = packet->readInt();
    next.extra2 = packet->readInt();
    if (!packet->isValid()) return false;
    next.valid = 1;
    *this = next;
    return true;
}

bool ForcedDivorceInfo::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    ForcedDivorceInfo next;
    next.kind = packet->readByte();
    if (next.kind == kKindNamed) {
        next.number = packet->readInt();
        next.name = packet->readString();
    }
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

}  // namespace quorvel
