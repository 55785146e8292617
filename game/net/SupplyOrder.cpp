/*
 * Reads one market order, its item record placed between the id and the plain fields.
 */
#include "game/net/SupplyOrder.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SupplyOrder::read(NetPackage* p) {
    wire::readField(p, orderId);
    item.reset(new PropItemDisplay(false));
    item->read(p);
    wire::readFields(p, timeLeft, text, value4, wantedCount, unitPrice, value7, shownByte);
}

}  // namespace quorvel
