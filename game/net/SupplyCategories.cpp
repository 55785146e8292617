#include "game/net/SupplyCategories.h"

#include "game/net/NetPackage.h"

namespace quorvel {

bool SupplyCategories::read(NetPackage* p) {
    feePercent = p->readByte();
    maxOwnOrders = p->readByte();
    mains = readMarketCategories(p, "SupplyCategories");
    return p->isValid() && p->remaining() == 0;
}

}  // namespace quorvel
