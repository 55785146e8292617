/*
 * Decodes the top-up replies; the recharge information holds three option lists in a fixed order,
 * each with its own count.
 */
#include "game/net/RechargeMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void RechargeInfoResponse::read(NetPackage* packet) {
    payKey = packet->readString();
    for (std::vector<RechargeOption>& group : groups) {
        group.clear();
        // An option takes at least 4 + 4 + 3 = 11 bytes, so 25 bytes left can hold two at most.
        const uint32_t n = wire::readSignedCount8(packet, kLeastOption, "RechargeInfoResponse");
        wire::readEach(packet, n, group, [&](RechargeOption& o) {
            wire::readFields(packet, o.amount, o.colour, o.text);
        });
    }
}

void RechargeOrderResponse::read(NetPackage* packet) {
    wire::readFields(packet, first, second);
}

void WebPayOrderResponse::read(NetPackage* packet) { url = packet->readString(); }

void RechargeInfoResponse::clearDecoded() {
    payKey.clear();
    // The array always keeps its three groups; just their contents go.
    for (std::vector<RechargeOption>& group : groups) group.clear();
}

}  // namespace quorvel
