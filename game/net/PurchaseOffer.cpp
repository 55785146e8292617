#include "game/net/PurchaseOffer.h"

#include <utility>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

bool PurchaseOffer::read(NetPackage* packet) {
    PurchaseOffer next;
    next.kind = packet->readShort();
    next.value = packet->readInt();
    // Each list's count is checked against the bytes left, the text after them.
    const uint32_t n = wire::readCount16(packet, 4, "PurchaseOffer");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) next.first.push_back(packet->readInt());
    const uint32_t m = wire::readCount16(packet, 8, "PurchaseOffer");
    for (uint32_t i = 0; i < m && packet->isValid(); ++i) next.second.push_back(packet->readLong());
    next.text = packet->readString();
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

bool CommentOffer::read(NetPackage* packet) {
    CommentOffer next;
    next.text = packet->readString();
    const uint32_t n = wire::checkCount(packet, packet->readInt(), kRewardSize, 0xFFFF, "CommentOffer");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Reward r;
        r.item = packet->readInt();
        r.count = packet->readInt();
        r.quality = packet->readInt();
        next.rewards.push_back(r);
    }
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

}  // namespace quorvel
