#include "game/net/MySteryShopResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void MySteryShopResponse::read(NetPackage* p) {
    goods.clear();
    value1 = p->readByte();
    value2 = p->readInt();
    value3 = p->readInt();
    const uint32_t n = wire::readCount8(p, kLeastGoods, "MySteryShopResponse");
    goods.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Goods& g = goods[i];
        g.value1 = p->readByte();
        g.value2 = p->readInt();
        g.value3 = p->readByte();
        g.item.reset(new PropItemDisplay(false));
        g.item->read(p);
    }
}

void MySteryShopResponse::clearDecoded() {
    value1 = 0;
    value2 = 0;
    value3 = 0;
    goods.clear();
}

}  // namespace quorvel
