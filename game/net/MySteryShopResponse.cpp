/*
 * Decodes the shop reply: three values, an 8-bit count, then the goods with their item records.
 */
#include "game/net/MySteryShopResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MySteryShopResponse::read(NetPackage* p) {
    goods.clear();
    wire::readFields(p, value1, value2, value3);
    const uint32_t n = wire::readCount8(p, kLeastGoods, "MySteryShopResponse");
    goods.resize(n);
    // Goods not reached after a failed read keep a null item.
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Goods& g = goods[i];
        wire::readFields(p, g.value1, g.value2, g.value3);
        g.item.reset(new PropItemDisplay(false));
        g.item->read(p);
    }
}

}  // namespace quorvel
