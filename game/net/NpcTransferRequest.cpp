/*
 * Writes the unit id byte by byte, substituting a default UnitId for a null npcId so the body
 * length stays the same.
 */
#include "game/net/NpcTransferRequest.h"

#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

void NpcTransferRequest::write(NetPackage* packet) {
    UnitId none;
    const uint8_t* bytes = (npcId != nullptr ? npcId : &none)->getBytes();
    for (int i = 0; i < UnitId::kSize; ++i) {
        packet->writeByte(bytes[i]);
    }
    packet->writeInt(destinationId);
}

}  // namespace quorvel
