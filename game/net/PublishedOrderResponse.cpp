/*
 * Decodes a page of orders, either from its own message or, through the item reader, from a body
 * that has one extra value in front.
 */
#include "game/net/PublishedOrderResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

ReplyHolder<PublishedOrderResponse> readSupplyItemOrders(NetPackage* packet) {
    packet->readInt();
    ReplyHolder<PublishedOrderResponse> reply(new PublishedOrderResponse());
    if (!reply->decode(packet)) return {};
    return reply;
}

void PublishedOrderResponse::read(NetPackage* p) {
    setType(kTypeField);
    orders.clear();
    // Reset before the early return, so an empty page keeps no second value from an earlier read.
    pageValue2 = 0;
    pageValue1 = p->readInt();
    if (pageValue1 == 0) return;
    pageValue2 = p->readInt();
    const uint32_t n = wire::readCount8(p, SupplyOrder::kLeastWireSize, "PublishedOrderResponse");
    orders.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) orders[i].read(p);
}

}  // namespace quorvel
