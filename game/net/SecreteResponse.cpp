/*
 * Fills the chat echo in wire order; the nation byte becomes signed, so 0xFF reads as -1.
 */
#include "game/net/SecreteResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SecreteResponse::read(NetPackage* packet) {
    partnerId = packet->readInt();
    nation = static_cast<int8_t>(packet->readByte());
    wire::readFields(packet, name, text, extra);
}

}  // namespace quorvel
