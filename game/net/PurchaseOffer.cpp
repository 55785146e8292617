/*
 * Decodes the two offers into local copies and moves them over the object after a validity check,
 * so a failed read leaves the earlier offer whole. The lists are grown or sized only after their
 * counts have been checked.
 */
#include "game/net/PurchaseOffer.h"

#include <utility>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool PurchaseOffer::read(NetPackage* packet) {
    PurchaseOffer next;
    wire::readFields(packet, next.kind, next.value);
    // Each list's count is checked against the bytes left, the text after them.
    const uint32_t n = wire::readCount16(packet, 4, "PurchaseOffer");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) next.first.push_back(packet->readInt());
    const uint32_t m = wire::readCount16(packet, 8, "PurchaseOffer");
    for (uint32_t i = 0; i < m && packet->isValid(); ++i) next.second.push_back(packet->readLong());
    next.text = packet->readString();
    // One check at the end covers all the reads above, including a list loop that stopped early.
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

bool CommentOffer::read(NetPackage* packet) {
    CommentOffer next;
    next.text = packet->readString();
    // A reward is three 4-byte values, so 30 bytes left can hold two at most.
    const uint32_t n = wire::checkCount(packet, packet->readInt(), kRewardSize, 0xFFFF, "CommentOffer");
    wire::readEach(packet, n, next.rewards, [&](Reward& r) {
        wire::readFields(packet, r.item, r.count, r.quality);
    });
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

}  // namespace quorvel
