/*
 * Reads the fee, order limit and category tree, overwriting the fields even when the result is
 * false.
 */
#include "game/net/SupplyCategories.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool SupplyCategories::read(NetPackage* p) {
    wire::readFields(p, feePercent, maxOwnOrders);
    mains = readMarketCategories(p, "SupplyCategories");
    return p->isValid() && p->remaining() == 0;
}

}  // namespace quorvel
