/*
 * Decodes three small NPC replies, each into a local record that replaces the caller's only once
 * the packet proves valid. A null packet also returns false and changes nothing.
 */
#include "game/net/NpcReplies.h"

#include <utility>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool NpcTopics::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    const uint32_t n = wire::readCount8(packet, kLeastTopic, "NpcTopics");
    std::vector<Topic> next;
    wire::readEach(packet, n, next, [&](Topic& t) {
        wire::readFields(packet, t.id, t.text);
    });
    if (!packet->isValid()) return false;
    topics = std::move(next);
    return true;
}

bool NpcRankingInfo::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    NpcRankingInfo next;
    wire::readFields(packet, next.shownValue, next.shownCount, next.extra1, next.extra2);
    if (!packet->isValid()) return false;
    // Set here and not read from the wire: it stays 0 until a first read succeeds, and a later
    // failed read leaves it at 1.
    next.valid = 1;
    *this = next;
    return true;
}

bool ForcedDivorceInfo::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    ForcedDivorceInfo next;
    next.kind = packet->readByte();
    // For another kind, number and name end up 0 and empty, replacing those of an earlier notice.
    if (next.kind == kKindNamed) {
        wire::readFields(packet, next.number, next.name);
    }
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

}  // namespace quorvel
