#include "game/net/MyPublishResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void MyPublishResponse::read(NetPackage* p) {
    leadByte = p->readByte();
    pageCount = p->readInt();
    pageNo = p->readInt();
    const uint32_t n = wire::readCount8(p, SupplyOrder::kLeastWireSize, "MyPublishResponse");
    orders.clear();
    orders.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) orders[i].read(p);
}

void MyPublishResponse::clearDecoded() {
    leadByte = 0;
    pageCount = 0;
    pageNo = 0;
    orders.clear();
}

}  // namespace quorvel
