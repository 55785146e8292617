/*
 * Reads the two paging values, then a count byte that is checked against the least size of an
 * item, then the items one by one into owning holders.
 */
#include "game/net/OrderListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void OrderListResponse::read(NetPackage* p) {
    items.clear();
    wire::readFields(p, pageValue1, pageValue2);
    const uint32_t n = wire::readCount8(p, PropItemDisplay::kLeastWireSize, "OrderListResponse");
    items.reserve(n);
    // Stops once the packet turns invalid; the item whose read failed is still added.
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ReplyHolder<PropItemDisplay> item(new PropItemDisplay(false));
        item->read(p);
        items.push_back(std::move(item));
    }
}

}  // namespace quorvel
