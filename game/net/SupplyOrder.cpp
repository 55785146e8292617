#include "game/net/SupplyOrder.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SupplyOrder::read(NetPackage* p) {
    uint8_t id[UnitId::kSize] = {};
    if (p->readUnitIdBytes(id)) orderId.setBytes(id);
    item.reset(new PropItemDisplay(false));
    item->read(p);
    wire::readFields(p, timeLeft, text, value4, wantedCount, unitPrice, value7, shownByte);
}

}  // namespace quorvel
