#include "game/net/UnderCityCardResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void UnderCityCardResponse::read(NetPackage* packet) {
    caption = packet->readString();
    cardNumber = uint8_t(packet->readByte() - 1);
    quality = int8_t(packet->readByte());
    icon = packet->readShort();
    unused = packet->readInt();
    count = packet->readShort();
    itemName = packet->readString();
    ownerId = packet->readInt();
}

}  // namespace quorvel
