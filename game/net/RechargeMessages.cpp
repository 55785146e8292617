#include "game/net/RechargeMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void RechargeInfoResponse::read(NetPackage* packet) {
    payKey = packet->readString();
    for (std::vector<RechargeOption>& group : groups) {
        group.clear();
        const uint32_t n = wire::readSignedCount8(packet, kLeastOption, "RechargeInfoResponse");
        group.reserve(n);
        for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
            RechargeOption o;
            o.amount = packet->readInt();
            o.colour = packet->readInt();
            o.text = packet->readString();
            group.push_back(std::move(o));
        }
    }
}

void RechargeOrderResponse::read(NetPackage* packet) {
    first = packet->readString();
    second = packet->readString();
}

void WebPayOrderResponse::read(NetPackage* packet) { url = packet->readString(); }

void RechargeInfoResponse::clearDecoded() {
    payKey.clear();
    for (std::vector<RechargeOption>& group : groups) group.clear();
}

}  // namespace quorvel
