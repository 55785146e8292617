#include "game/net/UnderCityCardResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void UnderCityCardResponse::read(NetPackage* packet) {
    text = packet->readString();
    cardIndex = uint8_t(packet->readByte() - 1);
    firstByte = packet->readByte();
    firstShort = packet->readShort();
    firstNumber = packet->readInt();
    secondShort = packet->readShort();
    secondText = packet->readString();
    secondNumber = packet->readInt();
}

}  // namespace quorvel
