/*
 * Decodes the manor replies that carry field records: each reply reads the count, then every
 * record takes its own bytes from the same packet. Lists are cleared first, so a repeated read
 * starts empty.
 */
#include "game/net/ManorViewReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ManorInfoReply::read(NetPackage* p) {
    fields.clear();
    name = p->readString();
    progress.read(p);
    const uint32_t n = wire::readCount8(p, ManorOwnFieldRecord::kLeastWireSize, "ManorInfoReply");
    // Records differ in length: a locked field takes at least 5 bytes, a planted one 27. The count
    // is checked with the smaller size, so the packet can still run short here.
    wire::readEach(p, n, fields, [p](ManorOwnFieldRecord& f) { f.read(p); });
    wire::readFields(p, playsLeft, playsMax, restoreSeconds);
}

void ManorFriendManorReply::read(NetPackage* p) {
    fields.clear();
    wire::readFields(p, friendId, name, level, value1, value2);
    const uint32_t n = wire::readCount8(p, ManorFriendFieldRecord::kLeastWireSize, "ManorFriendManorReply");
    wire::readEach(p, n, fields, [p](ManorFriendFieldRecord& f) { f.read(p); });
}

void ManorPlantedReply::read(NetPackage* p) {
    plants.clear();
    const uint32_t n = wire::readCount8(p, ManorSeedRecord::kLeastWireSize, "ManorPlantedReply");
    wire::readEach(p, n, plants, [p](ManorSeedRecord& s) { s.read(p); });
}

}  // namespace quorvel
