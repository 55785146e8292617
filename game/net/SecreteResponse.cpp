#include "game/net/SecreteResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void SecreteResponse::read(NetPackage* packet) {
    partnerId = packet->readInt();
    nation = static_cast<int8_t>(packet->readByte());
    name = packet->readString();
    text = packet->readString();
    extra = packet->readByte();
}

}  // namespace quorvel
