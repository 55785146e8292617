/*
 * Decodes one page of orders: the page numbers, an 8-bit count, then the orders.
 */
#include "game/net/MyPublishResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MyPublishResponse::read(NetPackage* p) {
    wire::readFields(p, leadByte, pageCount, pageNo);
    const uint32_t n = wire::readCount8(p, SupplyOrder::kLeastWireSize, "MyPublishResponse");
    // Clearing first makes resize build fresh orders when the response is reused.
    orders.clear();
    orders.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) orders[i].read(p);
}

}  // namespace quorvel
