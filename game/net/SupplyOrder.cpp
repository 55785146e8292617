#include "game/net/SupplyOrder.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void SupplyOrder::read(NetPackage* p) {
    uint8_t id[UnitId::kSize] = {};
    if (p->readUnitIdBytes(id)) orderId.setBytes(id);
    item.reset(new PropItemDisplay(false));
    item->read(p);
    timeLeft = p->readInt();
    text = p->readString();
    value4 = p->readInt();
    wantedCount = p->readInt();
    unitPrice = p->readInt();
    value7 = p->readByte();
    shownByte = p->readByte();
}

}  // namespace quorvel
