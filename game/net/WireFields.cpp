/*
 * Reads a unit id through a local buffer, so a failed read changes neither bytes nor type.
 */
#include "game/net/WireFields.h"

#include "game/net/UnitId.h"

namespace quorvel::wire {

void readField(NetPackage* packet, UnitId& id) {
    uint8_t bytes[UnitId::kSize] = {};
    if (packet->readUnitIdBytes(bytes)) id.setBytes(bytes);
}

}  // namespace quorvel::wire
